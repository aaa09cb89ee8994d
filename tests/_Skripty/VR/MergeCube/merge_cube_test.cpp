// The AR cube: the found and lost hooks with the once-per-installation find, the objects placed
// on the target, and in the game's own menu scene in the AR cube mode the pause panel shown
// while the cube is not seen during a run.
#include <gtest/gtest.h>

#include <cstdlib>

#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Tutorial/_OLD/TutorialManager.h"
#include "_Skripty/VR/MergeCube/MergeCubeManager.h"
#include "_Skripty/VR/MergeCube/MergeCubeNastaveni.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/physics/collider.h"
#include "engine/render/gl_backend.h"
#include "engine/render/quality.h"
#include "engine/render/render_server.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/xr/image_tracker.h"
#include "scenes/menu/naklon.h"
#include "scenes/menu/panels.h"
#include "tests/support/menu_run.h"
#include "tests/support/test_world.h"
#include "tests/support/offscreen_gl.h"

namespace {

using hra::MergeCubeManager;
using hra::VR_System;

class Kostka : public ::testing::Test {
protected:
    Kostka() {
        eng::Prefs::DeleteAll();
        VR_System::_vr = VR_System::VR::MergeCube;
    }
    ~Kostka() override {
        VR_System::_vr = VR_System::VR::Vypnuto;
    }
    MergeCubeManager* Manazer() {
        eng::GameObject* go = eng::GameObject::Create("MergeCubeManager");
        auto* m = go->AddComponent<MergeCubeManager>();
        cil = &eng::GameObject::Create("MultiTarget", &go->transform())->transform();
        MergeCubeManager::MultiTargetNastaveni::Instance = cil;
        eng::GameObject* sablona = eng::GameObject::CreateAsset("Znacka");
        m->nalezeniZtraceni.objekty = {sablona};
        m->metodaNalezeni.AddListener([this] { ++nalezeni; });
        m->metodaNalezeniJednou.AddListener([this] { ++jednou; });
        m->metodaZtraceni.AddListener([this] { ++ztraceni; });
        tw.Step();
        return m;
    }

    test::TestWorld tw;
    eng::Transform* cil = nullptr;
    int nalezeni = 0, jednou = 0, ztraceni = 0;
};

TEST_F(Kostka, TheFirstFindEverRunsItsHookOnceAndPlacedObjectsComeAndGo) {
    MergeCubeManager* m = Manazer();
    EXPECT_EQ(ztraceni, 1) << "start-up is a loss";
    const struct {
        bool tracking;
        int nalezeni, jednou, ztraceni;
        std::size_t naCili;
    } kroky[] = {
        {true, 1, 1, 1, 1},
        {true, 1, 1, 1, 1},  // reported twice: nothing doubles
        {false, 1, 1, 2, 0},
        {true, 2, 1, 2, 1},  // the first-find hook went with its first call
    };
    for (const auto& k : kroky) {
        m->IsTracking(k.tracking);
        tw.Step();
        EXPECT_EQ(nalezeni, k.nalezeni);
        EXPECT_EQ(jednou, k.jednou);
        EXPECT_EQ(ztraceni, k.ztraceni);
        EXPECT_EQ(cil->childCount(), int(k.naCili));
    }
    EXPECT_EQ(eng::Prefs::GetInt("MergeCube_nalezeniJednou"), 1);
}

TEST_F(Kostka, AfterTheFirstFindOfTheInstallationOnlyTheFoundHookRuns) {
    eng::Prefs::SetInt("MergeCube_nalezeniJednou", 1);
    MergeCubeManager* m = Manazer();
    m->IsTracking(true);
    EXPECT_EQ(nalezeni, 1);
    EXPECT_EQ(jednou, 0);
    EXPECT_EQ(m->metodaNalezeniJednou.listenerCount(), 0) << "removed in either case";
}

TEST_F(Kostka, TheSceneRestartWaitsTwoFrameEnds) {
    int nacteni = 0;
    tw.Register("Kostka", [&] {
        ++nacteni;
        eng::GameObject::Create("MergeCubeNastaveni")->AddComponent<hra::MergeCubeNastaveni>();
    });
    tw.Load("Kostka");
    ASSERT_EQ(nacteni, 1);
    hra::MergeCubeNastaveni::instance->ProvedZmenaPohledu();
    tw.Step();
    EXPECT_EQ(nacteni, 1) << "one frame end";
    tw.Step();
    EXPECT_EQ(nacteni, 2);
    hra::MergeCubeNastaveni::instance->ProvedSvetlo();
    hra::MergeCubeNastaveni::instance->ProvedSvetlo();
    EXPECT_TRUE(tw.log().Contains("MCN: Svetlo pusteno"));
    EXPECT_TRUE(tw.log().Contains("MCN: Svetlo vypnuto"));
}

// The game's menu in the AR cube mode: a run shows the lost panel until the tracker sees the cube.
class KostkaVMenu : public Kostka {
protected:
    void SetUp() override {
        hra::Engine::playAgainArcade = false;
        ASSERT_TRUE(test::StartRunInMenu(tw));
        // The cube stands where the scene put it: the body follows it through the hangar, so
        // it touches nothing while these tests look at the panels.
        for (eng::Collider* c : hra::Engine::instance->gameObject().GetComponentsInChildren<eng::Collider>()) c->SetEnabled(false);
        m = MergeCubeManager::instance;
        ASSERT_NE(m, nullptr);
    }
    std::string Panel() { return hra::PanelManager::instance->SoucasnyPanel()->JmenoPanelu(); }
    void Vidim(bool stav) {
        eng::xr::ImageTracker::SetTracking(stav);
        tw.Step(3);
    }
    void Stiskni(const std::string& cesta) {
        eng::Button* b = scenes::MenuButton(cesta);
        ASSERT_NE(b, nullptr) << cesta;
        b->Press();
        tw.Step(3);
    }

    MergeCubeManager* m = nullptr;
};

TEST_F(KostkaVMenu, ALostCubePausesTheRunAndAFoundOneResumesIt) {
    tw.Step(2);
    EXPECT_EQ(Panel(), scenes::kPauzaMergeCube);
    EXPECT_TRUE(hra::PanelManager::instance->NajdiPanelPodleJmena(scenes::kPauzaMergeCube)->activeSelf())
        << "shown at the run's start, not only current";
    EXPECT_TRUE(m->ztracenoPanel);
    EXPECT_EQ(eng::Time::timeScale(), 0) << "the lost panel pauses";
    Vidim(true);
    EXPECT_EQ(Panel(), scenes::panel::kIngame);
    EXPECT_TRUE(m->Nalezeno());
    EXPECT_EQ(m->nalezeniZtraceni.Vytvorene().size(), 1u) << "the found marker on the target";
    Vidim(false);
    EXPECT_EQ(Panel(), scenes::kPauzaMergeCube);
    EXPECT_TRUE(m->nalezeniZtraceni.Vytvorene().empty());
}

// Left set by a pause over the lost panel, the lost flag would keep the lost panel from ever
// showing again.
TEST_F(KostkaVMenu, AfterAPauseALostCubeShowsTheLostPanelAgain) {
    tw.Step(2);
    ASSERT_EQ(Panel(), scenes::kPauzaMergeCube);
    hra::PanelManager::instance->ZobrazPanel(scenes::panel::kPauza);
    tw.Step(3);
    EXPECT_EQ(Panel(), scenes::panel::kPauza);
    EXPECT_FALSE(m->ztracenoPanel);
    Stiskni(std::string(scenes::panel::kPauza) + "/Resume");
    tw.StepSeconds(4);
    EXPECT_EQ(Panel(), scenes::kPauzaMergeCube);

    Vidim(true);
    Stiskni(std::string(scenes::panel::kIngame) + "/Pause");
    Vidim(false);
    EXPECT_EQ(Panel(), scenes::panel::kPauza) << "the pause stops the lost-panel test";
}

// The older tutorial manager in the scene holds the lost panel back until its tutorial is left,
// or until it goes with its object.
TEST_F(KostkaVMenu, TheLostPanelWaitsUntilTheTutorialIsLeft) {
    const struct {
        const char* jak;
        void (*konec)(hra::TutorialManager&);
    } pripady[] = {
        {"left", [](hra::TutorialManager& t) { t.OpustTutorial(); }},
        {"destroyed", [](hra::TutorialManager& t) { eng::Destroy(&t.gameObject()); }},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.jak);
        Vidim(true);
        Stiskni(std::string(scenes::panel::kIngame) + "/Pause");
        auto* tutorial = eng::GameObject::Create("Stary tutorial")->AddComponent<hra::TutorialManager>();
        tw.Step();
        ASSERT_FALSE(tutorial->TutorialOpusten());
        Vidim(false);
        hra::PanelManager::instance->ZobrazPanel(scenes::panel::kIngame);
        tw.Step(5);
        EXPECT_EQ(Panel(), scenes::panel::kIngame) << "the tutorial is still up";
        c.konec(*tutorial);
        tw.Step(3);
        EXPECT_EQ(Panel(), scenes::kPauzaMergeCube);
        if (eng::GameObject* zbytek = eng::GameObject::Find("Stary tutorial")) eng::Destroy(zbytek);
        tw.Step();
    }
}


// The run in the AR cube mode drawn by the GL backend under SDL's offscreen driver: while the cube
// is lost the lost panel's message stands over the darkened, paused run; found, the run is back.
class KostkaObraz : public KostkaVMenu {
protected:
    KostkaObraz() {
        test::UseOffscreenGl();
    }
    std::shared_ptr<eng::Texture2D> Snimek(const char* jmeno) {
        std::string soubor = tw.dataDir().File(jmeno);
        if (!eng::RequestScreenshot(soubor)) return nullptr;
        tw.Step();
        if (const char* kopie = std::getenv("LITATKO_TEST_SHOT")) std::system(("cp " + soubor + " " + kopie + "-" + jmeno).c_str());
        return eng::Texture2D::FromFile(soubor);
    }
    // The panel's yellow title in the band across the top of the window (rows from the bottom).
    static int Titulek(const eng::Texture2D& obraz) {
        int n = 0;
        for (int y = obraz.height() - 115; y < obraz.height() - 35; ++y)
            for (int x = 0; x < obraz.width(); ++x) {
                eng::Color c = obraz.GetPixel(x, y);
                n += c.r > 0.7f && c.g > 0.55f && c.b < 0.4f;
            }
        return n;
    }
    static double Jas(const eng::Texture2D& obraz) {
        double soucet = 0;
        for (int y = 0; y < obraz.height(); y += 4)
            for (int x = 0; x < obraz.width(); x += 4) {
                eng::Color c = obraz.GetPixel(x, y);
                soucet += c.r + c.g + c.b;
            }
        return soucet / ((obraz.height() / 4) * (obraz.width() / 4));
    }
};

TEST_F(KostkaObraz, TheLostPanelShowsItsMessageUntilTheCubeIsSeen) {
    auto backend = eng::CreateGlBackend({});
    ASSERT_TRUE(backend) << "no GL backend under SDL's offscreen driver (EGL with Mesa)";
    eng::RenderServer::Get().UseBackend(std::move(backend));
    tw.Step(2);
    ASSERT_EQ(Panel(), scenes::kPauzaMergeCube);
    auto ztracena = Snimek("ztracena.png");
    ASSERT_TRUE(ztracena);
    Vidim(true);
    ASSERT_EQ(Panel(), scenes::panel::kIngame);
    auto nalezena = Snimek("nalezena.png");
    ASSERT_TRUE(nalezena);

    EXPECT_GT(Titulek(*ztracena), 2000) << "SHOW THE CUBE TO THE CAMERA";
    EXPECT_LT(Titulek(*nalezena), Titulek(*ztracena) / 10);
    EXPECT_LT(Jas(*ztracena), Jas(*nalezena) * 0.5) << "the panel's backdrop over the run";
}

}  // namespace
