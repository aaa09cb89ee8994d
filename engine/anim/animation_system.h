#pragma once
// The world's animation step: every enabled animator on an active object, once per frame
// after Update and the routines, in the order they were enabled.
#include <vector>

#include "engine/core/world.h"

namespace eng {

class Animator;

class AnimationSystem : public Service {
public:
    AnimationSystem();
    static AnimationSystem& Get() { return World::Current().Get<AnimationSystem>(); }

    void Add(Animator& a);
    void Remove(Animator& a);
    void Step();
    int count() const { return live_; }

private:
    std::vector<Animator*> animators_;
    int live_ = 0;
    bool holes_ = false;
};

}  // namespace eng
