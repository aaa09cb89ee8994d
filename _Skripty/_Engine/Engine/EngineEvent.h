#pragma once
// The two special events, on across scene reloads until they are ended: starting one switches
// the garage row to its machines and shows the events panel.
#include "_Skripty/Frameworks/Dialog/DialogZprava.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace hra {

class EngineEvent : public eng::Component {
public:
    eng::Ref<DialogZprava> dialogNemohuPustit;
    // The result text of an event run.
    eng::Ref<eng::Text> textNaKonci;

    static inline bool KOTHAktivni = false;
    static inline bool MoSAktivni = false;
    static inline bool prvniSkokDoEventu = false;
    static inline EngineEvent* instance = nullptr;

    static bool HrajuEvent() { return KOTHAktivni || MoSAktivni; }
    void ProvedKOTH();
    void ProvedMoS();
    void UkonciEventy();
    void UkonciKOTH();
    // Once per process: presses the button three frames later.
    void EventSkokDoMenu(eng::Button* button);

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    eng::Routine Stiskni(eng::Ref<eng::Button> button);
};

}  // namespace hra
