#pragma once
// The game's own scenes with the services of the first scene over a local headset platform:
// the rows of the modes' tables, this process's bests and runs played from the garage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Skripty/Externi/Herni Sluzby/SkoreManager.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "_Skripty/_Engine/Engine/EngineSkore.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/input/input_system.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "scenes/herni_sluzby.h"
#include "scenes/menu/menu.h"
#include "scenes/menu/panels.h"
#include "tests/_Skripty/Externi/Herni Sluzby/sluzby_fixture.h"
#include "tests/_Skripty/_Engine/Engine/engine_fixture.h"

namespace zebricektest {

using hra::Engine;
using hra::EngineKokpit;
using hra::EngineSkore;
using hra::SkoreManager;
using Mode = Engine::Mode;
using VR = hra::VR_System::VR;

struct Radek {
    std::string jmeno;
    std::string skore;
};

class Zebricek : public sluzbytest::Sluzby {
protected:
    Zebricek() {
        enginetest::VycistiStatiky();
        // The mode the game forces at every start.
        hra::VR_System::_vr = VR::OculusQuest;
        hra::ChovaniKamery::kameraKabina = false;
        eng::Prefs::SetFloat("Obtiznost", 1);
        tw.Register("Sluzby", scenes::BuildHerniSluzby);
        tw.Register("Menu", scenes::BuildMenu);
    }
    ~Zebricek() override {
        eng::ShutdownInput();
        enginetest::VycistiStatiky();
        hra::ChovaniKamery::kameraKabina = false;
    }

    // The services once, then the menu; the modes' rows have loaded.
    void Spust(const std::string& hrac = "PILOT") {
        Platforma(hrac);
        tw.Load("Sluzby");
        tw.Load("Menu");
        tw.StepSeconds(0.5);
    }
    // The mode's rows as the platform would have loaded them.
    static void NastavRadky(Mode mode, const std::vector<Radek>& radky) {
        SkoreManager::NejlepsiSkore& t = SkoreManager::instance->nejlepsiSkore[int(mode)];
        t.SetSeznamHracuNacten(false);
        for (const Radek& r : radky) t.SeznamHracu().emplace_back(r.jmeno, r.skore);
        t.SetSeznamHracuNacten(true);
    }
    static std::string Zebricek_(Mode mode) {
        Engine::mode = mode;
        EngineSkore::instance->VytvorTrizenySeznamSkore();
        std::string s;
        for (const auto& z : EngineSkore::instance->TrizenySeznamSkore()) s += z.jmeno + "=" + std::to_string(z.skore) + " ";
        return s;
    }
    // Parks the mode's machine and plays it from the garage; true once the run flies.
    bool Hraj(Mode mode) {
        eng::Button* arkady = scenes::MenuButton(std::string(scenes::panel::kMenu) + "/Arcade");
        eng::Button* play = scenes::MenuButton(std::string(scenes::panel::kGaraz) + "/Play");
        if (!arkady || !play) return false;
        arkady->Press();
        tw.Step();
        eng::GameObject* go = eng::GameObject::Find(std::string("Engine/Litatka/") + Engine::JmenoModu(mode));
        Engine::soucasneLitatko = go ? go->GetComponent<hra::Litatko>() : nullptr;
        Engine::mode = mode;
        play->Press();
        for (int i = 0; i < 5 * 90 && !Engine::instance->startHry; ++i) tw.Step();
        return Engine::instance->startHry;
    }
    // The body hangs where it is and nothing comes at it; the score is the test's.
    void Zastav() {
        hra::Litatko* l = Engine::soucasneLitatko.get();
        l->SetRychlostLetuZakladni(0);
        l->SetRychlostLetu(0);
        Engine::instance->komponenty.rigidBody->SetVelocity({0, 0, 0});
        for (eng::Collider* c : Engine::instance->gameObject().GetComponentsInChildren<eng::Collider>()) c->SetEnabled(false);
    }
};

}  // namespace zebricektest
