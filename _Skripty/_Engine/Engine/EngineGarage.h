#pragma once
// The garage trigger: the machine parked in it becomes the current machine and its type the
// game mode. Least form: the trigger, the label row and its show and hide animations; the
// machine row, its steps and bars come with the garage.
#include "_Skripty/GUI/Animace/GUIAnimaceZobrazeni.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace hra {

class EngineGarage : public eng::Component {
public:
    struct Popisky {
        eng::Ref<eng::Transform> offset;
        eng::Ref<eng::Transform> zdroj;
        eng::Ref<GUIAnimaceZobrazeni> zobrazeniIN;
        eng::Ref<GUIAnimaceZobrazeni> zobrazeniOUT;
    };

    eng::Ref<eng::Collider> collider;
    Popisky popisky;

    static inline EngineGarage* instance = nullptr;

    // The label row follows its source until a run starts or ends, then goes.
    eng::Routine PosouvejPopisky();

    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
