/*
 * Fits a scene text to GUILokalizaceManager::soucasnyJazyk. Proved walks the table and hands
 * entries to Aplikuj, which changes the text targets, switches objects and plays audio.
 * VratLokalizaci and VratVelikost only read, through PrvniPlatny, and change nothing in the scene.
 * ProvedCekej runs Proved later, guarded by muzuProvest.
 */
#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"

#include <algorithm>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "engine/util/log.h"

namespace hra {
namespace {

bool Obsahuje(const std::vector<eng::SystemLanguage>& jazyky, eng::SystemLanguage j) {
    return std::find(jazyky.begin(), jazyky.end(), j) != jazyky.end();
}

}  // namespace

// The walk ends at the first entry naming the current language, but catch-alls met before it are
// applied on the way. With a catch-all first and a Czech entry second, Czech gets both in turn and
// the second text stays; a font size set only by the catch-all stays too.
void GUILokalizaceText::Proved() {
    const Jazyk soucasny = GUILokalizaceManager::soucasnyJazyk;
    for (const Lokalizace& l : lokalizace) {
        if (Obsahuje(l.jazyk, soucasny)) {
            Aplikuj(l);
            prelozeno = true;
            return;
        }
        for (Jazyk j : l.jazyk)
            if (j == Jazyk::Unknown) Aplikuj(l);
    }
    prelozeno = true;
}

void GUILokalizaceText::Aplikuj(const Lokalizace& l) {
    if (text) {
        if (l.velikostOverride > 0) text->SetFontSize(l.velikostOverride);
        // Overrides left at zero keep what the scene has set.
        if (l.lineSpaceOverride > 0.01f) text->SetLineSpacing(l.lineSpaceOverride);
        if (l.fontOverride) text->SetFont(*l.fontOverride);
    }
    if (textMeshPro) {
        if (l.velikostOverride > 0) textMeshPro->SetFontSize(l.velikostOverride);
        if (l.lineSpaceOverride > 0.01f) textMeshPro->SetLineSpacing(l.lineSpaceOverride);
        if (l.fontOverride)
            eng::Logf("<color=red>GUILokalizaceText: Font override neni pro rich text implementovan: {}</color>",
                      gameObject().name());
    }
    if (l.schovej) l.schovej->SetActive(false);
    if (l.puvodni) l.puvodni->SetActive(false);
    // Switched on last, so an object also listed as schovej or puvodni ends up active.
    if (l.lokalizovany) l.lokalizovany->SetActive(true);
    if (l.audio) l.audio->Play();
    SetNastavText(l.lokalizovanyText);
}

const GUILokalizaceText::Lokalizace* GUILokalizaceText::PrvniPlatny() const {
    for (const Lokalizace& l : lokalizace)
        if (Obsahuje(l.jazyk, GUILokalizaceManager::soucasnyJazyk) || Obsahuje(l.jazyk, Jazyk::Unknown)) return &l;
    return nullptr;
}

// The result refers either into the table or to the caller's own argument, so a temporary passed
// as puvodni must not be used through it after the statement ends.
const std::string& GUILokalizaceText::VratLokalizaci(const std::string& puvodni) const {
    const Lokalizace* l = PrvniPlatny();
    return l ? l->lokalizovanyText : puvodni;
}

int GUILokalizaceText::VratVelikost() const {
    const Lokalizace* l = PrvniPlatny();
    return l ? l->velikostOverride : 0;
}

void GUILokalizaceText::SetNastavText(const std::string& t) {
    if (text) text->SetText(t);
    if (textMesh) textMesh->SetText(t);
    if (textMeshPro) textMeshPro->SetText(t);
}

std::string GUILokalizaceText::NastavText() const {
    if (text) return text->text();
    if (textMesh) return textMesh->text();
    if (textMeshPro) return textMeshPro->text();
    return {};
}

void GUILokalizaceText::ProvedCekej(float cekej) {
    if (!muzuProvest) return;
    // Closed until the routine has run Proved, so a second call neither queues nor restarts the
    // wait.
    muzuProvest = false;
    StartRoutine(Cekej(cekej));
}

eng::Routine GUILokalizaceText::Cekej(float cekej) {
    co_await eng::WaitRealSeconds(cekej);
    Proved();
    muzuProvest = true;
}

}  // namespace hra
