#pragma once
// The animator: plays an animation controller on its object and its descendants. It is
// evaluated once per frame after Update and the routines (world.h, step 6): parameters set in
// Update take effect in the same frame; a disabled animator, or one on an inactive object,
// leaves everything as it stands. Only layer 0 exists.
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace eng {

class GameObject;
class Graphic;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0;  // grows past 1 on a clip that does not loop
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view name) const { return AnimatorHash(name) == shortNameHash; }
};

class Animator : public Component {
public:
    Animator() = default;
    // A copy plays the same controller from its default state; it binds to its own objects.
    Animator(const Animator& o);
    ~Animator() override;

    const ControllerPtr& controller() const { return controller_; }
    // Starts the default state with the parameters' defaults.
    void SetController(ControllerPtr c);

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode m) { updateMode_ = m; }

    // Unknown names are ignored (with one log line per animator and name kind).
    void SetFloat(std::string_view name, float v);
    // By the id AnimatorHash gives, for parameters set every frame.
    void SetFloat(int id, float v);
    static int StringToHash(std::string_view name) { return AnimatorHash(name); }
    void SetInteger(std::string_view name, int v);
    void SetBool(std::string_view name, bool v);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    bool HasState(int layer, int stateHash) const;
    // Switches to the state at that normalised time; negative infinity keeps the time when it
    // is the current state and starts at 0 otherwise. The pose follows at the next evaluation.
    // A state the controller lacks is logged and the current state is left as it plays.
    void Play(std::string_view state, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    // The jump to the end of the current state.
    void JumpToEnd() { Play(CurrentStateName(), 0, 1); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Empty without a controller.
    std::string_view CurrentStateName() const;

    // One evaluation over dt seconds (scaled or real as the update mode asks); the world's
    // animation step calls it.
    void Evaluate(double scaledDelta, double unscaledDelta);
    // Finds the bound objects again (after the hierarchy changed).
    void Rebind() { bound_ = false; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AnimationSystem;

    enum class TrackKind : std::uint8_t { Position, Rotation, Scale, Color, Alpha, Active };
    struct Track {
        TrackKind kind;
        int pathHash;
        Ref<Transform> transform;
        Ref<Graphic> graphic;
        // The angles a rotation track last wrote and the rotation they gave: while the transform
        // still holds that rotation, its unanimated axes are read from here, not converted back.
        Vector3 writtenAngles{0};
        Quaternion writtenRotation{0, 0, 0, 0};
        bool written = false;
    };
    // Where one curve of one clip writes: track and component.
    struct Slot {
        int track;
        int component;
    };

    void StartState(int state, float normalizedTime);
    void Bind();
    int TrackFor(const AnimationBinding& b);
    const std::vector<Slot>* SlotsOf(const AnimationClip* clip) const;
    static TrackKind KindOf(AnimatedProperty p);
    float BlendWeight(const BlendTree& tree, int parameter, int& a, int& b) const;
    float StateLength(int state) const;
    void Advance(float dt);
    void TakeTransition();
    bool Holds(const AnimatorTransition& t, float normalized) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void Sample(const AnimationClip& clip, float normalizedTime, float weight);
    void Pose();
    void ApplyTrack(int track, const float* value, const float* weight);
    int ParameterIndex(int hash) const;
    int StateIndex(int hash) const;
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    int Parameter(int id, AnimatorParameterType type, std::string_view name) const;

    ControllerPtr controller_;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    std::vector<float> parameters_;
    std::vector<int> parameterHashes_;
    std::vector<int> stateHashes_;
    std::vector<std::vector<int>> destinations_;  // per state, per transition: the state index
    std::vector<int> anyDestinations_;
    std::vector<std::vector<int>> treeParameters_;  // per state, per blend tree: the parameter index
    int state_ = -1;
    float normalized_ = 0;
    bool bound_ = false;
    bool wasDisabled_ = false;
    std::vector<Track> tracks_;
    std::vector<const AnimationClip*> clips_;
    std::vector<std::vector<Slot>> slots_;  // per entry of clips_
    std::vector<float> values_, weights_;   // 4 per track, reused every frame
    int systemSlot_ = -1;
};

}  // namespace eng
