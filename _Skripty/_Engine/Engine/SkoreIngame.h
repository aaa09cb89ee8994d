#pragma once
// Shows the run's score on a text of the in-game panel, each frame.
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace hra {

class SkoreIngame : public eng::Component {
public:
    eng::Ref<eng::Text> text;

    void Awake() override {
        if (!text) text = GetComponent<eng::Text>();
    }
    void LateUpdate() override;

private:
    int zobrazeno_ = -1;
};

}  // namespace hra
