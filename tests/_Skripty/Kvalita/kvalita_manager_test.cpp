// The scene's quality manager, quality objects and materials applying a graphics step.
#include <gtest/gtest.h>

#include "_Skripty/Kvalita/KvalitaManager.h"
#include "_Skripty/Kvalita/KvalitaObjekt.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/meshes.h"
#include "engine/render/render_settings.h"
#include "tests/_Skripty/Kvalita/kvalita_fixture.h"

namespace {

using hra::KvalitaManager;
using hra::KvalitaSystem;
using Stupne = KvalitaManager::Stupne;
using Typ = Stupne::Efekty::TypGrafiky;
using AA = Stupne::AntialiasingOverride;

// Applies graphics steps to a small scene built in code and checks what they switch. The fixture
// prepares an initialised holder, a main camera and a manager with six nearly empty records; a
// test fills in the records it needs and calls NastavGrafiku. Quality objects and materials take
// another path: the step is set on the holder and their own Proved reads it. The holder has to be
// ready before the manager is used, and one test checks what happens when it is not.
class KvalitaScena : public ::testing::Test {
protected:
    KvalitaScena() {
        kvalita = tw.Holder([](KvalitaSystem& k) { k.defaultniGrafika = test::SestRadku(); });
        // Called directly instead of waiting for a first frame, so the tests can apply steps
        // without stepping the world.
        kvalita->Init();
        eng::GameObject* kamera = eng::GameObject::Create("Main Camera");
        kamera->SetTag("MainCamera");
        camera = kamera->AddComponent<eng::Camera>();
        manager = eng::GameObject::Create("KvalitaManager")->AddComponent<KvalitaManager>();
        // Keeps this manager from applying a step by itself, so changes come from the calls a test
        // makes.
        manager->autoProved = false;
        // Record i carries step i and the name "Si", which shows up in the log. It asks for no
        // anti-aliasing override, no fog change, no profile and no effects.
        for (int i = 0; i < 6; ++i) manager->stupne.push_back({"S" + std::to_string(i), i, AA::Vypnuto, false, nullptr, {}});
    }
    // A component to switch on and off.
    eng::Light* Efekt(const char* jmeno) {
        auto* l = eng::GameObject::Create(jmeno)->AddComponent<eng::Light>();
        // Starts switched off, so a light found on later was switched on by the manager.
        l->SetEnabled(false);
        return l;
    }

    test::KvalitaWorld tw;
    KvalitaSystem* kvalita = nullptr;
    eng::Camera* camera = nullptr;
    KvalitaManager* manager = nullptr;
};

TEST_F(KvalitaScena, EffectsByGraphicsVersion) {
    eng::Light* es3a = Efekt("ES3 a");
    eng::Light* es3b = Efekt("ES3 b");
    eng::Light* desktop = Efekt("Desktop");
    eng::Light* zakladni = Efekt("Zakladni");
    eng::Light* jinde = Efekt("Jiny stupen");
    // Starts on, unlike the others, so that applying step 3 has something from step 1 to switch
    // off.
    jinde->SetEnabled(true);
    manager->stupne[1].efekty = {{Typ::Zakladni, {jinde}}};
    // The two OpenGLES3 entries are kept apart by a Desktop one, so a search that stopped at the
    // first match would miss es3b.
    manager->stupne[3].efekty = {{Typ::OpenGLES3, {es3a}}, {Typ::Desktop, {desktop}},
                                 {Typ::OpenGLES3, {es3b}}, {Typ::Zakladni, {zakladni}}};
    const struct {
        const char* verze;
        bool es3, zakladni;
    } cases[] = {{"OpenGL ES 3.2 Mesa", true, false}, {"4.6 (Core Profile) Mesa 22", false, true},
                 {"OpenGL ES 2.0", false, true}};
    // The lights are shared by the cases, so the second case also proves that the ES3 effects of
    // the first are switched off again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verze);
        eng::Graphics::OverrideDeviceVersion(c.verze);
        manager->NastavGrafiku(3);
        EXPECT_EQ(es3a->enabled(), c.es3);
        EXPECT_EQ(es3b->enabled(), c.es3) << "every matching entry";
        EXPECT_EQ(zakladni->enabled(), c.zakladni) << "the basic one only when none matched";
        EXPECT_FALSE(desktop->enabled()) << "never a desktop";
        EXPECT_FALSE(jinde->enabled()) << "another step's effects are switched off";
    }
    EXPECT_TRUE(tw.log().Contains("KvalitaManager: Zapinam Light"));
    EXPECT_TRUE(tw.log().Contains("KvalitaManager: Pouzivam zakladni efekty"));
    // Entry 3 is the basic one. The last case left "OpenGL ES 2.0" in force, so the basic effects
    // are chosen and the null among them is reached.
    manager->stupne[3].efekty[3].aktivniEfekty.push_back(nullptr);
    manager->NastavGrafiku(3);
    EXPECT_TRUE(tw.log().Contains("KM: Efekt je null!"));
}

TEST_F(KvalitaScena, FogOffAndOnAgainBringsTheScenesFogBack) {
    eng::RenderSettings::SetFog(true);
    manager->stupne[0].fogDeaktivni = true;
    // Step 0 comes twice, so the fog has to be remembered and brought back more than once.
    for (int stupen : {0, 2, 0, 3}) {
        manager->NastavGrafiku(stupen);
        EXPECT_EQ(eng::RenderSettings::fog(), stupen != 0) << stupen;
    }
    // A scene load while the fog is off keeps the remembered switch.
    manager->NastavGrafiku(0);
    tw.Register("Dalsi", [] {});
    tw.Load("Dalsi", eng::LoadSceneMode::Additive);
    // Had the load made the manager remember the fog as it was then, off, step 4 would leave it
    // off.
    manager->NastavGrafiku(4);
    EXPECT_TRUE(eng::RenderSettings::fog());
}

TEST_F(KvalitaScena, StepsAreClampedToTheHolderAndTheRecords) {
    KvalitaSystem::_ozmoQualitySettings = false;
    manager->NastavGrafiku(9);
    EXPECT_EQ(kvalita->StupenGrafiky(), 9) << "the holder takes what it is given";
    // Level 2 is what KvalitaWorld sets at its start, so 2 here means untouched.
    EXPECT_EQ(eng::QualitySettings::GetQualityLevel(), 2) << "without the switch the level stays";
    KvalitaSystem::_ozmoQualitySettings = true;
    manager->NastavGrafiku(9);
    EXPECT_EQ(eng::QualitySettings::GetQualityLevel(), 5) << "limited to the highest step";
    // Step 4 is within the holder's 0..5 but has no record now. The manager falls back to the last
    // one, index 2, and the level drops from 5 to 2.
    manager->stupne.resize(3);
    tw.log().Clear();
    manager->NastavGrafiku(4);
    EXPECT_EQ(eng::QualitySettings::GetQualityLevel(), 2) << "the last record";
    EXPECT_TRUE(tw.log().Contains("stupen 4 nema zaznam (0..2)"));
}

TEST_F(KvalitaScena, AntiAliasingOverrideUnlessManual) {
    manager->stupne[4].antialiasingOverride = AA::x8;
    manager->stupne[1].antialiasingOverride = AA::x0;
    // Expected values run 2, then 8, then 0, then 0 again: x0 is an override that sets zero, while
    // Vypnuto leaves the current value alone.
    eng::QualitySettings::SetAntiAliasing(2);
    manager->NastavGrafiku(4);
    EXPECT_EQ(eng::QualitySettings::antiAliasing(), 8);
    EXPECT_TRUE(tw.log().Contains("KVALITA: AA 8"));
    manager->NastavGrafiku(1);
    EXPECT_EQ(eng::QualitySettings::antiAliasing(), 0);
    manager->NastavGrafiku(2);
    EXPECT_EQ(eng::QualitySettings::antiAliasing(), 0) << "Vypnuto changes nothing";
    kvalita->antialiasing.aktivni = true;
    // The same step gave 8 above; with manual anti-aliasing active its x8 override is ignored.
    manager->NastavGrafiku(4);
    EXPECT_EQ(eng::QualitySettings::antiAliasing(), 0) << "the manual level rules";
}

TEST_F(KvalitaScena, ProfileOnTheMainCameraVolume) {
    auto profil = std::make_shared<eng::PostProcessProfile>();
    manager->stupne[5].profil = profil;
    // Makes sure that the volume found later was added by the manager.
    ASSERT_FALSE(camera->GetComponent<eng::PostProcessVolume>());
    manager->NastavGrafiku(5);
    auto* volume = camera->GetComponent<eng::PostProcessVolume>();
    ASSERT_TRUE(volume) << "a camera without a volume gets one";
    EXPECT_TRUE(volume->enabled());
    EXPECT_EQ(volume->profile, profil);
    manager->NastavGrafiku(2);
    // Step 2 has no profile, so the volume is switched off but stays on the camera.
    EXPECT_FALSE(volume->enabled());
}

TEST_F(KvalitaScena, AppliesOnItsFirstFrameOnlyAfterTheHolder) {
    eng::GameObject* go = eng::GameObject::Create("Dalsi manager");
    // Kept inactive until its records are copied in and the holder is marked as not ready.
    go->SetActive(false);
    auto* m = go->AddComponent<KvalitaManager>();
    m->stupne = manager->stupne;
    KvalitaSystem::_init = false;
    go->SetActive(true);
    // The first frame passes while the holder is not ready, so the manager has to wait for a later
    // chance.
    tw.Step();
    EXPECT_FALSE(m->Init());
    KvalitaSystem::_init = true;
    kvalita->SetStupenGrafiky(3);
    tw.Register("Dalsi", [] {});
    // The additive load keeps the present objects alive and raises the scene-loaded event that the
    // waiting manager listens to.
    tw.Load("Dalsi", eng::LoadSceneMode::Additive);
    EXPECT_TRUE(m->Init()) << "its scene-loaded handler applies it";
    EXPECT_TRUE(tw.log().Contains("KvalitaManager: Stupen [S3]"));
}

TEST_F(KvalitaScena, QualityObjectsByStep) {
    const struct {
        int min;
        bool umozni;
        hra::KvalitaOmezeni omezeni;
        bool pri0, pri3, pak0, pak5;  // shown at step 0, 3, back at 0, then 5
    } cases[] = {
        {2, true, hra::KvalitaOmezeni::Vypnuto, false, true, false, true},
        {2, false, hra::KvalitaOmezeni::Vypnuto, false, false, false, false},
        {0, true, hra::KvalitaOmezeni::Desktop, false, false, false, false},
        {0, true, hra::KvalitaOmezeni::Mobil, true, true, true, true},
    };
    // Going back to 0 after 3 checks that showing can be undone. With a minimum of 2 the object is
    // hidden, shown, hidden and shown; with umozni false or the Desktop limit it stays hidden
    // throughout.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << c.umozni << int(c.omezeni));
        eng::GameObject* o = eng::GameObject::Create("Dekorace");
        eng::GameObject* nahrada = eng::GameObject::Create("Nahrada");
        auto* q = eng::GameObject::Create("Kvalita")->AddComponent<hra::KvalitaObjekt_V2>();
        q->nastaveni = {c.omezeni, c.min, c.umozni};
        // The second object is the replacement, expected to be visible exactly when the first is
        // not.
        q->komponenty = {o, nahrada};
        bool ocekavane[] = {c.pri0, c.pri3, c.pak0, c.pak5};
        int i = 0;
        for (int stupen : {0, 3, 0, 5}) {
            kvalita->SetStupenGrafiky(stupen);
            q->Proved();
            EXPECT_EQ(o->activeSelf(), ocekavane[i]) << stupen;
            // The index moves on here, after both checks have used the same entry.
            EXPECT_EQ(nahrada->activeSelf(), !ocekavane[i++]) << stupen;
        }
    }
    // The older twin, with its own object as the default.
    eng::GameObject* vlastni = eng::GameObject::Create("Vlastni");
    auto* starsi = vlastni->AddComponent<hra::KvalitaObjekt>();
    // The holder is set to step 1, below this minimum of 4, so the component hides the object it
    // sits on.
    starsi->minimalniStupenGrafiky = 4;
    kvalita->SetStupenGrafiky(1);
    starsi->Proved();
    EXPECT_FALSE(vlastni->activeSelf());
}

TEST_F(KvalitaScena, MaterialBelowAStep) {
    auto puvodni = std::make_shared<eng::Material>();
    auto levny = std::make_shared<eng::Material>(eng::ShaderKind::Unlit);
    eng::GameObject* go = eng::GameObject::Create("Blok");
    go->AddComponent<eng::MeshFilter>(eng::Meshes::Box(eng::Vector3(1)));
    auto* r = go->AddComponent<eng::MeshRenderer>(puvodni);
    auto* m = go->AddComponent<hra::KvalitaMaterial>();
    m->meshRenderer = r;
    m->stupenGrafiky = 2;
    m->novyMaterial = levny;
    // The comparison is strict: 0 and 1 get the new material, 2 and 5 the original. The last 1
    // checks that the swap still works after the original was put back.
    for (int stupen : {0, 1, 2, 5, 1}) {
        kvalita->SetStupenGrafiky(stupen);
        m->Proved();
        EXPECT_EQ(r->sharedMaterial(), stupen < 2 ? levny : puvodni) << stupen;
    }
    m->typPorovnani = hra::KvalitaMaterial::TypPorovnani::vyssi;
    // Now strictly above: 2 restores the original left swapped by the previous loop, and 3 gives
    // the new material.
    for (int stupen : {2, 3}) {
        kvalita->SetStupenGrafiky(stupen);
        m->Proved();
        EXPECT_EQ(r->sharedMaterial(), stupen > 2 ? levny : puvodni) << stupen;
    }
}

}  // namespace
