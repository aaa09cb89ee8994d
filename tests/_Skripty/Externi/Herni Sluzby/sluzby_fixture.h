#pragma once
// The game-service managers on their own, over a local headset platform with leaderboards in
// memory: the tables, the signed-in standing and the platform bridge, with a fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "_Skripty/Externi/Herni Sluzby/HerniSluzbyManager.h"
#include "_Skripty/Externi/Herni Sluzby/SkoreManager.h"
#include "_Skripty/VR/Oculus/OculusManager.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/EngineEvent.h"
#include "_Skripty/_Engine/Engine/EngineSkore.h"
#include "engine/platform/application.h"
#include "engine/platform/headset_platform.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "tests/support/test_world.h"

namespace sluzbytest {

using hra::HerniSluzbyManager;
using hra::OculusManager;
using hra::SkoreManager;
using Tabulka = SkoreManager::NejlepsiSkore;
using Mista = Tabulka::PocetDesetinnychMist;
using VR = hra::VR_System::VR;

// A platform user name that signs nobody in.
inline constexpr const char* kNikdo = "(nobody)";

inline Tabulka Deska(std::string id, std::string klic, Mista mista = Mista::Zadne, int maximum = 0) {
    Tabulka t;
    t.popisTabulky = id;
    t.idOculus = id;
    t.encryptedZapametSkore = std::move(klic);
    t.pocetDesetinnychMist = mista;
    t.maximalniSkore = maximum;
    return t;
}

class Sluzby : public ::testing::Test {
protected:
    Sluzby() {
        hra::VR_System::_vr = VR::OculusQuest;
        HerniSluzbyManager::prihlasen = false;
        hra::EngineSkore::skoreSpusteni.clear();
        hra::EngineEvent::prvniSkokDoEventu = false;
        eng::Application::SetFocused(true);
        eng::ProtectedPrefs::UseProcessKey();
    }
    ~Sluzby() override {
        HerniSluzbyManager::prihlasen = false;
        hra::VR_System::_vr = VR::Vypnuto;
        eng::Application::SetFocused(true);
    }

    // The platform answers from the next frame on; "PILOT" is signed in there.
    eng::LocalHeadsetPlatform& Platforma(std::string user = "PILOT") {
        eng::LocalPlatformOptions o;
        o.signedIn = user != kNikdo;
        o.userName = std::move(user);
        auto p = std::make_unique<eng::LocalHeadsetPlatform>(std::move(o));
        platforma = p.get();
        eng::HeadsetPlatform::Install(std::move(p));
        return *platforma;
    }

    // The managers as the first scene holds them; the tables are set before they wake.
    SkoreManager* Managery(std::vector<Tabulka> tabulky, std::vector<SkoreManager::MazaniNastaveni> mazani = {},
                           bool bridge = true) {
        if (!platforma && !vlastniPlatforma) Platforma();
        eng::GameObject* o = eng::GameObject::Create("SkoreManager");
        o->SetActive(false);
        auto* sm = o->AddComponent<SkoreManager>();
        sm->nejlepsiSkore = std::move(tabulky);
        sm->mazani = std::move(mazani);
        o->SetActive(true);
        eng::GameObject::Create("HerniSluzbyManager")->AddComponent<HerniSluzbyManager>();
        if (bridge) eng::GameObject::Create("OculusManager")->AddComponent<OculusManager>();
        return sm;
    }

    std::string Radky(const std::string& board) {
        std::vector<eng::LeaderboardEntry> out;
        platforma->leaderboards().Read(board, 20, eng::LeaderboardFilter::None, eng::LeaderboardStart::Top, "", out);
        std::string s;
        for (const auto& e : out) s += e.user.oculusID + "=" + std::to_string(e.score) + " ";
        return s;
    }

    test::TestWorld tw;
    eng::LocalHeadsetPlatform* platforma = nullptr;
    bool vlastniPlatforma = false;  // the test installed a platform of its own
};

}  // namespace sluzbytest
