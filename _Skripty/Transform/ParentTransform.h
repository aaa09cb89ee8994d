#pragma once
// Re-parents an object at start, or when asked, optionally to an object found by tag, and
// places it under its new parent.
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace hra {

class ParentTransform : public eng::Component {
public:
    enum class TypAutoProved { PriVytvoreni = 0, PrvniSnimek = 1, Vypnuto = 2 };
    struct HledejParentNastaveni {
        bool aktivni = false;
        std::string tag;
    };
    struct PoziceNastaveni {
        bool aktivni = false;
        bool lokalni = false;
        eng::Vector3 pozice{0};
    };
    struct RotaceNastaveni {
        bool aktivni = false;
        bool lokalni = false;
        eng::Vector3 rotace{0};
    };

    TypAutoProved autoProved = TypAutoProved::PriVytvoreni;
    HledejParentNastaveni hledejParent;
    bool zachovejTransformaci = true;
    PoziceNastaveni pozice;
    RotaceNastaveni rotace;
    // The object to re-parent; empty means this component's own.
    eng::Ref<eng::Transform> transform;
    eng::Ref<eng::Transform> parent;

    void Proved();
    void NastavParent();

    void Awake() override;
    void Start() override;

private:
    eng::Routine HledejParent();
};

}  // namespace hra
