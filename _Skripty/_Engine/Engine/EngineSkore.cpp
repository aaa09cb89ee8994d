/*
 * Merges a mode's loaded leaderboard rows with this process's best score into one list that serves
 * the cockpit's ladder, the result text and the menu lists. Radky builds the list unsorted and its
 * callers sort it: ascending for the ladder, descending for the menus. At the end of a run
 * NejlepsiHraciKonec records the score before it rebuilds the ladder, so the new score is already
 * in it. UlozNejlepsiSkoreKonec works apart from this list, with the mode's own stored best.
 */
#include "_Skripty/_Engine/Engine/EngineSkore.h"

#include <algorithm>

#include "_Skripty/Externi/Herni Sluzby/HerniSluzbyManager.h"
#include "_Skripty/Externi/Herni Sluzby/SkoreManager.h"
#include "_Skripty/Externi/Herni Sluzby/SkoreManagerTabulka.h"
#include "_Skripty/GUI/Animace/GUIAnimaceTransform.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineEvent.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "_Skripty/_Engine/Engine/EngineProstrediCustom.h"
#include "engine/util/format.h"
#include "engine/util/log.h"

namespace hra {

// Also null when the mode's reference is not set, so the caller has to test the result.
NejlepsiSkoreManager_V2* Engine::NSMTyp::Pro(Mode m) const {
    switch (m) {
        case Mode::Explorer: return explorer.get();
        case Mode::Madness: return madness.get();
        case Mode::Destroyer: return destroyer.get();
        case Mode::Attacker: return attacker.get();
        case Mode::Cannoneer: return canon.get();
        case Mode::Horizon: return horizon.get();
        case Mode::Defender: return defender.get();
        case Mode::KOTH: return koth.get();
        case Mode::MOS: return mos.get();
    }
    return nullptr;
}

namespace {

// Right only while MOS has the highest value of the enum; a mode placed after it would get no slot
// in skoreSpusteni.
constexpr int kPocetModu = int(Engine::Mode::MOS) + 1;
const std::string kBestPlayers = "BEST PLAYERS";
// The look-alike of "<" that no tag starts with.
constexpr std::string_view kMensiNez = "\u2039";

// Null when there is no manager or the mode lies outside its table. The pointer leads into the
// manager's own container, so fetch it anew after a wait instead of keeping it.
SkoreManager::NejlepsiSkore* TabulkaModu(int mode) {
    SkoreManager* sm = SkoreManager::instance;
    return sm && mode >= 0 && mode < int(sm->nejlepsiSkore.size()) ? &sm->nejlepsiSkore[mode] : nullptr;
}

bool RadkyNacteny(int mode) {
    SkoreManager::NejlepsiSkore* t = TabulkaModu(mode);
    return t && t->SeznamHracuNacten();
}

std::string RadekHrace(const EngineSkore::TrizenySeznamSkoreStruct& z) {
    return BezTagu(z.jmeno) + " " + std::to_string(z.skore) + "\n";
}

}  // namespace

// Both "1,234" and "1.234" give 1234, whichever separator the text uses for thousands.
int SkoreZTextu(std::string_view text) {
    std::string cisla(text);
    std::erase_if(cisla, [](char c) { return c == ',' || c == '.'; });
    int skore = 0;
    return eng::TryParseInt(cisla, skore) ? skore : 0;
}

// Copying byte by byte suits UTF-8, where the byte of "<" never occurs inside a longer character.
// Each replacement takes three bytes instead of one, so the reserved size is only a lower bound.
std::string BezTagu(std::string_view jmeno) {
    std::string vysledek;
    vysledek.reserve(jmeno.size());
    for (char c : jmeno) {
        if (c == '<') vysledek += kMensiNez;
        else vysledek += c;
    }
    return vysledek;
}

// Empty without the services manager; VyplnTop then marks no row as the player's own.
std::string JmenoHraceVelkymi() {
    return HerniSluzbyManager::instance ? VelkaPismena(HerniSluzbyManager::instance->JmenoHrace()) : std::string();
}

void EngineSkore::InitSkoreSpusteni() {
    // Only an empty table is filled, so a later scene's Awake does not wipe the scores already
    // reached.
    if (skoreSpusteni.empty()) skoreSpusteni.assign(kPocetModu, 0);
}

std::string EngineSkore::JmenoSpusteni() const {
    const std::string jmeno = HerniSluzbyManager::instance ? HerniSluzbyManager::instance->JmenoHrace() : "";
    return VelkaPismena(jmeno + soucasnyPostfixKratsi);
}

// Until the table's rows are loaded, the list holds at most this process's best.
std::vector<EngineSkore::TrizenySeznamSkoreStruct> EngineSkore::Radky(int mode) const {
    std::vector<TrizenySeznamSkoreStruct> seznam;
    if (SkoreManager::NejlepsiSkore* t = TabulkaModu(mode); t && t->SeznamHracuNacten())
        for (const SkoreManager::Hrac& h : t->SeznamHracu())
            seznam.push_back({VelkaPismena(h.jmeno), SkoreZTextu(h.skore), h.avatar});
    const int spusteni = mode >= 0 && mode < int(skoreSpusteni.size()) ? skoreSpusteni[mode] : 0;
    // The place at the end matters: both stable sorts then leave this row behind table rows with
    // the same score.
    if (spusteni > 0) {
        HerniSluzbyManager* hsm = HerniSluzbyManager::instance;
        seznam.push_back({JmenoSpusteni(), spusteni, hsm ? hsm->AvatarHrace() : nullptr});
    }
    return seznam;
}

void EngineSkore::VytvorTrizenySeznamSkore() {
    trizenySeznamSkore = Radky(int(Engine::mode));
    std::stable_sort(trizenySeznamSkore.begin(), trizenySeznamSkore.end(),
                     [](const auto& a, const auto& b) { return a.skore < b.skore; });
}

eng::Routine EngineSkore::NastavSoucasneNejlepsiSkoreStart(float rychlostProgessbaru) {
    co_await eng::WaitUntil([] { return EngineKokpit::instance != nullptr; });
    EngineKokpit* kokpit = EngineKokpit::instance;
    if (!instance) co_return;
    instance->VytvorTrizenySeznamSkore();
    kokpit->NastavDalsiMetu();
    // A speed of 0.1 or less leaves the counter's own speeds in place; a higher one goes to both
    // the number and the progress bar.
    if (GUIZvetsujHodnotu* zbyva = kokpit->arkady.zbyvaskore.get(); zbyva && rychlostProgessbaru > 0.1f) {
        zbyva->rychlostCisla = rychlostProgessbaru;
        zbyva->rychlostProgressu = rychlostProgessbaru;
    }
    // The arcade display is shown only at full difficulty and outside an active custom
    // environment.
    const bool snizena = Engine::instance && Engine::instance->ObtiznostSnizena();
    const bool custom = EngineProstrediCustom::instance && EngineProstrediCustom::instance->aktivni;
    kokpit->ArkadyViditelnost(!snizena && !custom);
    kokpit->MiseViditelnost(false);
}

void EngineSkore::NastavSkoreSpusteni() {
    const int mode = int(Engine::mode);
    if (!Engine::instance || mode < 0 || mode >= int(skoreSpusteni.size())) return;
    const int skore = Engine::instance->skore;
    // With a best of 500, another 500 ends here, while 620 replaces it and is sent to the
    // leaderboard.
    if (skore <= skoreSpusteni[mode]) return;
    skoreSpusteni[mode] = skore;
    if (SkoreManager::instance) SkoreManager::instance->PosliSkore(float(skore), mode, false);
    eng::Log("Skore spusteni bylo prekonano a posilam!");
}

std::string EngineSkore::NejlepsiHraciKonec() {
    NastavSkoreSpusteni();
    VytvorTrizenySeznamSkore();
    SkoreManager::NejlepsiSkore* t = TabulkaModu(int(Engine::mode));
    if (!t || !t->SeznamHracuNacten()) return {};
    const auto& l = trizenySeznamSkore;
    std::string text = "<size=30><color=#f48117>";
    // Oculus devices list the whole ladder. Elsewhere only the top three are listed, and only if
    // the table itself has at least pocetNactenychHracu rows: with 10, nine rows give an empty
    // text. This process's own row does not count towards that number.
    if (VR_System::MamOculus()) {
        text += GUILokalizaceText::Preloz(lokalizace.bestPlayers.get(), kBestPlayers) + "</color>\n\n";
        for (auto z = l.rbegin(); z != l.rend(); ++z) text += RadekHrace(*z);
    } else {
        if (int(t->SeznamHracu().size()) < pocetNactenychHracu) return {};
        text += "BEST PLAYERS THIS WEEK</color>\n\n";
        // The ladder ascends, so it is read from the back: 100, 200, 300, 400 prints 400, 300,
        // 200.
        for (auto z = l.rbegin(); z != l.rend() && z - l.rbegin() < 3; ++z) text += RadekHrace(*z);
    }
    return text + "</size>";
}

void EngineSkore::UlozNejlepsiSkoreKonec() {
    Engine* engine = Engine::instance;
    if (!engine) return;
    // Comes before the test for a new best, so the achievements are checked even when the run sets
    // no record.
    if (Engine::mode == Engine::Mode::Explorer && engine->komponenty.engineAchievementy)
        engine->komponenty.engineAchievementy->AchKonecLevelu();
    NejlepsiSkoreManager_V2* nsm = engine->NSM.Pro(Engine::mode);
    if (!nsm) {
        eng::LogWarningf("EngineSkore: mod {} nema NejlepsiSkoreManager, skore se neuklada", Engine::JmenoModu(Engine::mode));
        return;
    }
    if (!nsm->ZapisNejlepsiSkore(engine->skore)) return;
    for (const eng::Ref<GUIAnimaceTransform>& a : engine->UI.animacePadlRekord)
        if (a) a->Aktivni(true);
    if (eng::Text* text = engine->UI.textStatistika.get()) text->SetColor({1, 0, 0, 1});
    if (ostatni.trysky) ostatni.trysky->SetActive(true);
}

void EngineSkore::VratTopSeznam(int mode) {
    const bool event = EngineEvent::HrajuEvent();
    eng::Text* jmena = event ? eventy.jmeno.get() : arkady.jmeno.get();
    eng::Text* skore = event ? eventy.skore.get() : arkady.skore.get();
    // An earlier fill may still be waiting for its rows; stopping it keeps it from later
    // overwriting the list asked for now.
    StopRoutine(vyplnTop_);
    vyplnTop_ = StartRoutine(VyplnTop(jmena, skore, mode));
}

eng::Routine EngineSkore::VyplnTop(eng::Text* jmenaText, eng::Text* skoreText, int mode) {
    eng::Ref<eng::Text> jmena = jmenaText, skore = skoreText;
    // This process's best alone is not enough to go on: the labels keep their old text until the
    // mode's rows are loaded.
    co_await eng::WaitUntil([mode] { return RadkyNacteny(mode); });
    std::vector<TrizenySeznamSkoreStruct> seznam = Radky(mode);
    std::stable_sort(seznam.begin(), seznam.end(), [](const auto& a, const auto& b) { return a.skore > b.skore; });
    const std::string hrac = JmenoHraceVelkymi();
    std::string textJmena, textSkore;
    for (int i = 0; i < int(seznam.size()); ++i) {
        // The order of these steps matters. Shortening comes first, so it cannot cut a colour tag.
        // The own name is looked for before BezTagu, which would change a "<" in it. The tag is
        // added last, or BezTagu would break it. The search accepts a partial match, so the row
        // with the postfix can count as the player's own too.
        std::string jmeno = ZkratJmeno(seznam[i].jmeno, 14);
        const bool vlastni = !hrac.empty() && jmeno.find(hrac) != std::string::npos;
        jmeno = BezTagu(jmeno);
        if (vlastni) jmeno = "<color=red>" + jmeno + "</color>";
        // The space after the dot for ranks 1 to 9 makes up for the missing second digit.
        textJmena += std::to_string(i + 1) + (i + 1 <= 9 ? ". " : ".") + jmeno;
        textSkore += std::to_string(seznam[i].skore);
        // Leaves before the line break is added, so a full list of 10 ends right after row 10.
        if (i == pocetNactenychHracu - 1) break;
        textJmena += "\n";
        textSkore += "\n";
    }
    if (jmena) jmena->SetText(textJmena);
    if (skore) skore->SetText(textSkore);
}

void TextNSMPopis::Start() {
    if (!nsm || !text) return;
    const float best = nsm->VratNejlepsiSkore();
    if (best <= 1) return;
    const GUILokalizaceText* tabulka = Engine::instance ? Engine::instance->lokalizace.bestScore.get() : nullptr;
    // Appends to whatever the label already holds, so a second call would show the score twice.
    text->SetText(text->text() + " <size=120> " + GUILokalizaceText::Preloz(tabulka, "BEST SCORE ") + eng::Format(best, "G") +
                  "</size>");
}

}  // namespace hra
