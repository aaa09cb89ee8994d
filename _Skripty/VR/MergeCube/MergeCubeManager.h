#pragma once
// The AR cube's found and lost state as the image tracker reports it: objects placed on the
// cube target while it is found, the hooks the flight game installs, and, between the run's
// panel and a panel that ends it, the pause panel shown while the cube is not seen.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace hra {

class MergeCubeManager : public eng::Component {
public:
    struct DebugCubeManager {
        struct ARCamera {
            eng::Vector3 pozice{0, 0, 0};
            eng::Vector3 rotace{0, 0, 0};
        };
        struct Pozice {
            eng::Vector3 start{0, 0, 0.3f};
            bool numpad = false;
            float nasobic = 10;
        };
        struct Rotace {
            bool numpad = false;
            bool mys = false;
            float nasobic = 100;
        };
        struct MultiTarget {
            Pozice pozice;
            Rotace rotace;
        };
        ARCamera ARCamera;
        MultiTarget multiTarget;
    };
    struct Deaktivuj {
        bool canvas = false;
        bool panelManager = false;
    };
    struct MultiTargetNastaveni {
        eng::Ref<eng::Transform> multiTarget;
        // The cube target in play.
        static inline eng::Ref<eng::Transform> Instance;
    };
    struct NalezeniZtraceni {
        struct Panel {
            std::vector<std::string> aktivace{"Ingame"};
            std::vector<std::string> deaktivace{"Konec hry", "Pauza"};
            std::string ztraceni = "Pauza MergeCube";
            std::string nalezeni = "Ingame";
        };
        Panel panel;
        std::vector<eng::Ref<eng::GameObject>> objekty;

        std::vector<eng::Ref<eng::GameObject>>& Vytvorene() { return vytvorene_; }
        void SetVytvorene(std::vector<eng::Ref<eng::GameObject>> v) { vytvorene_ = std::move(v); }

    private:
        std::vector<eng::Ref<eng::GameObject>> vytvorene_;
    };

    DebugCubeManager debug;
    Deaktivuj deaktivuj;
    MultiTargetNastaveni multiTarget;
    NalezeniZtraceni nalezeniZtraceni;
    eng::Ref<eng::Transform> gyroOffset;
    bool nalezeno = false;
    bool ztracenoPanel = false;
    eng::RoutineHandle testujZtraceniPanel;
    eng::Event<> metodaNalezeni;
    eng::Event<> metodaNalezeniJednou;
    eng::Event<> metodaZtraceni;

    static inline MergeCubeManager* instance = nullptr;
    static bool VRMode() { return false; }

    bool Nalezeno() const { return nalezeno; }
    void SetNalezeno(bool stav);
    eng::Transform* VratTransform() const { return tr_; }

    void IsTracking(bool isTracking);
    void ZtraceniPanelStart();
    void ZtraceniPanelStop();
    void Init();
    void Recenter();
    // Where a camera tracker would make the target.
    void VytvorMultiTarget() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Najdeno();
    void Ztraceno();
    eng::Routine TestujZtraceni();
    eng::Routine Baterka();

    eng::Transform* tr_ = nullptr;
};

}  // namespace hra
