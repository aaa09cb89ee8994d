#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animator.h"

namespace eng {

AnimationSystem::AnimationSystem() {
    World::Current().AddHook(HookPhase::Animate, [this] { Step(); });
}

void AnimationSystem::Add(Animator& a) {
    if (a.systemSlot_ >= 0) return;
    a.systemSlot_ = int(animators_.size());
    animators_.push_back(&a);
    ++live_;
}

void AnimationSystem::Remove(Animator& a) {
    if (a.systemSlot_ < 0) return;
    animators_[std::size_t(a.systemSlot_)] = nullptr;
    a.systemSlot_ = -1;
    --live_;
    holes_ = true;
}

// An animator may switch other objects off (or on) while it runs: removals leave holes that
// are closed after the pass, additions wait for the next frame.
void AnimationSystem::Step() {
    const TimeState& t = World::Current().time();
    std::size_t n = animators_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Animator* a = animators_[i]) a->Evaluate(t.deltaTime, t.unscaledDeltaTime);
    if (!holes_) return;
    holes_ = false;
    std::erase(animators_, nullptr);
    for (std::size_t i = 0; i < animators_.size(); ++i) animators_[i]->systemSlot_ = int(i);
}

}  // namespace eng
