/*
 * Measures clips, hashes names and offers the builders with which scene code assembles a
 * controller before animators share it.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

namespace eng {

// Reads only each curve's last key, so keys must be in time order. A clip keyed only at 0 also
// lasts 1 s, which keeps the animator's division by length valid.
float AnimationClip::length() const {
    float end = 0;
    bool keyed = false;
    for (const AnimationBinding& b : curves)
        if (!b.curve.keys.empty()) {
            end = std::max(end, b.curve.keys.back().time);
            keyed = true;
        }
    return keyed && end > 0 ? end : 1.f;
}

int AnimatorHash(std::string_view name) {
    // FNV-1a: stable across runs, so hashes may be kept in scene data.
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast stops a signed char from sign-extending, which would change hashes of non-ASCII
        // names between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// The reference lasts only until the next AddState, which may move the states.
AnimatorState& AnimatorController::AddState(std::string stateName, ClipPtr clip) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.clip = std::move(clip);
    states.push_back(std::move(s));
    return states.back();
}

void AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type, float defaultValue) {
    parameters.push_back({std::move(parameterName), type, defaultValue});
}

AnimatorState* AnimatorController::FindState(std::string_view stateName) {
    for (AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

ClipPtr LinearClip(std::string name, float seconds, const std::vector<LinearCurve>& curves, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->loop = loop;
    for (const LinearCurve& c : curves)
        clip->curves.push_back({c.path, c.property, AnimationCurve::Linear(0, c.from, seconds, c.to)});
    return clip;
}

}  // namespace eng
