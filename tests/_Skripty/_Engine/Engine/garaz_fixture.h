#pragma once
// The run controller's scene in miniature with a garage row of the machines a test lists (5
// apart along x, in the order given), the swipe area of the row and the five bars, each under
// its own parent.
#include <functional>
#include <string>
#include <vector>

#include "_Skripty/GUI/Komponenty/GUIDrag.h"
#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu.h"
#include "tests/_Skripty/_Engine/Engine/engine_fixture.h"

namespace enginetest {

class GarazScena : public ::testing::Test {
protected:
    GarazScena() {
        VycistiStatiky();
        eng::Prefs::SetFloat(kKlicCitlivost, 1);
        tw.Register("Rada", [this] { Postav(); });
    }
    ~GarazScena() override {
        eng::ShutdownInput();
        VycistiStatiky();
    }

    // Loads (or reloads) the scene and runs its first frame.
    void Nacti() {
        tw.Load("Rada");
        tw.Step();
    }
    void Posunuto(int i) { eng::Prefs::SetInt("posunuto", i); }
    int Posunuto() const { return eng::Prefs::GetInt("posunuto", -99); }
    hra::EngineGarage& G() { return *hra::EngineGarage::instance; }
    Engine& E() { return *Engine::instance; }
    // The machine at row index i, by its name.
    hra::Litatko* Stroj(int i) {
        eng::GameObject* go = eng::GameObject::Find("Engine/Litatka/" + Jmeno(i));
        return go ? go->GetComponent<hra::Litatko>() : nullptr;
    }
    std::string Jmeno(int i) const { return std::string(Engine::JmenoModu(rada[std::size_t(i)])) + std::to_string(i); }
    // Long enough for the row to glide one step and the trigger to see the new machine.
    void Dojed() { tw.StepSeconds(3); }
    std::string Panel() {
        auto* z = hra::PanelManager::instance ? hra::PanelManager::instance->SoucasnyPanel() : nullptr;
        return z ? z->JmenoPanelu() : "";
    }
    std::string Zaparkovany() { return Engine::soucasneLitatko ? Engine::soucasneLitatko->gameObject().name() : ""; }
    bool RodicAktivni(hra::GUIZvetsujHodnotu* bar) { return bar->transform().parent()->gameObject().activeSelf(); }

    std::vector<Mode> rada{Mode::Explorer, Mode::Madness};
    // Runs on each machine as it is built, before the scene wakes.
    std::function<void(hra::Litatko&, int)> vybav = [](hra::Litatko&, int) {};
    test::TestWorld tw;

private:
    void Postav() {
        hra::PanelManager* pm = Panely();
        Engine* engine = Telo();
        engine->komponenty.instanceParent = &eng::GameObject::Create("Prostredi")->transform();
        Managery(engine, pm);
        Garaz(engine);
        Ukazatele(*engine->komponenty.garageManager);
        engine->UI.GUIDragVyberLitatka = eng::GameObject::Create("Swipe")->AddComponent<hra::GUIDrag>();
        Volant();
        Kamera();
        if (!hra::PollSystem::instance) eng::GameObject::Create("PollSystem")->AddComponent<hra::PollSystem>();
        if (!hra::LevelSystem::instance) eng::GameObject::Create("LevelSystem")->AddComponent<hra::LevelSystem>();
    }
    Engine* Telo() {
        eng::GameObject* telo = eng::GameObject::Create("Engine");
        telo->SetTag("Player");
        auto* rb = telo->AddComponent<eng::Rigidbody>();
        rb->SetUseGravity(false);
        auto* engine = telo->AddComponent<Engine>();
        engine->komponenty.rigidBody = rb;
        eng::GameObject* litatka = eng::GameObject::Create("Litatka", &telo->transform());
        engine->komponenty.litatkaParent = &litatka->transform();
        for (int i = 0; i < int(rada.size()); ++i) {
            hra::Litatko* l = enginetest::Stroj(Jmeno(i).c_str(), &litatka->transform(), 5.f * float(i), true);
            l->typ = rada[std::size_t(i)];
            vybav(*l, i);
        }
        return engine;
    }
    void Ukazatele(hra::EngineGarage& g) {
        eng::GameObject* ukazatele = eng::GameObject::Create("Ukazatele");
        for (eng::Ref<hra::GUIZvetsujHodnotu>* bar : {&g.zvetsujSpeed, &g.zvetsujHandling, &g.zvetsujStability,
                                                      &g.zvetsujCooling, &g.zvetsujTurbo}) {
            eng::GameObject* rodic = eng::GameObject::Create("Ukazatel", &ukazatele->transform());
            auto* z = eng::GameObject::Create("Bar", &rodic->transform())->AddComponent<hra::GUIZvetsujHodnotu>();
            z->cisloMaximum = 0;
            *bar = z;
        }
    }
};

}  // namespace enginetest
