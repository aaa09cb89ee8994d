#pragma once
// Animation controllers as scene data: clips of curves bound to properties of the animated
// object or of a descendant found by path, states made of one clip or of a 1D blend of clips,
// parameters and the transitions between states. Built once by a scene builder and shared by
// every animator that plays it (and by their clones).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/curve.h"

namespace eng {

// What a curve drives. Positions, angles (degrees) and scales are local values of the
// target's transform; colour and alpha belong to its UI graphic; Active is its object's own
// active flag (on above 0.5).
enum class AnimatedProperty : std::uint8_t {
    PositionX, PositionY, PositionZ,
    RotationX, RotationY, RotationZ,
    ScaleX, ScaleY, ScaleZ,
    ColorR, ColorG, ColorB, ColorA,
    Alpha,
    Active,
};

struct AnimationBinding {
    std::string path;  // below the animator's object, "A/B"; empty for the object itself
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;
};

struct AnimationClip {
    std::string name;
    std::vector<AnimationBinding> curves;
    bool loop = false;
    // The time of the latest last key; clips without keys last 1 s so time still moves.
    float length() const;
};
using ClipPtr = std::shared_ptr<const AnimationClip>;

// Names are matched by this hash, as parameters and states are looked up every frame.
int AnimatorHash(std::string_view name);

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // the float, the int or the bool (non-zero) it starts with
};

enum class ConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

// If holds for a set bool or trigger, IfNot for a clear one; the others compare a float or
// int parameter with the threshold.
struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// Taken at once (no cross-fade) when every condition holds and, with an exit time, once the
// state's normalised time has reached it. Triggers its conditions use are consumed.
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float offset = 0;  // normalised time the destination starts at
};

struct BlendChild {
    ClipPtr clip;
    float threshold = 0;
};

// Clips mixed by one float parameter: the two children around its value, by distance.
struct BlendTree {
    std::string parameter;
    std::vector<BlendChild> children;  // by ascending threshold
};

// A plain state plays its clip; a blend state plays its trees side by side, each tree on
// properties of its own (a lean: one tree turns about z by "Strana", one about x by "Vyska").
struct AnimatorState {
    std::string name;
    ClipPtr clip;
    std::vector<BlendTree> blendTrees;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;  // the first is the default state
    // Checked before the current state's own; never into the current state itself.
    std::vector<AnimatorTransition> anyState;

    // Builders for scene code.
    AnimatorState& AddState(std::string stateName, ClipPtr clip);
    void AddParameter(std::string parameterName, AnimatorParameterType type, float defaultValue = 0);
    AnimatorState* FindState(std::string_view stateName);
};
using ControllerPtr = std::shared_ptr<const AnimatorController>;

// A clip of straight-line curves, one per property, each from its start to its end value over
// `seconds`: the common case of interface and machine animations.
struct LinearCurve {
    std::string path;
    AnimatedProperty property;
    float from, to;
};
ClipPtr LinearClip(std::string name, float seconds, const std::vector<LinearCurve>& curves, bool loop = false);

}  // namespace eng
