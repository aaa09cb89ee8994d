// Five minutes of a run in the game's own menu scene: the real run controller flies the body
// (its colliders off, so nothing stops it), a pilot keeps it inside the corridor, world shifts
// bring it back to the origin and destructible blocks ahead are shot to pieces now and then. The
// number of live segments, objects, routines and pooled objects must stay bounded, and nothing may
// grow after the first minute: segments, blocks and broken pieces come from warm pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Blok/BlokZnicitelny.h"
#include "engine/ui/button.h"
#include "scenes/menu/menu.h"
#include "scenes/menu/panels.h"
#include "tests/_Skripty/_Engine/Blok/beh_fixture.h"

namespace {

struct Vzorek {
    int objekty, segmenty, rutiny, pollObjekty;
};

Vzorek Zmer(eng::World& w) {
    Vzorek v{};
    v.objekty = w.objectCount();
    v.segmenty = hra::EngineProstredi::instance->PocetSegmentu();
    v.rutiny = w.scheduler().count();
    v.pollObjekty = int(hra::PollSystem::instance->SeznamPollObjektu().size());
    return v;
}

Vzorek Nejvic(const std::vector<Vzorek>& vzorky, std::size_t od, std::size_t po) {
    Vzorek m{};
    for (std::size_t i = od; i < po && i < vzorky.size(); ++i) {
        m.objekty = std::max(m.objekty, vzorky[i].objekty);
        m.segmenty = std::max(m.segmenty, vzorky[i].segmenty);
        m.rutiny = std::max(m.rutiny, vzorky[i].rutiny);
        m.pollObjekty = std::max(m.pollObjekty, vzorky[i].pollObjekty);
    }
    return m;
}

// Shoots the nearest whole destructible block ahead to pieces, as the guns would.
bool Rozstrel(const hra::Engine& engine, const eng::Collision& strela) {
    float z = engine.tr->position().z;
    hra::BlokZnicitelny* cil = nullptr;
    for (hra::BlokZnicitelny* b : eng::FindObjectsOfType<hra::BlokZnicitelny>()) {
        float dz = b->transform().position().z - z;
        if (!b->znicen && dz > 10 && (!cil || dz < cil->transform().position().z - z)) cil = b;
    }
    if (!cil) return false;
    for (int i = 0; i < 10; ++i) cil->OnCollisionEnter(strela);
    return true;
}

// The game's own menu scene: the garage's Play starts an Explorer run; once it flies, the body
// and its machine become ghosts and the pilot keeps them inside the corridor.
test::Pilot* SpustHruVMenu(test::TestWorld& tw) {
    tw.Register("Menu", scenes::BuildMenu);
    tw.Load("Menu");
    tw.StepSeconds(0.5);
    eng::Button* arkady = scenes::MenuButton(std::string(scenes::panel::kMenu) + "/Arcade");
    eng::Button* play = scenes::MenuButton(std::string(scenes::panel::kGaraz) + "/Play");
    if (!arkady || !play || !hra::Engine::instance) return nullptr;
    arkady->Press();
    tw.Step();
    play->Press();
    for (int i = 0; i < 10 * 90 && !hra::Engine::instance->startHry; ++i) tw.Step();
    if (!hra::Engine::instance->startHry) return nullptr;
    eng::GameObject& telo = hra::Engine::instance->gameObject();
    for (eng::Collider* c : telo.GetComponentsInChildren<eng::Collider>()) c->SetEnabled(false);
    auto* pilot = telo.AddComponent<test::Pilot>();
    pilot->telo = &telo.transform();
    return pilot;
}

TEST(ProstrediBeh, FiveMinutesOfARunInTheMenuSceneKeepEverythingBounded) {
    test::TestWorld tw(7);
    ASSERT_TRUE(SpustHruVMenu(tw)) << "an Explorer run from the garage's Play";
    hra::Engine& engine = *hra::Engine::instance;
    eng::GameObject::Create("Kvalita")->AddComponent<hra::KvalitaSystem>()->SetStupenGrafiky(3);
    eng::GameObject* strela = eng::GameObject::Create("Strela");
    strela->SetTag("Strela");
    eng::Collision zasah;
    zasah.gameObject = strela;
    int rozstrelenych = 0;

    std::vector<Vzorek> vzorky;  // one a second
    float nejdal = 0;
    int posunu = 0;
    float predchoziZ = engine.tr->position().z;
    for (int s = 0; s < 300; ++s) {
        // Frames of a 30 Hz display keep the five minutes quick; the physics still steps at its own rate.
        for (int f = 0; f < 30; ++f) {
            tw.Step(1, 1.0 / 30);
            float z = engine.tr->position().z;
            nejdal = std::max(nejdal, z);
            posunu += z < predchoziZ - 500;
            predchoziZ = z;
        }
        if (s % 2 == 0) rozstrelenych += Rozstrel(engine, zasah);
        vzorky.push_back(Zmer(tw.world()));
        ASSERT_LE(vzorky.back().segmenty, 6) << "at second " << s;
        ASSERT_TRUE(engine.startHry && !engine.konecHry) << "the run goes on at second " << s;
    }
    Vzorek prvni = Nejvic(vzorky, 0, 60), dalsi = Nejvic(vzorky, 60, 300);
    std::printf("first minute: %d objects, %d segments, %d routines, %d pooled; later: %d, %d, %d, %d\n", prvni.objekty,
                prvni.segmenty, prvni.rutiny, prvni.pollObjekty, dalsi.objekty, dalsi.segmenty, dalsi.rutiny,
                dalsi.pollObjekty);
    EXPECT_GE(rozstrelenych, 60) << "blocks broken on the way, their pieces and explosions included";
    EXPECT_GE(posunu, 10) << "the world shift brought the body back again and again";
    EXPECT_LE(nejdal, 1000 + 2) << "never far from the origin";
    EXPECT_GE(engine.skore, 300 * 45) << "about 49.5 units a second, banked across the shifts";
    EXPECT_LE(dalsi.objekty, prvni.objekty) << "objects after the first minute";
    EXPECT_LE(dalsi.rutiny, prvni.rutiny) << "routines";
    EXPECT_LE(dalsi.pollObjekty, prvni.pollObjekty) << "pooled objects";
    EXPECT_LE(prvni.objekty, 5000) << "a few segments of blocks";
    EXPECT_GE(Nejvic(vzorky, 0, 300).segmenty, 3) << "the corridor really was there";
    eng::Transform* posledni = hra::EngineProstredi::instance->InstancovanyBlok();
    ASSERT_TRUE(posledni);
    EXPECT_GE(posledni->position().z - engine.tr->position().z,
              hra::EngineProstredi::predstih * hra::Engine::nasobicVelikost)
        << "ahead of the body";
}

}  // namespace
