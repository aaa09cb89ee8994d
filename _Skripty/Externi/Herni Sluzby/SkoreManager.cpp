/*
 * Sends stored best scores to the leaderboards and guards the loading of their rows. A send starts
 * one routine per table, which waits for the sign-in, checks the table's id, send mark and value,
 * and hands the number to the headset platform or the social interface. The completion clears the
 * stored send mark and flags the table as sent, which the leaderboard views wait for. Routines and
 * callbacks carry a table index and look the table up again after waiting.
 */
#include "_Skripty/Externi/Herni Sluzby/SkoreManager.h"

#include <cmath>

#include "_Skripty/Externi/Herni Sluzby/HerniSluzbyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/platform/application.h"
#include "engine/platform/social.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/format.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// A table with this id is neither sent nor loaded.
constexpr const char* kOff = "<off>";
// Sending tries once a second, so it gives up after about 10 seconds; showing tries every half
// second, so after about 20.
constexpr int kPokusyPoslani = 10;
constexpr int kPokusyZobrazeni = 40;

// The pref under this key is 1 while a best waits to be sent and 0 once it has gone, for example
// "nejlepsiSkore_odesli".
std::string KlicOdesli(const std::string& klic) { return klic + "_odesli"; }
std::string Hodnota(double v) { return eng::ToString(v); }

}  // namespace

// Decimals move into the integer part: a stored 12.5 gives 1250 with Dve and 12500 with Tri, and
// an integer 12 gives 12000 with CasIntAndroid. The float is widened before multiplying so that
// the product is not rounded to float precision.
double SkoreManager::NejlepsiSkore::VratNejlepsiSkore() const {
    using P = PocetDesetinnychMist;
    const std::string& k = encryptedZapametSkore;
    switch (pocetDesetinnychMist) {
        case P::Zadne: return eng::ProtectedPrefs::GetInt(k);
        case P::Jedno: return double(eng::ProtectedPrefs::GetFloat(k)) * 10;
        case P::Dve: return double(eng::ProtectedPrefs::GetFloat(k)) * 100;
        case P::Tri:
        case P::CasFloatAndroid: return double(eng::ProtectedPrefs::GetFloat(k)) * 1000;
        case P::CasIntAndroid: return double(eng::ProtectedPrefs::GetInt(k)) * 1000;
    }
    return 0;
}

// The callback runs before the flag changes, so inside it SeznamHracuNacten() still gives the old
// value. The rows must be filled before this is called with true, as views read them once the flag
// is set.
void SkoreManager::NejlepsiSkore::SetSeznamHracuNacten(bool nacten) {
    if (nacten) {
        if (metodaSeznamHracuNacten) metodaSeznamHracuNacten();
    } else {
        seznamHracu_.clear();
    }
    seznamHracuNacten_ = nacten;
}

void SkoreManager::Awake() {
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
    instance = this;
    ProvedMazani();
}

void SkoreManager::OnEnable() {
    // A view in the new scene then waits for that scene's send, not for an earlier one.
    sceneLoaded_ = eng::SceneManager::sceneLoaded().AddListener([this](eng::Scene, eng::LoadSceneMode) {
        for (auto& t : nejlepsiSkore) t.SetSkorePoslano(false);
    });
}

void SkoreManager::OnDisable() { eng::SceneManager::sceneLoaded().RemoveListener(sceneLoaded_); }

// The pointer leads into the vector and goes stale when the tables are replaced, so don't keep it
// across a wait.
SkoreManager::NejlepsiSkore* SkoreManager::Tabulka(int index) {
    if (index >= 0 && index < int(nejlepsiSkore.size())) return &nejlepsiSkore[index];
    eng::LogErrorf("<color=red>SkoreManager: Tabulka {} neexistuje ({} tabulek)</color>", index, nejlepsiSkore.size());
    return nullptr;
}

void SkoreManager::ProvedMazani() {
    for (const MazaniNastaveni& m : mazani) {
        // A rule without smazVzdy.aktivni runs once per klic: "a" is remembered as
        // "SkoreManager_mazani_a", and a changed klic makes the rule run again.
        const bool jednou = !m.smazVzdy.aktivni;
        const std::string klicJednou = "SkoreManager_mazani_" + m.klic;
        if (jednou && eng::Prefs::GetInt(klicJednou) != 0) continue;
        for (int i : m.indexTabulky) {
            NejlepsiSkore* t = Tabulka(i);
            if (!t) continue;
            const std::string& k = t->encryptedZapametSkore;
            if (m.smazVzdy.aktivni && m.smazVzdy.jenomPoslane) {
                // A best still waiting to be sent survives this kind of wipe.
                if (eng::Prefs::GetInt(KlicOdesli(k)) != 0) continue;
                eng::ProtectedPrefs::DeleteKey(k);
                eng::Logf("SkoreManager: Mazu poslane tabulky vzdy [{}]", k);
                continue;
            }
            eng::ProtectedPrefs::DeleteKey(k);
            // The mark goes with the score, or the deleted best would still count as waiting.
            eng::Prefs::SetInt(KlicOdesli(k), 0);
            eng::Logf("SkoreManager: Mazu tabulky {} [{}]", jednou ? "jednou" : "vzdy", k);
        }
        if (jednou) eng::Prefs::SetInt(klicJednou, 1);
    }
}

void SkoreManager::PosliSkore(bool vynutPoslani) { PosliSkore(0.f, -1, vynutPoslani); }

// The argument's type picks the overload: PosliSkore(1) sends table 1, while PosliSkore(true)
// forces a send of every table.
void SkoreManager::PosliSkore(int vynutIndex) { PosliSkore(0.f, vynutIndex, false); }

// An index of -1 means every table, and a score of 0 means the stored best.
void SkoreManager::PosliSkore(float vynutSkore, int vynutIndex, bool vynutPoslani) {
    if (vynutIndex != -1) {
        if (Tabulka(vynutIndex)) StartRoutine(PosliTabulku(vynutIndex, vynutSkore, vynutPoslani));
        return;
    }
    for (int i = 0; i < int(nejlepsiSkore.size()); ++i) StartRoutine(PosliTabulku(i, vynutSkore, vynutPoslani));
}

std::string SkoreManager::IdTabulky(const NejlepsiSkore& t) const {
    // The headset test comes first, so its id wins where the platform is also Android.
    if (VR_System::MamOculus()) return t.idOculus;
    if (eng::Application::platform() == eng::RuntimePlatform::Android) return t.idTabulkyAndroid;
    return {};
}

eng::Routine SkoreManager::PosliTabulku(int index, double vynutSkore, bool vynutPoslani) {
    eng::Log("SkoreManager: Zacinam posilat skore (obecny)");
    for (int pokusy = 0; !HerniSluzbyManager::prihlasen;) {
        ++pokusy;
        co_await eng::WaitRealSeconds(1);
        if (pokusy >= kPokusyPoslani) {
            eng::Log("SkoreManager: Nemohl jsem se dlouho prihlasit, prerusuji posilani skore ...");
            co_return;
        }
    }
    // The tables may have been replaced while the routine waited.
    NejlepsiSkore* t = Tabulka(index);
    if (!t) co_return;
    const std::string id = IdTabulky(*t);
    if (id == kOff) co_return;
    const bool spoustec = eng::Prefs::GetInt(KlicOdesli(t->encryptedZapametSkore)) == 1;
    // With nothing new to send the table still counts as sent, which releases the views waiting on
    // SkorePoslano().
    if (!vynutPoslani && !spoustec && pouzijSpoustecPoslani) {
        t->SetSkorePoslano(true);
        eng::Logf("SkoreManager: Spoustec poslani nebyl aktivovan [{}]", index);
        co_return;
    }
    double hodnota = vynutSkore;
    if (hodnota != 0) {
        eng::Logf("SkoreManager: [Vynucene skore] {}", Hodnota(hodnota));
    } else {
        hodnota = t->VratNejlepsiSkore();
        eng::Logf("SkoreManager: [Nejlepsi skore] {}", Hodnota(hodnota));
    }
    // A limit of 0 means no limit; with 5000, a value of 5000 passes and 5001 is dropped. Forced
    // scores are held to it too.
    if (hodnota == 0 || (t->maximalniSkore != 0 && hodnota > t->maximalniSkore)) {
        t->SetSkorePoslano(true);
        eng::Logf("SkoreManager: Zadna hodnota pro: {}", t->popisTabulky);
        co_return;
    }
    Odesli(index, id, hodnota);
}

// Each write carries its own table and value, so completions in any order mark the right table.
void SkoreManager::Odesli(int index, const std::string& id, double hodnota) {
    // The fraction is cut, not rounded: 1234.9 is sent as 1234.
    const auto cele = std::int64_t(std::trunc(hodnota));
    // The answer may come after this component is gone, so the callbacks hold a Ref and test it
    // before use.
    eng::Ref<SkoreManager> ja(this);
    if (VR_System::MamOculus()) {
        eng::Log("SkoreManager: Zacinam posilat skore (Oculus)");
        eng::HeadsetPlatform::Current().WriteEntry(id, cele, [ja, index, hodnota](const eng::PlatformMessage<bool>& m) {
            if (ja) ja->OculusSkoreOdeslano(m, index, hodnota);
        });
        return;
    }
    eng::Social::ReportScore(cele, id, [ja, index, hodnota](bool uspech) {
        if (!ja) return;
        if (uspech) ja->SkoreUspesnePoslano(hodnota, index);
        else eng::Log("SkoreManager: Chyba, skore nebylo poslano");
    });
}

void SkoreManager::OculusSkoreOdeslano(const eng::PlatformMessage<bool>& zprava, int jakaTabulka, double hodnota) {
    eng::Log("SkoreManager: Posilam (Oculus)");
    // The stored send mark is left as it was, so a later PosliSkore can try again.
    if (zprava.isError) {
        eng::Log("SkoreManager: Chyba, skore nebylo poslano (Oculus)");
        return;
    }
    SkoreUspesnePoslano(hodnota, jakaTabulka);
}

void SkoreManager::SkoreUspesnePoslano(double hodnota, int jakaTabulka) {
    NejlepsiSkore* t = Tabulka(jakaTabulka);
    if (!t) return;
    eng::Prefs::SetInt(KlicOdesli(t->encryptedZapametSkore), 0);
    t->SetSkorePoslano(true);
    eng::Logf("SkoreManager: Nove skore poslano: {}: {}", t->popisTabulky, Hodnota(hodnota));
}

void SkoreManager::ZobrazSkore(int indexTabulky) {
    NejlepsiSkore* t = Tabulka(indexTabulky);
    if (!t) return;
    eng::Logf("SkoreManager: Zobrazuji: {}", t->popisTabulky);
    StartRoutine(Zobraz(TypTabulkySkore::SkoreKonkretni));
}

void SkoreManager::ZobrazSkoreVsechna() {
    eng::Log("SkoreManager: Zobrazuji vsechna skore");
    StartRoutine(Zobraz(TypTabulkySkore::SkoreSeznam));
}

// The sign-in is tested before each wait, so a player already signed in is served without delay.
eng::Routine SkoreManager::Zobraz(TypTabulkySkore typ) {
    if (!HerniSluzbyManager::prihlasen) eng::Log("SkoreManager: Nebylo prihlaseno, prihlasuji");
    for (int test = 0; test < kPokusyZobrazeni; ++test) {
        if (HerniSluzbyManager::prihlasen) {
            if (typ == TypTabulkySkore::SkoreSeznam) eng::Social::ShowLeaderboardUI();
            co_return;
        }
        co_await eng::WaitRealSeconds(0.5);
    }
    eng::Log("SkoreManager: Nemohl jsem se dlouho prihlasit, prerusuji ...");
}

bool SkoreManager::TestNacteni(int indexTabulky, bool vynutNacteni) {
    NejlepsiSkore* t = Tabulka(indexTabulky);
    if (!t) return false;
    // A forced load drops the old rows and also overrides a load still marked as running.
    if (vynutNacteni) {
        t->SetSeznamHracuNacten(false);
        t->SetNacitamTabulku(false);
    } else if (t->SeznamHracuNacten()) {
        return false;
    }
    if (t->NacitamTabulku()) {
        eng::Logf("SkoreManager: {} tabulka se jeste nacita", t->popisTabulky);
        return false;
    }
    if (IdTabulky(*t) == kOff) return false;
    // Whoever gets true must clear this mark when the load ends, or later unforced calls are
    // refused. The id is tested first so that a switched-off table isn't left marked.
    t->SetNacitamTabulku(true);
    return true;
}

}  // namespace hra
