/*
 * Compares scores with a stored best and writes the labels for both. Awake must settle the key
 * before reading the best, because every later read and write uses that key. The value cached
 * there stays as it was at the start and serves PadloNejlepsiSkore during play, while
 * PorovnaniSkore reads the store afresh for the finished score. PorovnaniSkore first writes the
 * current score, then the text for no best, a new record or the old best, storing the score in the
 * first two cases.
 */
#include "_Skripty/Managery/NejlepsiSkoreManager_V2.h"

#include <algorithm>
#include <cmath>

#include "_Skripty/Level/LevelSystem.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/format.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// Bounds both the power of ten in Zaokrouhli and the digits requested in Cislo, whatever
// desetinnychMist holds.
constexpr int kNejvicMist = 15;

std::string Radky(std::string napis) {
    for (auto at = napis.find("<br>"); at != std::string::npos; at = napis.find("<br>", at)) napis.replace(at, 4, "\n");
    return napis;
}

}  // namespace

std::string NejlepsiSkoreManager_V2::Lokalizace(const std::string& text, const GUILokalizaceText* lokalizace) {
    return lokalizace ? lokalizace->VratLokalizaci(text) : text;
}

int NejlepsiSkoreManager_V2::Cele(float hodnota) {
    // NaN passes through std::clamp unchanged, and converting it to int is undefined.
    if (std::isnan(hodnota)) return 0;
    // INT_MAX itself has no float form and would round up to 2^31, which overflows int.
    constexpr float kMax = 2147483520.f;  // the largest float below 2^31
    return int(std::clamp(hodnota, -kMax, kMax));
}

void NejlepsiSkoreManager_V2::Awake() {
    GenerujKlic();
    nejlepsiSkoreHodnota_ = VratNejlepsiSkore();
}

void NejlepsiSkoreManager_V2::GenerujKlic() {
    switch (zapamet.generovani) {
        case PPKlicNastaveni::Obecne: {
            std::string scena = zapamet.obecne.nazevSceny ? eng::SceneManager::GetActiveScene().name : std::string();
            zapamet.klic = scena + zapamet.obecne.postfix;
            break;
        }
        // Needs LevelSystem::instance set before this runs; without it, or with an empty level
        // list, klic keeps its configured value. The postfix matches the key
        // LevelSystem::UlozSkore writes, so both share one best.
        case PPKlicNastaveni::LevelManager:
            if (LevelSystem* ls = LevelSystem::instance)
                if (const LevelSystem::Level* level = ls->SoucasnyLevel())
                    zapamet.klic = level->EPP + LevelSystem::EPPpostfixSkore;
            break;
        default: break;
    }
}

void NejlepsiSkoreManager_V2::Start() {
    if (eng::Text* hra = nejlepsiSkore.hra.text.get()) {
        bool mam = nejlepsiSkoreHodnota_ > 0;
        const Hra& h = nejlepsiSkore.hra;
        hra->SetText(mam ? Radky(Lokalizace(h.napis, h.lokalizace.get())) + Cislo(nejlepsiSkoreHodnota_, "") : std::string());
    }
    if (nejlepsiSkore.dohrano.nastaveni.autoNacti) VypisNejlepsiSkore();
}

float NejlepsiSkoreManager_V2::VratNejlepsiSkore() const {
    switch (nastaveni.skore) {
        case TypSkore::Int: return float(eng::ProtectedPrefs::GetInt(zapamet.klic));
        // Rounding happens on reading, not on storing: with two places a stored 12.346 comes back
        // as 12.35.
        case TypSkore::Float: return Zaokrouhli(eng::ProtectedPrefs::GetFloat(zapamet.klic), nastaveni.desetinnychMist);
        default: eng::LogError("<color=red>DAT TYP NENI DEFINOVAN!</color>"); return 0;
    }
}

float NejlepsiSkoreManager_V2::Zaokrouhli(float hodnota, int pocetMist) {
    // With two places 0.125 becomes 12.5, rounds to the even 12 and returns 0.12. The work is done
    // in double to keep float error out of the scaling.
    double mocnina = std::pow(10.0, std::clamp(pocetMist, 0, kNejvicMist));
    double posunuto = double(hodnota) * mocnina;
    // Past 2^52 a double has no fraction left to round.
    if (!std::isfinite(posunuto) || std::abs(posunuto) >= 4503599627370496.0) return hodnota;
    return float(std::nearbyint(posunuto) / mocnina);
}

// Strict comparison, so equalling the best is not a record.
bool NejlepsiSkoreManager_V2::Prekonava(float skore, float best) const {
    switch (nastaveni.typ) {
        case NejlepsiSkoreTyp::VetsiJeLepsi: return skore > best;
        case NejlepsiSkoreTyp::MensiJeLepsi: return skore < best;
        default: return false;
    }
}

std::string NejlepsiSkoreManager_V2::Cislo(float hodnota, const std::string& barva) const {
    std::string text = eng::Format(hodnota, "F" + std::to_string(std::clamp(nastaveni.desetinnychMist, 0, kNejvicMist)));
    return barva.empty() ? text : "<color=" + barva + ">" + text + "</color>";
}

void NejlepsiSkoreManager_V2::NapisSoucasneSkore(float skore) {
    const SoucasneSkore::Dohrano& d = soucasneSkore.dohrano;
    float zaokrouhleno = Zaokrouhli(skore, nastaveni.desetinnychMist);
    std::string napis = Lokalizace(d.napis, d.lokalizace.get());
    if (eng::Text* text = d.text.get()) {
        text->SetText(Radky(napis) + Cislo(zaokrouhleno, d.barvaHodnoty));
    } else if (GUIZvetsujHodnotu_V2* zvetsuj = d.zvetsuj.get()) {
        // The counter's template keeps its markup as written.
        zvetsuj->maska.textCisla = napis;
        // The counter gets whole numbers only: 12.7 arrives as 12. It is used just when no plain
        // text is set.
        zvetsuj->SetCislo(float(Cele(zaokrouhleno)));
    }
}

void NejlepsiSkoreManager_V2::NapisDohrano(const std::string& napis) {
    eng::Text* text = nejlepsiSkore.dohrano.text.get();
    if (!text) return;
    text->SetText(nejlepsiSkore.dohrano.nastaveni.aditivni ? text->text() + napis : napis);
}

bool NejlepsiSkoreManager_V2::PorovnaniSkore(float skore) {
    // Must precede NapisDohrano: if both labels are one text in additive mode, the best is
    // appended after the score, whereas the reverse order would overwrite it.
    NapisSoucasneSkore(skore);
    float best = VratNejlepsiSkore();
    const Dohrano& d = nejlepsiSkore.dohrano;
    // The first score is handled apart from Prekonava, since under MensiJeLepsi no positive score
    // could beat 0.
    if (best == 0) {
        NapisDohrano(Radky(Lokalizace(d.zadne.napis, d.zadne.lokalizace.get())));
        NastavNejlepsiSkore(skore);
        eng::Log("NSM: zadny predchozi rekord");
        return false;
    }
    if (Prekonava(skore, best)) {
        NapisDohrano(Radky(Lokalizace(d.prekonano.napis, d.prekonano.lokalizace.get())));
        NastavNejlepsiSkore(skore);
        eng::Log("NSM: padl novy rekord");
        return true;
    }
    NapisDohrano(VratFormatovaneNejlepsiSkore(best));
    return false;
}

// Stores without comparing, so the caller decides whether the score is better. The cached best is
// left unchanged.
void NejlepsiSkoreManager_V2::NastavNejlepsiSkore(float skore) {
    eng::Prefs::SetInt(zapamet.klic + "_odesli", 1);
    switch (nastaveni.skore) {
        case TypSkore::Int: eng::ProtectedPrefs::SetInt(zapamet.klic, Cele(skore)); break;
        case TypSkore::Float: eng::ProtectedPrefs::SetFloat(zapamet.klic, skore); break;
        default: break;
    }
}

std::string NejlepsiSkoreManager_V2::VratFormatovaneNejlepsiSkore(float bestSkore) const {
    const Dohrano::Normalni& n = nejlepsiSkore.dohrano.normalni;
    return Radky(Lokalizace(n.napis, n.lokalizace.get())) + Cislo(bestSkore, n.barvaHodnoty);
}

bool NejlepsiSkoreManager_V2::PadloNejlepsiSkore(float skore) {
    // With a starting best of 100 where more is better, 120 returns true and fires the event; a
    // later 130 returns true again without a second event. No starting best means false
    // throughout.
    if (nejlepsiSkoreHodnota_ == 0 || !Prekonava(skore, nejlepsiSkoreHodnota_)) return false;
    PadloNejlepsiSkoreMetoda();
    return true;
}

void NejlepsiSkoreManager_V2::PadloNejlepsiSkoreMetoda() {
    if (padloNejlepsiSkore.metodaVolana_) return;
    // Set before Invoke so that a listener calling back in here cannot fire the event again.
    padloNejlepsiSkore.metodaVolana_ = true;
    padloNejlepsiSkore.metody.Invoke();
}

void NejlepsiSkoreManager_V2::VypisNejlepsiSkore() {
    eng::Text* text = nejlepsiSkore.dohrano.text.get();
    if (!text) return;
    float best = VratNejlepsiSkore();
    // Without a best the label is cleared, except in additive mode, where the text may already
    // hold other content.
    if (best != 0) NapisDohrano(VratFormatovaneNejlepsiSkore(best));
    else if (!nejlepsiSkore.dohrano.nastaveni.aditivni) text->SetText("");
}

}  // namespace hra
