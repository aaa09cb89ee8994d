#pragma once
// A world with what world generation reads: the run controller with its flying body, the parent
// of the segments and an EngineProstredi whose garage segment waits for the first frame.
// Segment templates of known lengths and looks over them are made on demand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Blok/Blok.h"
#include "_Skripty/_Engine/Blok/ProstrediVzhled.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "tests/support/test_world.h"

namespace test {

inline constexpr float kJednotka = hra::Engine::nasobicVelikost;

class ProstrediFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::GameObject* telo = eng::GameObject::Create("Engine");
        telo->SetTag("Player");
        engine = telo->AddComponent<hra::Engine>();
        rodic = &eng::GameObject::Create("Prostredi")->transform();
        engine->komponenty.instanceParent = rodic;
        garaz = Sablona("Garaz", 40);
        eng::GameObject* go = eng::GameObject::Create("EngineProstredi");
        prostredi = go->AddComponent<hra::EngineProstredi>();
        prostredi->garaz.prvni = &garaz->gameObject();
    }
    void TearDown() override { hra::VR_System::_vr = hra::VR_System::VR::Vypnuto; }

    // A segment template of the given length; `sloty` plain slots in a row along its length.
    hra::Blok* Sablona(const std::string& jmeno, float delka, int sloty = 0) {
        eng::GameObject* go = eng::GameObject::CreateAsset(jmeno);
        go->transform().SetLocalScale(eng::Vector3(kJednotka));
        auto* blok = go->AddComponent<hra::Blok>();
        blok->delka = delka;
        if (sloty > 0) {
            hra::Blok::BlokyTypy& skupina = blok->bloky.emplace_back();
            skupina.normalni.blok = {Kostka()};
            for (int i = 0; i < sloty; ++i) {
                eng::GameObject* slot = eng::GameObject::Create("Pozice", &go->transform());
                slot->transform().SetLocalPosition({0, float(i), 0});
                skupina.pozice.emplace_back(&slot->transform());
            }
        }
        return blok;
    }
    eng::GameObject* Kostka() {
        if (!kostka_) kostka_ = eng::GameObject::CreateAsset("Kostka");
        return kostka_;
    }

    hra::ProstrediVzhled* Vzhled(std::vector<hra::Blok*> sekvence, int startCyklovani = 0) {
        auto* v = eng::GameObject::Create("Vzhled")->AddComponent<hra::ProstrediVzhled>();
        v->startCyklovani = startCyklovani;
        for (hra::Blok* b : sekvence) v->prostredi.emplace_back(b);
        return v;
    }

    void Telo(float z) { engine->tr->SetPosition({0, 0, z}); }
    eng::Transform* Posledni() const { return prostredi->InstancovanyBlok(); }
    // The template a placed segment was copied from, by its name.
    static std::string Puvod(const eng::Transform* segment) {
        std::string n = segment ? segment->gameObject().name() : "";
        return n.substr(0, n.find("(Clone)"));
    }

    TestWorld tw;
    hra::Engine* engine = nullptr;
    eng::Transform* rodic = nullptr;
    hra::Blok* garaz = nullptr;
    hra::EngineProstredi* prostredi = nullptr;

private:
    eng::GameObject* kostka_ = nullptr;
};

}  // namespace test
