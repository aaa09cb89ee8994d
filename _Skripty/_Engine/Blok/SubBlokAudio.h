#pragma once
// Development aid: a block that lies flat until the player comes near, then takes the depth
// of the music's loudness once.
#include "engine/core/world.h"

namespace hra {

class SubBlokAudio : public eng::Component {
public:
    bool nastaveno = false;

    void Start() override;
    void Update() override;

private:
    eng::Ref<eng::GameObject> hrac_;
};

}  // namespace hra
