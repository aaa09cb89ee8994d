/*
 * Finds the translations of an English text and attaches them to an object as a GUILokalizaceText.
 * The lookup goes by the English text itself, so a builder's wording has to match the first column
 * of Preklady exactly, while names from Jmena bypass that lookup. LokalizujTexty covers texts that
 * already stand in a hierarchy and registers them with the manager; Tabulka returns a table
 * without registering it.
 */
#include "scenes/lokalizace.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/util/log.h"
#include "scenes/preklady.h"

namespace scenes {
namespace {

using J = eng::SystemLanguage;
using Zaznam = hra::GUILokalizaceText::Lokalizace;

// The languages of each column of a translation.
const std::vector<J> kSloupce[8] = {{J::English}, {J::Slovak},  {J::Czech},      {J::Chinese, J::ChineseSimplified, J::ChineseTraditional},
                                    {J::Spanish}, {J::Portuguese}, {J::Japanese}, {J::Russian}};

// Bytes from 0x80 up count as letters, so UTF-8 text in any script passes, while "12:30" has none
// and is skipped without a logged error.
bool MaPismena(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    });
}

std::vector<Zaznam> Zaznamy(std::string_view en) {
    std::vector<Zaznam> zaznamy;
    // A name returns before the translations are searched, so it stays as written even if Preklady
    // lists it too.
    if (std::find(Jmena().begin(), Jmena().end(), en) != Jmena().end()) {
        Zaznam z;
        z.jazyk = {J::Unknown};
        z.lokalizovanyText = en;
        zaznamy.push_back(std::move(z));
        return zaznamy;
    }
    for (const Preklad& p : Preklady()) {
        if (p.texty[0] != en) continue;
        // Column i of kSloupce belongs to texty[i]; column 3 gives one entry that serves all three
        // Chinese codes.
        for (int i = 0; i < 8; ++i) {
            Zaznam z;
            z.jazyk = kSloupce[i];
            z.lokalizovanyText = p.texty[i];
            zaznamy.push_back(std::move(z));
        }
        break;
    }
    return zaznamy;
}

}  // namespace

const std::vector<eng::SystemLanguage>& Jazyky() {
    static const std::vector<J> jazyky = {J::English, J::Slovak,     J::Czech,    J::Chinese,
                                          J::Spanish, J::Portuguese, J::Japanese, J::Russian};
    return jazyky;
}

hra::GUILokalizaceText* PridejTabulku(eng::GameObject& go, std::string_view en) {
    std::vector<Zaznam> zaznamy = Zaznamy(en);
    if (zaznamy.empty()) {
        eng::LogErrorf("<color=red>Lokalizace: text \"{}\" ({}) nema preklad</color>", en, go.name());
        return nullptr;
    }
    auto* tabulka = go.AddComponent<hra::GUILokalizaceText>();
    tabulka->autoProved = false;
    tabulka->lokalizace = std::move(zaznamy);
    return tabulka;
}

hra::GUILokalizaceText* Tabulka(eng::Transform* rodic, std::string_view en) {
    // Only the object's name is cut to 24 bytes; the lookup gets the whole text.
    return PridejTabulku(*eng::GameObject::Create("Lokalizace " + std::string(en.substr(0, 24)), rodic), en);
}

void LokalizujTexty(eng::Transform& koren, hra::GUILokalizaceManager& manager) {
    for (eng::Text* text : koren.gameObject().GetComponentsInChildren<eng::Text>(true)) {
        if (!MaPismena(text->text())) continue;
        if (hra::GUILokalizaceText* tabulka = PridejTabulku(text->gameObject(), text->text())) {
            tabulka->text = text;
            manager.autoProvedInit.push_back(tabulka);
        }
    }
}

}  // namespace scenes
