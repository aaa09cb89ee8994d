/*
 * Answers which VR mode is in force from one static value, `_vr`, and declares the component that
 * holds the settings, the device lists and the start-up state. The mode tests compare `_vr` with
 * fixed sets through `Je`, so they work without any component. Questions about controllers,
 * settings or the start-up wait need a live object instead. Several of the sets overlap, so code
 * that branches on more than one test depends on the order in which it asks.
 */
#pragma once
// The persistent holder of the VR mode, with the static mode tests every part of the game
// asks, XR start/stop/re-centre, the orientation lock, the controller lists and the
// start-up hand-over.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/orientation.h"
#include "engine/xr/xr.h"

namespace hra {

class VR_System : public eng::Component {
public:
    // The numbers are explicit and have gaps, so a mode can't serve as an array index or be
    // stepped through by adding one.
    enum class VR {
        Vypnuto = 0,
        GoogleVRTlacitkove = 1,
        GoogleVRBezTlacitek = 4,
        MergeCube = 5,
        KvortaVRTlacitkove = 6,
        KvortaVRBezTlacitek = 7,
        DaydreamVR = 8,
        OculusRift = 20,
        OculusGo = 30,
        OculusQuest = 35,
        PicoVR = 40,
        PimaxPortal = 50,
        NoloSonic = 60,
    };
    enum class DebugVynucena { Vypnuto = 0, GearVRRozsireni = 1 };
    enum class TypVRGamepad { Klasicky = 0, Ukazani = 1 };

    struct DebugNastaveni {
        bool dialogBezVR = false;
        bool initVRScena = false;
        DebugVynucena vynucena = DebugVynucena::Vypnuto;
    };
    struct Nastaveni {
        bool dialogBezVR = false;
        bool initVRScena = true;
        std::string scena = "InitVR";
    };
    struct ObjektyNastaveni {
        std::string popis;
        std::vector<VR> typVR;
        std::vector<eng::Ref<eng::GameObject>> zobraz;
        std::vector<eng::Ref<eng::GameObject>> instance;
    };
    struct PuvodniAutoOrientace {
        bool autorotateToLandscapeLeft = true;
        bool autorotateToLandscapeRight = true;
        bool autorotateToPortrait = false;
        bool autorotateToPortraitUpsideDown = false;
    };

    // Shared by the whole program and not reset by OnDestroy, so the mode outlives the component.
    static inline VR _vr = VR::Vypnuto;
    // A plain pointer that owns nothing. It is null again once the registered holder is destroyed,
    // so test it before use.
    static inline VR_System* instance = nullptr;
    static inline std::string ulozeneOvladaniKey = "VRKontrolerOvladani";
    static inline std::string vyberPohledemKey = "VRVyberPohledem";
    static inline std::string naklonVertikalniOffsetKey = "VRKontrolerOvladaniOffset";
    static inline int naklonVertikalniOffset = 0;
    static inline bool recenterProbehl = false;
    static inline bool debugMamKontroler = true;

    DebugNastaveni debug;
    TypVRGamepad VRGamepad = TypVRGamepad::Klasicky;
    Nastaveni nastaveni;
    std::vector<ObjektyNastaveni> objekty;

    // Mode tests.
    static bool MamVR() { return _vr != VR::Vypnuto; }
    // An exact match, so MamVR(VR::Vypnuto) is true when VR is off, while MamVR() without an
    // argument is then false.
    static bool MamVR(VR typVR) { return _vr == typVR; }
    static VR VratVR() { return _vr; }
    static bool MamOculus() { return Je({VR::OculusRift, VR::OculusGo, VR::OculusQuest}); }
    static bool MamOculusRift() { return MamVR(VR::OculusRift); }
    static bool MamOculusGo() { return MamVR(VR::OculusGo); }
    static bool MamOculusQuest() { return MamVR(VR::OculusQuest); }
    static bool MamDaydreamVR() { return MamVR(VR::DaydreamVR); }
    static bool MamPicoVR() { return MamVR(VR::PicoVR); }
    static bool MamPimaxPortalVR() { return MamVR(VR::PimaxPortal); }
    static bool MamNoloSonic() { return MamVR(VR::NoloSonic); }
    static bool MamMergeCube() { return MamVR(VR::MergeCube); }
    static bool MamMergeCubeVR() { return false; }
    static bool MamMergeCubePhone() { return false; }
    // OculusRift counts here too, through MamOculus. PimaxPortal does not; it belongs to
    // MamMobilniVR.
    static bool MamStandaloneVR() { return MamOculus() || MamDaydreamVR() || MamPicoVR() || MamNoloSonic(); }
    static bool MamQuestLike() { return Je({VR::OculusQuest, VR::OculusRift, VR::PimaxPortal, VR::NoloSonic}); }
    // The MamQuestLike set plus DaydreamVR. A mode added there has to be added here separately, as
    // neither test calls the other.
    static bool Mam6DOFVR() {
        return Je({VR::OculusQuest, VR::OculusRift, VR::DaydreamVR, VR::PimaxPortal, VR::NoloSonic});
    }
    // DaydreamVR is in this set and also in Mam6DOFVR, so the two tests don't exclude each other.
    static bool MamGoLike() { return Je({VR::OculusGo, VR::PicoVR, VR::DaydreamVR}); }
    static bool MamGoogleVR() { return Je({VR::GoogleVRTlacitkove, VR::GoogleVRBezTlacitek}); }
    static bool MamKvortaVR() { return Je({VR::KvortaVRTlacitkove, VR::KvortaVRBezTlacitek}); }
    static bool MamBeztlacitkoveVR() { return Je({VR::GoogleVRBezTlacitek, VR::KvortaVRBezTlacitek}); }
    // Not the opposite of MamBeztlacitkoveVR: with MergeCube or Vypnuto both return false, so
    // don't replace one test with the negation of the other.
    static bool MamTlacitkoveVR() {
        return MamStandaloneVR() || Je({VR::GoogleVRTlacitkove, VR::KvortaVRTlacitkove, VR::PimaxPortal});
    }
    static bool MamMobilniVR() { return MamGoogleVR() || MamKvortaVR() || MamPimaxPortalVR(); }

    void Init();
    void NactiInitVR();
    eng::Routine StartXR();
    void StopXR(bool setRestart);
    void XRRecenter(bool vynut);
    void OmezOrientaci(bool stav);
    static void UlozZobrazeniInitVR();

    bool XRAktivni() const;
    bool isPresent() const;
    // Answers from the stored list rather than asking the devices, so it is only as fresh as the
    // last filling of that list. The left and right tests work the same way on their own lists.
    bool MamKontroler() const { return !ovladaceDoRuky_.empty(); }
    bool MamKontrolerLevy() const { return !ovladacLevy_.empty(); }
    bool MamKontrolerPravy() const { return !ovladacPravy_.empty(); }
    bool MamXRZarizeni(std::uint32_t characteristics) const;
    bool RozsireniGearVR();
    bool DebugVynucenaVR() const { return debug.vynucena != DebugVynucena::Vypnuto; }
    // Reads `nastaveni` alone; the field of the same name in `debug` has no effect on this answer.
    bool InitVRScena() const { return nastaveni.initVRScena; }
    bool InitCekej() const { return initCekej_; }
    void SetInitCekej(bool cekej) { initCekej_ = cekej; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDestroy() override {
        // Only the registered holder clears the pointer, so destroying a second copy leaves the
        // first one reachable.
        if (instance == this) instance = nullptr;
    }

private:
    // Compares one by one and stops at the first match; an empty list gives false.
    static bool Je(std::initializer_list<VR> modes) {
        for (VR m : modes)
            if (_vr == m) return true;
        return false;
    }
    void NastavVRLogo();
    void NactiOvladace();
    void PoNacteniSceny();
    void PokracujPo(double sekundy);
    void NactiSamotnou(const std::string& scena);
    void LogNactenehoZarizeni() const;
    bool MuzuNacistInitVR() const;
    eng::Routine PokracujRutina(double sekundy);
    eng::Routine OrientaceRutina();
    void VynuceneVypnutiVR();

    bool autoOrientace_ = false;
    PuvodniAutoOrientace puvodniAutoOrientace_;
    eng::ScreenOrientation puvodniOrientace_ = eng::ScreenOrientation::LandscapeLeft;
    bool initCekej_ = false;
    std::vector<eng::xr::InputDevice> vsechnaZarizeni_;
    std::vector<eng::xr::InputDevice> ovladaceDoRuky_;
    std::vector<eng::xr::InputDevice> ovladacLevy_;
    std::vector<eng::xr::InputDevice> ovladacPravy_;
    int sceneListener_ = 0;
    int deviceListener_ = 0;
};

const char* VRNazev(VR_System::VR mode);

}  // namespace hra
