#pragma once
// An accessory reached over Bluetooth or Wi-Fi that reports a battery state. Nothing here
// connects to it, so it is never connected. Kept across scene loads as a root object.
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace hra {

class FeelRealSystem : public eng::Component {
public:
    static inline FeelRealSystem* instance = nullptr;

    bool Pripojeno() const { return pripojeno_; }
    void SetPripojeno(bool stav) { pripojeno_ = stav; }

    void Awake() override {
        instance = this;
        if (!transform().parent()) eng::DontDestroyOnLoad(&gameObject());
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    bool pripojeno_ = false;
};

// Its panel: the connect buttons do nothing and the battery shows that nothing is connected.
class FeelRealManager : public eng::Component {
public:
    eng::Ref<eng::Text> baterie;
    static inline FeelRealManager* instance = nullptr;

    void ProvedPripojeniBluetooth() {}
    void ProvedPripojeniWiFi() {}
    void ProvedOdpojeni() {}

    void Awake() override { instance = this; }
    void OnEnable() override {
        if (FeelRealSystem::instance && !FeelRealSystem::instance->Pripojeno() && baterie) baterie->SetText("-");
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
