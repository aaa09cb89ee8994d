/*
 * Keeps the current level's index, finds levels by it, and rates and saves their scores. Each
 * lookup goes through Na, which clamps to the list. A finished score enters by one of the two
 * UlozSkore methods: one compares it with the best in memory and writes the store itself, the
 * other leaves both to a NejlepsiSkoreManager_V2. The first needs the best loaded into memory
 * beforehand, since a 0 there counts as no best and lets a worse score replace the stored one.
 */
#include "_Skripty/Level/LevelSystem.h"

#include <algorithm>

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Managery/NejlepsiSkoreManager_V2.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/format.h"
#include "engine/util/log.h"

namespace hra {
namespace {

constexpr const char* kKlicIndex = "LevelSystem_ulozenyIndex";

}  // namespace

void LevelSystem::Awake() {
    instance = this;
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
    if (level.empty()) eng::LogWarningf("LS: {} nema zadny level, levely se nepouziji", gameObject().name());
}

int LevelSystem::SoucasnyLevelIndex() {
    if (level.empty()) return 0;
    // A negative index means not read yet. Clamping covers a list that has shrunk since the save:
    // a stored 12 with ten levels becomes 9.
    if (soucasnyLevelIndex_ < 0)
        soucasnyLevelIndex_ = std::clamp(eng::Prefs::GetInt(kKlicIndex, 0), 0, int(level.size()) - 1);
    return soucasnyLevelIndex_;
}

void LevelSystem::SetSoucasnyLevelIndex(int index) {
    if (level.empty()) return;
    soucasnyLevelIndex_ = std::clamp(index, 0, int(level.size()) - 1);
    eng::Prefs::SetInt(kKlicIndex, soucasnyLevelIndex_);
}

// Out-of-range indexes stop at the ends, so DalsiLevel on the last level returns that same level,
// as PredchoziLevel does on the first. Use PosledniLevel to detect the end.
LevelSystem::Level* LevelSystem::Na(int index) {
    if (level.empty()) return nullptr;
    return &level[std::clamp(index, 0, int(level.size()) - 1)];
}

LevelSystem::Level* LevelSystem::SoucasnyLevel() { return Na(SoucasnyLevelIndex()); }
LevelSystem::Level* LevelSystem::DalsiLevel() { return Na(SoucasnyLevelIndex() + 1); }
LevelSystem::Level* LevelSystem::PredchoziLevel() { return Na(SoucasnyLevelIndex() - 1); }

bool LevelSystem::PosledniLevel() { return !level.empty() && SoucasnyLevelIndex() + 1 == int(level.size()); }

bool LevelSystem::SoucasnyLevelSplnen() {
    Level* l = SoucasnyLevel();
    return l && eng::ProtectedPrefs::GetInt(l->EPP) == 1;
}

// False for a completed level too, as its key then holds 1 instead of -1.
bool LevelSystem::SoucasnyLevelOdemcen() {
    Level* l = SoucasnyLevel();
    return l && eng::ProtectedPrefs::GetInt(l->EPP) == -1;
}

void LevelSystem::SetDoMenu(std::optional<bool> stav) {
    doMenu_ = stav;
    eng::Logf("LS: Nastavuji do menu {}", stav ? (*stav ? "True" : "False") : "");
}

int LevelSystem::VratMetu(const Level& l, float testovaneSkore) {
    // A score of 0 means none; without this exit it would pass every positive threshold under
    // MensiRovno.
    if (testovaneSkore == 0) return 0;
    using Stupne = Level::Mety::Stupne;
    const auto& stupne = l.mety.stupne;
    auto pocatecni = std::find_if(stupne.begin(), stupne.end(), [](const Stupne& s) { return s.dosazenaVzdy; });
    int start = pocatecni == stupne.end() ? 0 : pocatecni->meta;
    bool vetsi = l.mety.porovnani == Level::Porovnani::VetsiRovno;
    bool mensi = l.mety.porovnani == Level::Porovnani::MensiRovno;
    const Stupne* vitez = nullptr;
    // Under MensiRovno with tier 3 at 30 and tier 2 at 45, a score of 40 passes just 45 and gives
    // 2, while 25 passes both and the stricter 30 wins, giving 3. A score of 50 passes neither and
    // falls back to start.
    for (const Stupne& s : stupne) {
        if (s.dosazenaVzdy) continue;
        if (vetsi && testovaneSkore >= s.skore && (!vitez || s.skore > vitez->skore)) vitez = &s;
        if (mensi && testovaneSkore <= s.skore && (!vitez || s.skore < vitez->skore)) vitez = &s;
    }
    return vitez ? vitez->meta : start;
}

void LevelSystem::NastavGrafikuMet(const Level& level, float skore, const std::vector<MetyNastaveni>& mety,
                                   bool pouzeZobraz) {
    int meta = VratMetu(level, skore);
    // Hiding runs before showing, so an object listed under both a missed tier and the reached one
    // ends up visible. With pouzeZobraz nothing is hidden.
    if (!pouzeZobraz)
        for (const MetyNastaveni& m : mety)
            if (m.meta != meta)
                for (const auto& o : m.zobraz)
                    if (o && o->activeSelf()) o->SetActive(false);
    for (const MetyNastaveni& m : mety)
        if (m.meta == meta)
            for (const auto& o : m.zobraz)
                if (o && !o->activeSelf()) o->SetActive(true);
}

void LevelSystem::UlozSkore(float ukladaneSkore) {
    Level* l = SoucasnyLevel();
    if (!l) return;
    bool mensi = l->mety.porovnani == Level::Porovnani::MensiRovno;
    bool vetsi = l->mety.porovnani == Level::Porovnani::VetsiRovno;
    if (!mensi && !vetsi) return;
    float best = l->DosazeneSkore();
    // An equal score is saved again; a best of 0 accepts the first score in either direction.
    bool ber = best == 0 || (mensi && ukladaneSkore <= best) || (vetsi && ukladaneSkore >= best);
    if (!ber) {
        eng::Logf("LS: Neukladam skore: [{}] {}", l->EPP, eng::ToString(ukladaneSkore));
        return;
    }
    std::string klic = l->EPP + EPPpostfixSkore;
    if (skore == TypSkore::Int) eng::ProtectedPrefs::SetInt(klic, NejlepsiSkoreManager_V2::Cele(ukladaneSkore));
    else eng::ProtectedPrefs::SetFloat(klic, ukladaneSkore);
    l->SetDosazeneSkore(ukladaneSkore);
    eng::Logf("LS: Ukladam skore: [{}] {}", l->EPP, eng::ToString(ukladaneSkore));
}

// PorovnaniSkore does the storing under the manager's own key; the best in memory follows only
// when it reports a new record.
void LevelSystem::UlozSkore(float ukladaneSkore, NejlepsiSkoreManager_V2& nsm) {
    if (!nsm.PorovnaniSkore(ukladaneSkore)) return;
    if (Level* l = SoucasnyLevel()) l->SetDosazeneSkore(ukladaneSkore);
}

void LevelSystem::LevelZamcenDialog() {
    GUILokalizaceManager* jazyk = GUILokalizaceManager::instance;
    // Without a language manager the game's own wording in English.
    using J = GUILokalizaceManager;
    DialogManager::Zobraz(jazyk ? jazyk->LokalizaceLMLevelZamcen() : J::LevelZamcen(J::LevelJmeno::Mission, false).EN);
}

}  // namespace hra
