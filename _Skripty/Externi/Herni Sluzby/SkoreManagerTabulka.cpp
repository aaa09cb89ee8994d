/*
 * Loads one leaderboard table and writes its rows into a menu view. Loading waits for the level
 * and, if asked, for the score to be sent, then passes the request to OculusManager. Filling shows
 * placeholders, waits for the table's loaded flag, writes the texts and then sets the avatars one
 * by one as they arrive. The two halves meet only in the table held by SkoreManager, so a view can
 * also show rows that another one loaded.
 */
#include "_Skripty/Externi/Herni Sluzby/SkoreManagerTabulka.h"

#include <algorithm>
#include <cctype>

#include "_Skripty/Externi/Herni Sluzby/HerniSluzbyManager.h"
#include "_Skripty/Externi/Herni Sluzby/SkoreManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/VR/Oculus/OculusManager.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// Unlike SkoreManager::Tabulka this logs nothing, as the waits below call it repeatedly, and it
// also gives null while there is no manager.
SkoreManager::NejlepsiSkore* TabulkaSkore(int index) {
    SkoreManager* sm = SkoreManager::instance;
    return sm && index >= 0 && index < int(sm->nejlepsiSkore.size()) ? &sm->nejlepsiSkore[index] : nullptr;
}

// UTF-8 continuation bytes have the form 10xxxxxx: 0x99 is one, the lead byte 0xC5 is not.
bool PokracovaciBajt(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

// Each step takes a lead byte and the continuation bytes after it, so a character is never split:
// "Jiří" cut to 3 gives "Jiř", which is 4 bytes. A length of zero or less gives an empty name.
std::string ZkratJmeno(const std::string& jmeno, int delka) {
    std::size_t konec = 0;
    for (int znaky = 0; konec < jmeno.size() && znaky < delka; ++znaky)
        do ++konec;
        while (konec < jmeno.size() && PokracovaciBajt((unsigned char)jmeno[konec]));
    return jmeno.substr(0, konec);
}

std::string VelkaPismena(std::string text) {
    // The unsigned char parameter matters: toupper is undefined for negative values, which UTF-8
    // bytes become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

void SkoreManagerTabulka::Start() {
    if (vyplneni.schovej.aktivni) StartRoutine(Schovej());
    if (nacteni.automaticky) {
        if (vyplneni.automaticky) ProvedNacteniVyplneniTabulky();
        else ProvedNacteniTabulky();
    } else if (vyplneni.automaticky) {
        // Filling alone asks for no rows; it waits until something else has loaded the table.
        ProvedVyplneniTabulky();
    }
}

void SkoreManagerTabulka::ProvedNacteniVyplneniTabulky(bool vynut) { StartRoutine(NacteniVyplneni(vynut)); }
void SkoreManagerTabulka::ProvedNacteniTabulky(bool vynut) { StartRoutine(Nacteni(vynut)); }
void SkoreManagerTabulka::ProvedVyplneniTabulky() { StartRoutine(Vyplneni()); }

bool SkoreManagerTabulka::Nacteno() const {
    SkoreManager::NejlepsiSkore* t = TabulkaSkore(nastaveni.indexTabulky);
    return t && t->SeznamHracuNacten();
}

eng::Routine SkoreManagerTabulka::Schovej() {
    // The reference is copied so that the object hidden here is the one shown again after the
    // wait.
    eng::Ref<eng::GameObject> objekt = vyplneni.schovej.objekt;
    if (objekt) objekt->SetActive(false);
    co_await eng::WaitUntil([this] { return Nacteno(); });
    if (objekt) objekt->SetActive(true);
}

eng::Routine SkoreManagerTabulka::Nacteni(bool vynut) {
    // The wait also ends if the level manager disappears.
    if (LevelManager::instance) co_await eng::WaitUntil([] { return !LevelManager::instance || LevelManager::instance->init; });
    const int index = nastaveni.indexTabulky;
    if (nacteni.skorePoslanoCekej) {
        SkoreManager::NejlepsiSkore* t = TabulkaSkore(index);
        const std::string stitek = SkoreManager::instance && t ? t->popisTabulky : "ID " + std::to_string(index);
        eng::Logf("SM Tabulka: Cekam na poslani skore [{}]", stitek);
        // The table is looked up at each test, since the vector may change meanwhile; a missing
        // table keeps the wait going.
        co_await eng::WaitUntil([index] {
            SkoreManager::NejlepsiSkore* t = TabulkaSkore(index);
            return t && t->SkorePoslano();
        });
        eng::Logf("SM Tabulka: Skore poslano, pokracuji [{}]", stitek);
    } else {
        co_await eng::NextFrame{};
    }
    if (!OculusManager::instance) co_return;
    // The bridge takes its own numbers, so a cast would not do: CenteredOrTop is 1 in the enum but
    // is passed as 2.
    const int filtr = nacteni.oculus.filterType == TypHracuOculus::Friends ? 1 : 0;
    const int zacatek = nacteni.oculus.startAt == Tabulka::CenteredOrTop ? 2 : 0;
    OculusManager::instance->SeznamHracuNacti(index, nacteni.pocetHracu, filtr, zacatek, vynut);
}

eng::Routine SkoreManagerTabulka::NacteniVyplneni(bool vynut) {
    // Filling starts after the load request, or its wait could pass at once on rows from an
    // earlier load.
    co_await eng::WaitRoutine(StartRoutine(Nacteni(vynut)));
    co_await eng::WaitRoutine(StartRoutine(Vyplneni()));
}

eng::Routine SkoreManagerTabulka::Vyplneni() {
    auto& a = vyplneni.avatar;
    // The icons are collected once, while the list is empty. A child without a RawImage leaves an
    // empty entry, which keeps the later icons level with their rows.
    if (a.rodic && a.ikonka.empty())
        for (eng::Transform* dite : a.rodic->children()) a.ikonka.emplace_back(dite->GetComponent<eng::RawImage>());
    if (vyplneni.jmeno.aktivni && vyplneni.jmeno.text && GUILokalizaceManager::instance)
        vyplneni.jmeno.text->SetText(GUILokalizaceManager::instance->LokalizaceSelfpromoLoading());
    if (a.aktivni) {
        HerniSluzbyManager* hsm = HerniSluzbyManager::instance;
        for (auto& ikonka : a.ikonka) {
            if (!ikonka) continue;
            if (a.nenacteny == Nenacteny::Schovej) ikonka->gameObject().SetActive(false);
            else if (hsm && hsm->avatarNacitaci) ikonka->SetTexture(hsm->avatarNacitaci);
        }
    }
    co_await eng::WaitUntil([this] { return Nacteno(); });
    VyplnTexty();
    if (!a.aktivni) co_return;
    const int index = nastaveni.indexTabulky;
    std::size_t dalsi = 0;
    // Icon and row advance together, so row i keeps icon i even where an entry is empty. The loop
    // ends at the last icon, at pocetHracu or when the rows run out.
    for (std::size_t i = 0; dalsi < a.ikonka.size() && int(dalsi) < vyplneni.pocetHracu; ++i) {
        // A row whose avatar never arrives holds the view here.
        co_await eng::WaitUntil([index, i] {
            SkoreManager::NejlepsiSkore* t = TabulkaSkore(index);
            return !t || i >= t->SeznamHracu().size() || t->SeznamHracu()[i].AvatarNacten();
        });
        // The table is fetched again because the rows may have been cleared or replaced during the
        // wait.
        SkoreManager::NejlepsiSkore* t = TabulkaSkore(index);
        if (!t || i >= t->SeznamHracu().size()) co_return;
        if (eng::RawImage* ikonka = a.ikonka[dalsi++].get()) {
            ikonka->SetTexture(t->SeznamHracu()[i].avatar);
            ikonka->gameObject().SetActive(true);
        }
    }
}

void SkoreManagerTabulka::VyplnTexty() {
    SkoreManager::NejlepsiSkore* t = TabulkaSkore(nastaveni.indexTabulky);
    if (!t) return;
    const auto& radky = t->SeznamHracu();
    const int pocet = std::min(int(radky.size()), vyplneni.pocetHracu);
    const auto& j = vyplneni.jmeno;
    std::string jmena, skore;
    for (int i = 0; i < pocet; ++i) {
        // The last of the pocetHracu places gets no line break: with 10 places the tenth row has
        // none, while 3 rows each end with one. Names and scores break alike, so their lines
        // match.
        const bool zalomeni = i < vyplneni.pocetHracu - 1;
        // The name is cut before the rank is added, so maximalniDelka counts the name alone: 14
        // characters become 17 with "1. ".
        std::string jmeno = ZkratJmeno(radky[i].jmeno, j.maximalniDelka);
        if (j.toUpper) jmeno = VelkaPismena(std::move(jmeno));
        if (j.poradiHrace) jmeno = std::to_string(i + 1) + ". " + jmeno;
        jmena += jmeno + (zalomeni ? "\n" : "");
        skore += radky[i].skore + (zalomeni ? "\n" : "");
    }
    if (j.aktivni && j.text) j.text->SetText(jmena);
    if (vyplneni.skore.aktivni && vyplneni.skore.text) vyplneni.skore.text->SetText(skore);
}

// Each view loads with its own vynutNacteni setting, and empty entries are skipped.
void SkoreManagerTabulkaSkupina::ProvedNacteniVyplneniTabulky() {
    for (auto& t : skoreManagerTabulka)
        if (t) t->ProvedNacteniVyplneniTabulky();
}

}  // namespace hra
