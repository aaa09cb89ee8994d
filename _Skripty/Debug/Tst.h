#pragma once
// Development tests: a haptic check of both hands, and two components whose work belongs to
// scene editing (nothing at run time).
#include "_Skripty/VR/Ovladani/XR_Ovladac.h"
#include "engine/core/world.h"

namespace hra {

class Tst : public eng::Component {
public:
    float defaultAmplitude = 1;
    float defaultDuration = 1;
    eng::Ref<XR_Ovladac> XRlevy, XRpravy;

    void SendHaptics() {
        Impuls(XRlevy);
        Impuls(XRpravy);
    }
    void Start() override { StartRoutine(Postupne()); }

private:
    void Impuls(const eng::Ref<XR_Ovladac>& ovladac) const {
        if (ovladac) ovladac->ProvedVibraci(defaultAmplitude, defaultDuration);
    }
    eng::Routine Postupne() {
        co_await eng::WaitRealSeconds(5);
        Impuls(XRlevy);
        co_await eng::WaitRealSeconds(5);
        Impuls(XRpravy);
    }
};

class DebugDeleteAll : public eng::Component {};
class DebugNajdiOvlivneni : public eng::Component {};

}  // namespace hra
