#pragma once
// Runs in the game's own menu scene: the machine of a mode is parked and played from the
// garage's Play, and tests take the enemies, traps, shells and cannons from the scene's pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Delo/Delo.h"
#include "_Skripty/_Engine/Enemy/Enemy.h"
#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/_Engine/Enemy/EnemyVytvorBocniho.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "_Skripty/_Engine/Engine/EnginePast.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "scenes/menu/menu.h"
#include "scenes/menu/panels.h"
#include "tests/_Skripty/_Engine/Engine/engine_fixture.h"
#include "tests/support/test_world.h"

namespace menubeh {

using hra::Engine;
using Mode = Engine::Mode;
using Past = hra::EnginePast::Typ;

inline constexpr float u = Engine::nasobicVelikost;

class MenuBeh : public ::testing::Test {
protected:
    MenuBeh() {
        enginetest::VycistiStatiky();
        hra::ChovaniKamery::kameraKabina = false;
        // Full difficulty, as the first start seeds it: the runs count and show their bonus texts.
        eng::Prefs::SetFloat("Obtiznost", 1);
        tw.Register("Menu", scenes::BuildMenu);
    }
    ~MenuBeh() override {
        eng::ShutdownInput();
        enginetest::VycistiStatiky();
    }

    // Loads the menu; `nastav` runs once the scene is awake, before Play.
    void Nacti() {
        tw.Load("Menu");
        tw.StepSeconds(0.5);
    }
    // Parks the machine of the mode and plays it from the garage; true once the run flies.
    bool Hraj(Mode mode) {
        if (!Engine::instance) Nacti();
        eng::Button* arkady = scenes::MenuButton(std::string(scenes::panel::kMenu) + "/Arcade");
        eng::Button* play = scenes::MenuButton(std::string(scenes::panel::kGaraz) + "/Play");
        if (!arkady || !play) return false;
        arkady->Press();
        tw.Step();
        Engine::soucasneLitatko = Stroj(mode);
        Engine::mode = mode;
        play->Press();
        for (int i = 0; i < 5 * 90 && !E().startHry; ++i) tw.Step();
        return E().startHry;
    }
    static hra::Litatko* Stroj(Mode mode) {
        eng::GameObject* go = eng::GameObject::Find(std::string("Engine/Litatka/") + Engine::JmenoModu(mode));
        return go ? go->GetComponent<hra::Litatko>() : nullptr;
    }
    // Nothing spawns by itself any more and the body hangs where it is.
    void Ticho() {
        hra::EnemyVytvor::instance->VytvarejEnemyKonec();
        for (auto* b : eng::FindObjectsOfType<hra::EnemyVytvorBocniho>()) b->StopAllRoutines();
        Zastav();
    }
    void Zastav() {
        hra::Litatko* l = Engine::soucasneLitatko.get();
        l->SetRychlostLetuZakladni(0);
        l->SetRychlostLetu(0);
        E().komponenty.rigidBody->SetVelocity({0, 0, 0});
    }
    // The body and its machine touch nothing: what comes at them does not end the run.
    void Duch() {
        for (eng::Collider* c : E().gameObject().GetComponentsInChildren<eng::Collider>()) c->SetEnabled(false);
    }
    // Everything the spawners lent goes back to its pool.
    void Uklid() {
        const hra::PollManager* pooly[] = {Vytvor().enemak.pollManager.predni.get(), Vytvor().enemak.pollManager.bocni.get(),
                                          Pasti().past.pollManager.get(), Pasti().sbirani.pollManager.get()};
        for (const auto& o : hra::PollSystem::instance->SeznamPollObjektu())
            if (o && !o->VPollu() && std::find(std::begin(pooly), std::end(pooly), o->pollManager()) != std::end(pooly))
                o->DoPollu();
        tw.Step();
    }
    // Counts the objects of a pool lent since the last call: newly lent ones, and ones returned
    // and lent again in between (their lending time moved on; a new object's first frame sets
    // its time from 0).
    struct Pujcovani {
        const hra::PollManager* pool;
        std::map<const hra::PollObjekt*, float> pujcene;
        int Nove() {
            std::map<const hra::PollObjekt*, float> ted;
            int n = 0;
            for (const auto& o : hra::PollSystem::instance->SeznamPollObjektu()) {
                if (!o || o->pollManager() != pool || o->VPollu()) continue;
                auto pred = pujcene.find(o.get());
                n += pred == pujcene.end() || (pred->second != 0 && pred->second != o->CasExistence());
                ted[o.get()] = o->CasExistence();
            }
            pujcene = std::move(ted);
            return n;
        }
    };
    Engine& E() { return *Engine::instance; }
    hra::EnemyVytvor& Vytvor() { return *hra::EnemyVytvor::instance; }
    hra::EnginePast& Pasti() { return *hra::EnginePast::instance; }
    eng::Vector3 PoziceStroje() { return Engine::soucasneLitatko->transform().position(); }

    // A template's copy from a scene pool at `kde`, as the spawners turn front objects.
    template <class T>
    T* Pujc(hra::PollManager* pool, eng::Vector3 kde, eng::Vector3 natoceni = {-90, 180, 0}) {
        eng::Transform* t = pool->InstantiatePoll(kde, eng::Euler(natoceni));
        return t ? t->GetComponent<T>() : nullptr;
    }
    hra::Enemy* Enemak(eng::Vector3 kde) { return Pujc<hra::Enemy>(Vytvor().enemak.pollManager.predni.get(), kde); }
    // A player's shot: a small kinematic trigger tagged "Strela".
    eng::GameObject* Strela(eng::Vector3 kde) {
        eng::GameObject* s = eng::GameObject::Create("Strela");
        s->SetTag("Strela");
        s->transform().SetPosition(kde);
        s->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
        auto* c = s->AddComponent<eng::SphereCollider>();
        c->SetRadius(0.3f);
        c->SetIsTrigger(true);
        return s;
    }
    // A block in the way: a static solid box.
    eng::GameObject* Prekazka(eng::Vector3 kde, eng::Vector3 velikost) {
        eng::GameObject* b = eng::GameObject::Create("Prekazka");
        b->transform().SetPosition(kde);
        b->AddComponent<eng::BoxCollider>()->SetSize(velikost);
        return b;
    }

    test::TestWorld tw{3};
};

}  // namespace menubeh
