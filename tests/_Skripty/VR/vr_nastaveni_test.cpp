// Per-scene VR activation: the cover, the rig made or re-used, the per-mode XR routine with
// its starts and recentres, the canvas layouts and the rig's follow; the non-VR path.
#include <string>

#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_DontDestroy.h"
#include "_Skripty/VR/VR_Nastaveni.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/xr/vendor_runtime.h"
#include "tests/_Skripty/VR/Ovladani/vr_fixture.h"

namespace vrtest {
namespace {

using Layout = hra::VR_Nastaveni::GUITransformaceTyp;

// Both scenes share one builder, so going from A to B is a scene change in which the static VR
// state and the kept rig carry over while the scene's own objects are built anew. Postav reads
// `uprav`, `vynut` and `rozlozeni` while it builds, so a test has to set them before it calls
// Nacti. The object pointers refer to the scene loaded last.
class Aktivace : public VRScena {
protected:
    Aktivace() {
        tw.Register("A", [this] { Postav(); });
        tw.Register("B", [this] { Postav(); });
    }
    // The TV flag is static, so without this reset the TV test would leave VR blocked for the
    // tests that run after it.
    ~Aktivace() override { hra::PlatformyManager::_tv = false; }

    // A scene with a camera, a canvas and the activation; `uprav` adjusts it before it wakes.
    void Postav() {
        kamera = eng::GameObject::Create("Kamera");
        kamera->AddComponent<eng::Camera>();
        canvas = eng::DefaultControls::CreateCanvas("Canvas");
        sledovany = eng::GameObject::Create("Sledovany");
        // A position away from the origin lets a rig that follows this object be told from one
        // that was merely reset to zero.
        sledovany->transform().SetPosition({1, 2, 3});
        nastaveni = scenes::BuildVRNastaveni();
        scenes::NastavVRScenu(*nastaveni, {canvas, nullptr, kamera, &sledovany->transform(), rozlozeni});
        // The forced recentre is set before `uprav` runs, so the callback has the last word on
        // each setting.
        nastaveni->vynutRecenter = vynut;
        if (uprav) uprav(*nastaveni);
    }
    void Nacti(const char* scena = "A") {
        tw.Load(scena);
    }
    // Counts matching lines over the whole log, which keeps growing between scenes, so callers
    // compare it with a number taken earlier.
    int XRRecentre() { return tw.log().Count("VR Nastaveni: Delam XR recenter"); }
    eng::GameObject* Cerna() const { return eng::GameObject::Find("KameraVRCerna"); }

    eng::GameObject* kamera = nullptr;
    eng::Canvas* canvas = nullptr;
    eng::GameObject* sledovany = nullptr;
    hra::VR_Nastaveni* nastaveni = nullptr;
    std::vector<Layout> rozlozeni;
    bool vynut = false;
    std::function<void(hra::VR_Nastaveni&)> uprav;
};

TEST_F(Aktivace, EachModeRunsItsXRRoutineOnceAProcessRecentresAndItsCoverComesOff) {
    // Each row gives the totals expected after two scenes. MergeCube, for example, logs one XR
    // recentre although no XR subsystem runs afterwards, and the Oculus modes recentre through the
    // vendor runtime instead.
    const struct {
        VR mode;
        bool xrBezi;        // XR started and running afterwards
        int xrRecentre;     // through the XR layer, first scene + second scene
        int vendor;         // through the vendor runtime
        bool oci;           // the eye cameras replace the headset camera
    } cases[] = {
        {VR::Vypnuto, false, 0, 0, false},        {VR::GoogleVRTlacitkove, true, 1, 0, false},
        {VR::GoogleVRBezTlacitek, true, 1, 0, false}, {VR::DaydreamVR, true, 1, 0, false},
        {VR::KvortaVRTlacitkove, false, 0, 0, true},  {VR::KvortaVRBezTlacitek, false, 0, 0, true},
        {VR::OculusRift, false, 0, 1, false},     {VR::OculusGo, false, 0, 1, false},
        {VR::OculusQuest, false, 0, 1, false},    {VR::PicoVR, false, 0, 0, false},
        {VR::MergeCube, false, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hra::VRNazev(c.mode));
        // A rig outlives its scene, so the one left by the previous mode has to go before this
        // mode can make its own. It is destroyed at once because the next load follows without a
        // frame in between.
        for (auto* k : eng::FindObjectsOfType<hra::VR_Kamera>()) eng::DestroyImmediate(&k->gameObject());
        eng::xr::Simulation sim;
        sim.headsetPresent = true;
        XR::Simulate(sim);
        hra::VR_System::_vr = c.mode;
        // Clearing the static flag makes each row behave like a fresh process; otherwise the first
        // mode to recentre would use up the turn of the later ones.
        hra::VR_System::recenterProbehl = false;
        const int xr0 = XRRecentre();
        const int vendor0 = eng::xr::VendorRuntime::recenterCount();
        Nacti();
        tw.Step();
        if (c.mode != VR::Vypnuto) {
            EXPECT_NE(Cerna(), nullptr) << "black until the routine ends";
            EXPECT_FALSE(canvas->enabled());
        }
        // Twelve frames let the routine finish: the cover is removed and the canvas is drawn
        // again.
        tw.Step(12);
        EXPECT_EQ(Cerna(), nullptr);
        EXPECT_TRUE(canvas->enabled());
        EXPECT_EQ(XR::subsystemsRunning(), c.xrBezi);
        if (c.xrBezi) {
            EXPECT_EQ(XR::inputSubsystems().front().recenterCount, 1) << "recentred once XR runs";
        }
        // The flag tells that the recentre step was passed, not that something was recentred:
        // PicoVR sets it with both counts at zero.
        EXPECT_EQ(hra::VR_System::recenterProbehl, c.mode != VR::Vypnuto);
        if (c.mode != VR::Vypnuto) {
            auto* rig = hra::VR_Kamera::instance;
            ASSERT_NE(rig, nullptr);
            // The headset camera and the eye cameras exclude each other, so exactly one of the two
            // is active in a VR mode.
            EXPECT_EQ(rig->kamera->gameObject().activeSelf(), !c.oci);
            EXPECT_EQ(rig->kvortaVR.leveOko->gameObject().activeSelf(), c.oci);
        }
        // The flag is deliberately not cleared here, so the second scene must add nothing to
        // either count.
        Nacti("B");
        tw.Step(12);
        EXPECT_EQ(XRRecentre() - xr0, c.xrRecentre) << "the XR layer's recentre is once a process too";
        EXPECT_EQ(eng::xr::VendorRuntime::recenterCount() - vendor0, c.vendor) << "once per process";
    }
}

TEST_F(Aktivace, AForcedRecentreRecentresInEveryScene) {
    vynut = true;
    // With two scenes loaded, forcing gives 2 where the unforced table expects 1, on the vendor
    // runtime for OculusQuest and on the XR layer for MergeCube. PicoVR stays at 0 because forcing
    // adds no recentre to a mode that performs none.
    const struct {
        VR mode;
        int vendor;
        int xr;
    } cases[] = {{VR::OculusQuest, 2, 0}, {VR::PicoVR, 0, 0}, {VR::MergeCube, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(hra::VRNazev(c.mode));
        hra::VR_System::_vr = c.mode;
        hra::VR_System::recenterProbehl = false;
        const int vendor0 = eng::xr::VendorRuntime::recenterCount();
        const int xr0 = XRRecentre();
        for (const char* s : {"A", "B"}) {
            Nacti(s);
            tw.Step(12);
        }
        EXPECT_EQ(eng::xr::VendorRuntime::recenterCount() - vendor0, c.vendor);
        EXPECT_EQ(XRRecentre() - xr0, c.xr);
    }
}

TEST_F(Aktivace, TheRigIsMadeOnceKeptByNameUnmovedAndDestroyedByANonVRScene) {
    uprav = [](hra::VR_Nastaveni& n) {
        n.VRTransformace.aktivni = true;
        n.VRTransformace.pozice = {0, 50, 0};
        // With an object to follow, the rig would be moved to it and the placement could not be
        // checked.
        n.sledovani.objekt = nullptr;
    };
    Nacti();
    tw.Step(3);
    eng::Transform* rig = nastaveni->InstanceKamera();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->gameObject().name(), "VR Rig(Clone)");
    EXPECT_EQ(rig->position(), eng::Vector3(0, 50, 0)) << "a new rig goes to its placement";
    EXPECT_TRUE(nastaveni->Init());
    EXPECT_TRUE(tw.log().Contains("VR Nastaveni: Aktivuji"));
    // The second scene asks for a different height, so the three outcomes can be told apart: 99
    // would mean placed again, 50 left where it was, and 0 reset by the load.
    uprav = [](hra::VR_Nastaveni& n) {
        n.VRTransformace.aktivni = true;
        n.VRTransformace.pozice = {0, 99, 0};
        n.sledovani.objekt = nullptr;
    };
    Nacti("B");
    tw.Step(3);
    EXPECT_EQ(nastaveni->InstanceKamera(), rig) << "the kept rig";
    EXPECT_EQ(rig->position(), eng::Vector3(0, 0, 0)) << "reset on the load, not placed again";
    EXPECT_EQ(eng::FindObjectsOfType<hra::VR_Kamera>().size(), 1u);
    // VR is switched off before the next load, and that load is what removes the kept rig. The
    // scene's ordinary camera then stays active and Init reports false.
    hra::VR_System::_vr = VR::Vypnuto;
    uprav = nullptr;
    Nacti();
    tw.Step(3);
    EXPECT_TRUE(eng::FindObjectsOfType<hra::VR_Kamera>().empty());
    EXPECT_TRUE(kamera->activeSelf());
    EXPECT_FALSE(nastaveni->Init());
}

TEST_F(Aktivace, TheFirstRecordForTheModeWinsAnEmptyListMatchesEveryMode) {
    eng::GameObject* jiny = eng::GameObject::CreateAsset("Jiny Rig");
    jiny->AddComponent<hra::VR_Kamera>();
    // The search is for OculusQuest. Row one skips the OculusGo record and gives 1, row two stops
    // at the empty list, row three takes the first of two matches, and row four finds none, so it
    // falls back to index 0 with a logged message.
    const struct {
        std::vector<std::vector<VR>> typy;
        int index;
        bool hlaska;
    } cases[] = {
        {{{VR::OculusGo}, {VR::OculusQuest}}, 1, false},
        {{{}, {VR::OculusQuest}}, 0, false},
        {{{VR::OculusQuest, VR::OculusGo}, {VR::OculusQuest}}, 0, false},
        {{{VR::PicoVR}, {VR::OculusGo}}, 0, true},
    };
    for (const auto& c : cases) {
        // The callback holds the row by reference, which works because Nacti runs it within the
        // same pass of the loop.
        uprav = [&](hra::VR_Nastaveni& n) {
            n.VRKomponenty.clear();
            for (const auto& t : c.typy) {
                hra::VR_Nastaveni::VRKomponentyTyp z;
                z.typVR = t;
                z.kameraSystem = jiny;
                n.VRKomponenty.push_back(z);
            }
        };
        // The baseline is taken before the load, so the two messages expected in the last row
        // cover both the activation and the direct index query below.
        const int hlasky = tw.log().Count("<color=red>VR Nastaveni: Hledany typ nebyl nalezen! </color> [ OculusQuest ]");
        Nacti();
        tw.Step();
        EXPECT_EQ(nastaveni->VratIndexAktivniVR(), c.index);
        EXPECT_EQ(tw.log().Count("<color=red>VR Nastaveni: Hledany typ nebyl nalezen! </color> [ OculusQuest ]") - hlasky,
                  c.hlaska ? 2 : 0);
    }
}

TEST_F(Aktivace, LayoutsPlaceTheCanvasParentItAndFollowTheRigAboveTheRate) {
    Layout pevne;
    pevne.nazevGUIPozice = "Pevne";
    pevne.position = {1, 2, 3};
    pevne.widthHeight = {800, 400};
    pevne.rotation = {0, 90, 0};
    pevne.scale = 0.01f;
    // With `transformace` off this layout changes the parent and leaves size and position as the
    // previous layout set them.
    Layout jenParent;
    jenParent.nazevGUIPozice = "Rig";
    jenParent.parentJeVRKamera = true;
    jenParent.transformace = false;
    Layout jednou;
    jednou.nazevGUIPozice = "Jednou";
    jednou.parentJeRoot = true;
    jednou.position = {0, 0, 2};
    jednou.pozicePodleKamery = true;
    jednou.pozicePodleKameryRychlost = 0.01f;
    // A copy that differs in name and rate alone, so any difference in behaviour comes from the
    // rate: 0.01 places the canvas once, 5 keeps it moving.
    Layout sleduje = jednou;
    sleduje.nazevGUIPozice = "Sleduje";
    sleduje.pozicePodleKameryRychlost = 5;
    // The order matters: index 0 is the layout applied on activation, and four entries make 7 an
    // index out of range.
    rozlozeni = {pevne, jenParent, jednou, sleduje};
    Nacti();
    tw.Step(3);
    auto& rt = *canvas->rectTransform();
    EXPECT_EQ(canvas->renderMode(), eng::RenderMode::WorldSpace);
    EXPECT_EQ(canvas->worldCamera(), hra::VR_Kamera::instance->kamera.get());
    EXPECT_EQ(rt.anchoredPosition3D(), eng::Vector3(1, 2, 3)) << "the default layout 0";
    EXPECT_EQ(rt.sizeDelta(), eng::Vector2(800, 400));
    EXPECT_EQ(rt.localScale(), eng::Vector3(0.01f));
    nastaveni->NastavVRGui("Rig");
    EXPECT_EQ(rt.parent(), nastaveni->InstanceKamera());
    EXPECT_EQ(rt.sizeDelta(), eng::Vector2(800, 400)) << "only the parent";
    nastaveni->NastavVRGui("Nic");
    EXPECT_EQ(rt.parent(), nastaveni->InstanceKamera()) << "an unknown name does nothing";
    // Read before the layout is applied, since the canvas is expected at the rig's position of
    // that moment plus the layout's offset of (0, 0, 2).
    const eng::Vector3 rig = nastaveni->InstanceKamera()->position();
    nastaveni->NastavVRGui("Jednou");
    EXPECT_EQ(rt.parent(), nullptr);
    EXPECT_EQ(rt.anchoredPosition3D(), rig + eng::Vector3(0, 0, 2));
    // Moving the followed object moves the rig, so a canvas that was still following would leave
    // its place within these frames.
    sledovany->transform().SetPosition({10, 2, 3});
    tw.Step(3);
    EXPECT_EQ(rt.anchoredPosition3D(), rig + eng::Vector3(0, 0, 2)) << "0.01 places once";
    nastaveni->NastavVRGui("Sleduje");
    sledovany->transform().SetPosition({20, 2, 3});
    // Two seconds at rate 5 bring the canvas within 0.1 of x = 20; the layout's own x offset is 0.
    tw.StepSeconds(2);
    EXPECT_NEAR(rt.anchoredPosition3D().x, 20, 0.1) << "follows the rig";
    nastaveni->NastavVRGuiIndex(7);
    EXPECT_TRUE(tw.log().Contains("VR Nastaveni: GUI Transformace 7 neexistuje (je jich 4)"));
    hra::VR_System::_vr = VR::Vypnuto;
    // This layout would put x at 1, so a value still near 20 proves the call was ignored.
    nastaveni->NastavVRGui("Pevne");
    EXPECT_NEAR(rt.anchoredPosition3D().x, 20, 0.1) << "outside VR nothing";
}

TEST_F(Aktivace, TheRigFollowsItsObjectAfterTheFramesUpdates) {
    // Rotation has to be switched on for this test, while the position is followed without being
    // asked for.
    uprav = [](hra::VR_Nastaveni& n) { n.sledovani.rotace = true; };
    Nacti();
    tw.Step(3);
    sledovany->transform().SetPosition({4, 5, 6});
    sledovany->transform().SetRotation(eng::Euler(0, 30, 0));
    tw.Step();
    EXPECT_EQ(nastaveni->InstanceKamera()->position(), eng::Vector3(4, 5, 6));
    // Comparing the angle between the forward directions allows for rounding in the rotation.
    EXPECT_NEAR(eng::Angle(nastaveni->InstanceKamera()->forward(), sledovany->transform().forward()), 0, 1e-3);
}

TEST_F(Aktivace, OnATVTheOrdinaryPictureStaysRatherThanTheCover) {
    // The TV flag overrides the chosen VR mode, so no rig is made and the canvas keeps its overlay
    // mode instead of going to world space.
    hra::PlatformyManager::_tv = true;
    Nacti();
    tw.Step(3);
    EXPECT_TRUE(tw.log().Contains("VR: Nemuze byt aktivovano na TV!"));
    EXPECT_EQ(Cerna(), nullptr);
    EXPECT_TRUE(canvas->enabled());
    EXPECT_TRUE(kamera->activeSelf());
    EXPECT_EQ(canvas->renderMode(), eng::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(hra::VR_Kamera::instance, nullptr);
}

}  // namespace
}  // namespace vrtest
