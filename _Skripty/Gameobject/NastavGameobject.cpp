/*
 * Switches listed objects on or off, or destroys them, from lifecycle callbacks. NastavGameobject
 * passes a chance draw, a one-time lookup and an optional delay before it acts; the date component
 * decides once in Start, and the synchronising one follows its own enabling. The three share no
 * state, and empty references are skipped.
 */
#include "_Skripty/Gameobject/NastavGameobject.h"

#include <tuple>

#include "engine/input/touch.h"
#include "engine/platform/device.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace hra {

void NastavGameobject::Awake() {
    // No callback passes Dotykem to Auto, so the touch case needs its own routine.
    if (autoProvadeni == AutoProvadeni::Dotykem) StartRoutine(CekejNaDotyk());
    Auto(AutoProvadeni::Awake);
}

eng::Routine NastavGameobject::CekejNaDotyk() {
    while (true) {
        eng::Touchscreen* t = eng::Touchscreen::current();
        if (t && !t->activeTouches().empty()) break;
        co_await eng::NextFrame{};
    }
    Proved();
}

void NastavGameobject::Proved() {
    // With a chance of 0.25, a draw of 0.3 ends the run and 0.2 goes on. Each run draws anew.
    if (sanceNaProvedeni < eng::Random::value()) return;
    Vyhledej();
    if (casProvedeni > 0) {
        // A repeated run restarts the delay, so pending runs do not pile up.
        StopRoutine(odlozene_);
        odlozene_ = StartRoutine(Odlozene());
    } else {
        Aplikuj();
    }
}

void NastavGameobject::Vyhledej() {
    if (vyhledano_) return;
    // Set before the search, so an object that appears under a listed name later is not picked up.
    vyhledano_ = true;
    // Its own object is used only when nothing was configured, not when the names and tags find
    // nothing.
    if (gameobjekty.empty() && nastavPodleJmena.empty() && nastavPodleTagu.empty()) {
        gameobjekty.emplace_back(&gameObject());
        return;
    }
    for (const std::string& jmeno : nastavPodleJmena)
        if (eng::GameObject* go = eng::GameObject::Find(jmeno)) gameobjekty.emplace_back(go);
    for (const std::string& tag : nastavPodleTagu)
        if (eng::GameObject* go = eng::GameObject::FindWithTag(tag)) gameobjekty.emplace_back(go);
}

eng::Routine NastavGameobject::Odlozene() {
    for (float cas = 0;;) {
        cas += eng::Time::unscaledDeltaTime();
        // With a delay of 0.5 and frames of 0.2, the third pass reaches 0.6 and ends the wait.
        if (cas >= casProvedeni) break;
        co_await eng::NextFrame{};
    }
    Aplikuj();
}

void NastavGameobject::Aplikuj() {
    for (const auto& o : gameobjekty) {
        eng::GameObject* go = o.get();
        if (!go) continue;
        switch (nastaveni) {
            case Nastav::Aktivuj: go->SetActive(true); break;
            case Nastav::Deaktivuj: go->SetActive(false); break;
            case Nastav::Destroy:
                eng::Logf("Destroy: {}", go->name());
                eng::Destroy(go);
                break;
            case Nastav::Prepni: go->SetActive(!go->activeSelf()); break;
        }
    }
}

namespace {

void Nastav(const std::vector<eng::Ref<eng::GameObject>>& objekty, bool stav) {
    for (const auto& o : objekty)
        if (o) o->SetActive(stav);
}

}  // namespace

void NastavGameobjectDatum::Start() {
    const std::tm ted = mistniCas ? mistniCas() : eng::LocalTimeNow();
    // The comparison is strict: for 20 September 2016, 00:00:00 does not count as reached and
    // 00:00:01 does. The tm fields count years from 1900 and months from 0.
    const bool dosazeno = std::tuple(ted.tm_year + 1900, ted.tm_mon + 1, ted.tm_mday, ted.tm_hour, ted.tm_min, ted.tm_sec) >
                          std::tuple(rok, mesic, den, 0, 0, 0);
    eng::Log(dosazeno ? "NastavPodleDatumu: Datum dosazeno" : "NastavPodleDatumu: Datum nedosazeno");
    // Hiding comes first, so an object in both lists ends up shown.
    Nastav(dosazeno ? objektyProSkrytiSplneno : objektyProSkrytiNesplneno, false);
    Nastav(dosazeno ? objektyProZobrazeniSplneno : objektyProZobrazeniNesplneno, true);
}

bool SynchronizujGameobject::Plati() const {
    // This is never an editor.
    return spousteni == TypSpousteni::BuildEditor || spousteni == TypSpousteni::Build;
}

void SynchronizujGameobject::Nastav(bool stav) {
    for (const auto& o : objekt)
        if (o) o->SetActive(stav);
}

void SynchronizujGameobject::OnEnable() {
    if (onEnable && Plati()) Nastav(!opacneChovani);
}

void SynchronizujGameobject::OnDisable() {
    if (onDisable && Plati()) Nastav(opacneChovani);
}

}  // namespace hra
