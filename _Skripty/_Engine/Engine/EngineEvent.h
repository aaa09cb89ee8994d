#pragma once
// The two special events, on across scene reloads until they are ended. Least form: the
// flags, the start of each event and its message; the event machines in the garage and the
// event ladder come with the events.
#include "_Skripty/Frameworks/Dialog/DialogZprava.h"
#include "engine/core/world.h"

namespace hra {

class EngineEvent : public eng::Component {
public:
    eng::Ref<DialogZprava> dialogNemohuPustit;

    static inline bool KOTHAktivni = false;
    static inline bool MoSAktivni = false;
    static inline bool prvniSkokDoEventu = false;
    static inline EngineEvent* instance = nullptr;

    static bool HrajuEvent() { return KOTHAktivni || MoSAktivni; }
    void ProvedKOTH();
    void ProvedMoS();

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
