#pragma once
// Platform detection at start: the TV and Shield flags, the device log line, and one
// analytics event naming the platform once the menu scene is active.
#include <string>

#include "engine/core/world.h"

namespace hra {

class PlatformyManager : public eng::Component {
public:
    enum class WebPlatforma { Vypnuto = 0, IDNet = 1, Kongregate = 2, SuperHry = 3, GameArter = 4 };

    static inline bool _tv = false;
    static inline bool _shield = false;
    static inline PlatformyManager* instance = nullptr;

    WebPlatforma webPlatforma = WebPlatforma::Vypnuto;

    static bool MamTV() { return _tv; }
    static bool MamShield() { return _shield; }
    static bool MamVR();
    static bool MamStandaloneVR();
    static bool MamDesktop() { return false; }
    static bool MamReklamu() { return false; }
    static bool TestPlatformy(WebPlatforma) { return false; }
    // The label of the "Platforma" event for the current mode and flags.
    static std::string StatistikaPlatformy();

    void Init();
    bool TestAndroidTV() const;

    void Awake() override;
    void Start() override;

    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    eng::Routine Statistika();
    std::string menuScena_;
};

}  // namespace hra
