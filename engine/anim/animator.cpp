/*
 * Plays one controller's states on a transform hierarchy. SetController turns the state and
 * parameter names of transitions and blend trees into indices; the first evaluation after it, or
 * after Rebind, runs Bind, which resolves object paths into tracks. Each evaluation then moves the
 * normalised time, takes at most one transition and writes a pose: Sample adds weighted curve
 * values into values_ and weights_, and ApplyTrack divides one by the other and writes the target.
 * Parameter setters only change parameters_, which the next evaluation reads. Enabling and
 * disabling enter and leave the AnimationSystem list that drives the evaluations.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/animation_system.h"
#include "engine/core/gameobject.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/util/log.h"

namespace eng {
namespace {

// Bools and triggers share one stored form, 0 or 1, so each may be set and read through the
// other's methods. Only the declared type decides whether a transition clears the value.
bool IsAnimatedBool(AnimatorParameterType t) {
    return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
}

}  // namespace

// Parameter values, current state, bindings and the system slot are not taken over: a copied slot
// would point at the source's entry in the animation list.
Animator::Animator(const Animator& o)
    : Component(o), speed_(o.speed_), updateMode_(o.updateMode_) {
    SetController(o.controller_);
}

Animator::~Animator() {
    // The animation system is reached through the current world, so the world's existence is
    // checked before asking for it.
    if (systemSlot_ >= 0 && World::Exists()) AnimationSystem::Get().Remove(*this);
}

// The pointer is taken by value, so OnEnable can pass controller_ itself: the argument keeps the
// controller alive while the member is reassigned.
void Animator::SetController(ControllerPtr c) {
    controller_ = std::move(c);
    bound_ = false;
    parameters_.clear();
    parameterHashes_.clear();
    stateHashes_.clear();
    destinations_.clear();
    anyDestinations_.clear();
    treeParameters_.clear();
    state_ = -1;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) {
        parameters_.push_back(p.defaultValue);
        parameterHashes_.push_back(AnimatorHash(p.name));
    }
    // All state hashes must be in place before the next loop, because a transition may name a
    // state declared further down.
    for (const AnimatorState& s : controller_->states) stateHashes_.push_back(AnimatorHash(s.name));
    for (const AnimatorState& s : controller_->states) {
        destinations_.emplace_back();
        // An unknown destination is stored as -1 rather than left out, so the indices stay
        // parallel to s.transitions; TakeTransition passes over it.
        for (const AnimatorTransition& t : s.transitions) destinations_.back().push_back(StateIndex(AnimatorHash(t.destination)));
        treeParameters_.emplace_back();
        for (const BlendTree& tree : s.blendTrees) treeParameters_.back().push_back(ParameterIndex(AnimatorHash(tree.parameter)));
    }
    for (const AnimatorTransition& t : controller_->anyState) anyDestinations_.push_back(StateIndex(AnimatorHash(t.destination)));
    if (!controller_->states.empty()) StartState(0, 0);
}

void Animator::Awake() {
    if (controller_ && state_ < 0 && !controller_->states.empty()) StartState(0, 0);
}

// Like a fresh object: an animator switched off and on again starts over.
void Animator::OnEnable() {
    // The first enabling keeps parameters and a state set beforehand. After a disable, the
    // parameters return to their defaults and the first state starts at 0.
    if (wasDisabled_ && controller_) SetController(controller_);
    wasDisabled_ = false;
    AnimationSystem::Get().Add(*this);
}

void Animator::OnDisable() {
    wasDisabled_ = true;
    AnimationSystem::Get().Remove(*this);
}

// Disabling, destruction and the destructor may each ask for removal; Remove returns at once when
// the slot is already -1.
void Animator::OnDestroy() { AnimationSystem::Get().Remove(*this); }

int Animator::ParameterIndex(int hash) const {
    for (std::size_t i = 0; i < parameterHashes_.size(); ++i)
        if (parameterHashes_[i] == hash) return int(i);
    return -1;
}

int Animator::StateIndex(int hash) const {
    for (std::size_t i = 0; i < stateHashes_.size(); ++i)
        if (stateHashes_[i] == hash) return int(i);
    return -1;
}

int Animator::Parameter(std::string_view key, AnimatorParameterType type) const {
    return Parameter(AnimatorHash(key), type, key);
}

// Returns -1 for a missing parameter or a type that does not fit, and each caller then skips its
// write or returns a zero value. The key serves only the log line, as a hash cannot be turned back
// into a name.
int Animator::Parameter(int id, AnimatorParameterType type, std::string_view key) const {
    int i = controller_ ? ParameterIndex(id) : -1;
    bool fits = i >= 0 && (controller_->parameters[std::size_t(i)].type == type ||
                           (IsAnimatedBool(type) && IsAnimatedBool(controller_->parameters[std::size_t(i)].type)));
    if (!fits) LogWarningf("Animator {}: no parameter \"{}\" of that type", name(), key);
    return fits ? i : -1;
}

void Animator::SetFloat(std::string_view name, float v) {
    if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0) parameters_[std::size_t(i)] = v;
}
void Animator::SetFloat(int id, float v) {
    if (int i = Parameter(id, AnimatorParameterType::Float, "#id"); i >= 0) parameters_[std::size_t(i)] = v;
}
void Animator::SetInteger(std::string_view name, int v) {
    // Integers live in the same float array as the other parameters, so they are exact only up to
    // 16,777,216 in magnitude.
    if (int i = Parameter(name, AnimatorParameterType::Int); i >= 0) parameters_[std::size_t(i)] = float(v);
}
void Animator::SetBool(std::string_view name, bool v) {
    if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) parameters_[std::size_t(i)] = v ? 1.f : 0.f;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) parameters_[std::size_t(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) parameters_[std::size_t(i)] = 0;
}
float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? parameters_[std::size_t(i)] : 0.f;
}
int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? int(parameters_[std::size_t(i)]) : 0;
}
bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && parameters_[std::size_t(i)] != 0;
}

// Negative layers count as layer 0, which matches the default layer argument of Play.
bool Animator::HasState(int layer, int stateHash) const { return layer <= 0 && StateIndex(stateHash) >= 0; }

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int i = layer <= 0 && controller_ ? StateIndex(AnimatorHash(state)) : -1;
    if (i < 0) {
        LogWarningf("Animator {}: no state \"{}\" on layer {}", name(), state, layer);
        return;
    }
    // Only negative infinity is replaced; an explicit time also restarts the state that is already
    // playing.
    if (std::isinf(normalizedTime) && normalizedTime < 0) normalizedTime = i == state_ ? normalized_ : 0.f;
    StartState(i, normalizedTime);
}

// The view points into the controller's own string, so it must not outlive the controller.
std::string_view Animator::CurrentStateName() const {
    return state_ >= 0 ? std::string_view(controller_->states[std::size_t(state_)].name) : std::string_view();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (state_ < 0) return info;
    const AnimatorState& s = controller_->states[std::size_t(state_)];
    info.shortNameHash = stateHashes_[std::size_t(state_)];
    info.normalizedTime = normalized_;
    info.length = StateLength(state_);
    info.speed = s.speed;
    const ClipPtr* first = s.clip ? &s.clip : nullptr;
    // A blend state reports the loop flag of its first tree's first child, whichever children are
    // being mixed. The length, in contrast, follows the current parameter.
    if (!first && !s.blendTrees.empty() && !s.blendTrees.front().children.empty()) first = &s.blendTrees.front().children.front().clip;
    info.loop = first && *first && (*first)->loop;
    return info;
}

// Touches no object: the targets keep their last pose until Pose runs.
void Animator::StartState(int state, float normalizedTime) {
    state_ = state;
    normalized_ = normalizedTime;
}

// --- evaluation ---

void Animator::Evaluate(double scaledDelta, double unscaledDelta) {
    if (state_ < 0) return;
    // Binding waits until the first evaluation, so objects added below the animator after
    // SetController are still found.
    if (!bound_) Bind();
    double dt = updateMode_ == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta;
    Advance(float(dt));
    // Transitions are tested after the time has moved and before the pose is written, so an exit
    // time reached in this frame already shows the destination, at its offset.
    TakeTransition();
    Pose();
}

float Animator::StateLength(int state) const {
    const AnimatorState& s = controller_->states[std::size_t(state)];
    if (s.clip) return s.clip->length();
    // The first tree sets the pace of a blend state.
    if (s.blendTrees.empty() || s.blendTrees.front().children.empty()) return 1.f;
    const std::vector<BlendChild>& children = s.blendTrees.front().children;
    int a = 0, b = 0;
    float w = BlendWeight(s.blendTrees.front(), treeParameters_[std::size_t(state)].front(), a, b);
    float la = children[std::size_t(a)].clip ? children[std::size_t(a)].clip->length() : 1.f;
    float lb = children[std::size_t(b)].clip ? children[std::size_t(b)].clip->length() : 1.f;
    // With clips of 1 s and 2 s and a weight of 0.25, the state lasts 1.25 s, so its pace shifts
    // as the parameter moves.
    return la + (lb - la) * w;
}

// The two neighbouring children around the parameter and the weight of the second.
float Animator::BlendWeight(const BlendTree& tree, int parameter, int& a, int& b) const {
    const std::vector<BlendChild>& c = tree.children;
    float v = parameter >= 0 ? parameters_[std::size_t(parameter)] : 0.f;
    int n = int(c.size());
    a = b = 0;
    if (v <= c.front().threshold) return 0.f;
    if (v >= c.back().threshold) {
        a = b = n - 1;
        return 0.f;
    }
    while (b < n - 1 && c[std::size_t(b)].threshold <= v) ++b;
    a = b - 1;
    float span = c[std::size_t(b)].threshold - c[std::size_t(a)].threshold;
    return span > 0 ? (v - c[std::size_t(a)].threshold) / span : 1.f;
}

void Animator::Advance(float dt) {
    float step = dt * speed_ * controller_->states[std::size_t(state_)].speed;
    // Normalised time counts state lengths: 0.02 s at speed 2 in a 0.5 s state adds 0.08. It is
    // not wrapped here, so loops pass 1 and Sample folds the time back. A zero step skips the
    // length calculation.
    if (step != 0) normalized_ += step / StateLength(state_);
}

void Animator::TakeTransition() {
    const AnimatorState& s = controller_->states[std::size_t(state_)];
    auto take = [&](const AnimatorTransition& t, int to) {
        if (to < 0 || !Holds(t, normalized_)) return false;
        // Triggers are cleared only once the transition is certain; one that fails on another
        // condition leaves them set for later frames.
        ConsumeTriggers(t);
        StartState(to, t.offset);
        return true;
    };
    for (std::size_t i = 0; i < controller_->anyState.size(); ++i)
        if (anyDestinations_[i] != state_ && take(controller_->anyState[i], anyDestinations_[i])) return;
    const std::vector<int>& to = destinations_[std::size_t(state_)];
    for (std::size_t i = 0; i < s.transitions.size(); ++i)
        if (take(s.transitions[i], to[i])) return;
}

bool Animator::Holds(const AnimatorTransition& t, float normalized) const {
    // The time compared is unwrapped, so on a loop an exit time of 0.9 also holds at 1.3, not just
    // within a window of each round.
    if (t.hasExitTime && normalized < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        int i = ParameterIndex(AnimatorHash(c.parameter));
        // A condition on an unknown parameter blocks the whole transition.
        if (i < 0) return false;
        float v = parameters_[std::size_t(i)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v != 0; break;
            case ConditionMode::IfNot: ok = v == 0; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            case ConditionMode::Equals: ok = v == c.threshold; break;
            case ConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    // Without conditions a transition needs its exit time.
    return !t.conditions.empty() || t.hasExitTime;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        int i = ParameterIndex(AnimatorHash(c.parameter));
        // The declared type is tested, so a Bool parameter keeps its value even if it was raised
        // through SetTrigger.
        if (i >= 0 && controller_->parameters[std::size_t(i)].type == AnimatorParameterType::Trigger) parameters_[std::size_t(i)] = 0;
    }
}

// Collects the clips of every state at once, so a state change needs no new path lookups. The raw
// clip pointers stay valid because controller_ owns the clips.
void Animator::Bind() {
    bound_ = true;
    tracks_.clear();
    clips_.clear();
    slots_.clear();
    for (const AnimatorState& s : controller_->states) {
        auto add = [&](const ClipPtr& clip) {
            // A clip used by several states is bound once; the pointer is its identity.
            if (!clip || std::find(clips_.begin(), clips_.end(), clip.get()) != clips_.end()) return;
            clips_.push_back(clip.get());
            slots_.emplace_back();
            for (const AnimationBinding& b : clip->curves) {
                int track = TrackFor(b);
                int component = 0;
                // X, red, alpha as a property of its own, and the active flag fall through to
                // component 0. A curve on Y in track 2 writes to values_[9], that is 2 * 4 + 1.
                switch (b.property) {
                    case AnimatedProperty::PositionY: case AnimatedProperty::RotationY: case AnimatedProperty::ScaleY:
                    case AnimatedProperty::ColorG: component = 1; break;
                    case AnimatedProperty::PositionZ: case AnimatedProperty::RotationZ: case AnimatedProperty::ScaleZ:
                    case AnimatedProperty::ColorB: component = 2; break;
                    case AnimatedProperty::ColorA: component = 3; break;
                    default: break;
                }
                // One slot is added per curve in the clip's order, since Sample pairs slots and
                // curves by index.
                slots_.back().push_back({track, component});
            }
        };
        add(s.clip);
        for (const BlendTree& tree : s.blendTrees)
            for (const BlendChild& c : tree.children) add(c.clip);
    }
    values_.assign(tracks_.size() * 4, 0.f);
    weights_.assign(tracks_.size() * 4, 0.f);
}

// The comparisons rely on the declaration order of AnimatedProperty: a new or moved enumerator
// must stay within its group.
Animator::TrackKind Animator::KindOf(AnimatedProperty p) {
    if (p <= AnimatedProperty::PositionZ) return TrackKind::Position;
    if (p <= AnimatedProperty::RotationZ) return TrackKind::Rotation;
    if (p <= AnimatedProperty::ScaleZ) return TrackKind::Scale;
    if (p <= AnimatedProperty::ColorA) return TrackKind::Color;
    return p == AnimatedProperty::Alpha ? TrackKind::Alpha : TrackKind::Active;
}

// A path that leads nowhere binds to nothing: its curves are evaluated and dropped.
int Animator::TrackFor(const AnimationBinding& b) {
    TrackKind kind = KindOf(b.property);
    int hash = AnimatorHash(b.path);
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i].kind == kind && tracks_[i].pathHash == hash) return int(i);
    // Curves of the same kind and path share a track, so x, y and z of one position are written
    // together. An unresolved track is stored too, which keeps the slot indices valid and spares a
    // second lookup and warning within the same binding.
    Track t{kind, hash, {}, {}};
    t.transform = b.path.empty() ? &transform() : transform().Find(b.path);
    if (!t.transform) LogWarningf("Animator {}: nothing at \"{}\"", name(), b.path);
    if (t.transform && (kind == TrackKind::Color || kind == TrackKind::Alpha)) t.graphic = t.transform->GetComponent<Graphic>();
    tracks_.push_back(std::move(t));
    return int(tracks_.size()) - 1;
}

const std::vector<Animator::Slot>* Animator::SlotsOf(const AnimationClip* clip) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i] == clip) return &slots_[i];
    return nullptr;
}

// Adds to the buffers instead of writing to objects, so clips can be mixed in any order; Pose must
// have cleared the buffers first.
void Animator::Sample(const AnimationClip& clip, float normalizedTime, float weight) {
    const std::vector<Slot>* slots = SlotsOf(&clip);
    if (!slots || weight <= 0) return;
    float length = clip.length();
    float t = normalizedTime * length;
    // At normalised time 1.25 a looping 2 s clip is read at 0.5 s, while one that does not loop
    // holds its value at 2 s.
    if (clip.loop) t = normalizedTime >= 0 ? Fmod(t, length) : 0.f;
    else t = std::clamp(t, 0.f, length);
    for (std::size_t i = 0; i < clip.curves.size(); ++i) {
        const Slot& s = (*slots)[i];
        std::size_t at = std::size_t(s.track) * 4 + std::size_t(s.component);
        values_[at] += weight * clip.curves[i].curve.Evaluate(t);
        // The weights are summed per component, so a property animated by only one of two blended
        // clips still gets its full value: 10 at weight 0.75 gives 7.5 / 0.75 = 10.
        weights_[at] += weight;
    }
}

void Animator::Pose() {
    std::fill(values_.begin(), values_.end(), 0.f);
    // A weight left at 0 marks a component the current state does not drive.
    std::fill(weights_.begin(), weights_.end(), 0.f);
    const AnimatorState& s = controller_->states[std::size_t(state_)];
    if (s.clip) {
        Sample(*s.clip, normalized_, 1);
    }
    for (std::size_t i = 0; i < s.blendTrees.size(); ++i) {
        const BlendTree& tree = s.blendTrees[i];
        if (tree.children.empty()) continue;
        int a = 0, b = 0;
        float w = BlendWeight(tree, treeParameters_[std::size_t(state_)][i], a, b);
        const ClipPtr& ca = tree.children[std::size_t(a)].clip;
        const ClipPtr& cb = tree.children[std::size_t(b)].clip;
        // Both children are read at the same normalised time, so clips of different lengths stay
        // in step.
        if (ca) Sample(*ca, normalized_, 1 - w);
        // At the ends of the range a equals b, and the first call has already given that child
        // full weight.
        if (b != a && cb) Sample(*cb, normalized_, w);
    }
    for (std::size_t i = 0; i < tracks_.size(); ++i) ApplyTrack(int(i), &values_[i * 4], &weights_[i * 4]);
}

void Animator::ApplyTrack(int track, const float* value, const float* weight) {
    // Nothing in the current state drives this track, so the target keeps whatever it last held.
    if (weight[0] <= 0 && weight[1] <= 0 && weight[2] <= 0 && weight[3] <= 0) return;
    Track& t = tracks_[std::size_t(track)];
    Transform* tr = t.transform.get();
    if (!tr) return;
    // Starts from the target's present value and replaces only the weighted components: a clip
    // that moves y leaves x and z alone.
    auto blend = [&](auto v, int n) {
        for (int c = 0; c < n; ++c)
            if (weight[c] > 0) v[c] = value[c] / weight[c];
        return v;
    };
    switch (t.kind) {
        case TrackKind::Position: tr->SetLocalPosition(blend(tr->localPosition(), 3)); break;
        case TrackKind::Rotation: {
            bool all = weight[0] > 0 && weight[1] > 0 && weight[2] > 0;
            // Euler angles read back from a rotation can come out as a different triple for the
            // same orientation, which would make the unanimated axes jump.
            Vector3 kept = tr->localRotation() == t.writtenRotation ? t.writtenAngles : tr->localEulerAngles();
            const Vector3 angles = blend(all ? Vector3(0) : kept, 3);
            // A pose held from frame to frame writes the same angles: their rotation is known.
            const bool same = t.written && SameBits(angles, t.writtenAngles);
            // Must follow the comparison above, which needs the previous angles.
            t.writtenAngles = angles;
            // The rotation is set even when the angles are unchanged, because other code may have
            // turned the transform since the last pose.
            tr->SetLocalRotation(same ? t.writtenRotation : Euler(angles));
            // Read back rather than computed, so the next frame compares against exactly what the
            // transform holds.
            t.writtenRotation = tr->localRotation();
            t.written = true;
            break;
        }
        case TrackKind::Scale: tr->SetLocalScale(blend(tr->localScale(), 3)); break;
        case TrackKind::Color:
            if (Graphic* g = t.graphic.get()) {
                Color c = g->color();
                Vector4 v = blend(Vector4(c.r, c.g, c.b, c.a), 4);
                g->SetColor({v.x, v.y, v.z, v.w});
            }
            break;
        case TrackKind::Alpha:
            // Alpha and active tracks use component 0 alone, so the early return guarantees a
            // divisor above 0.
            if (Graphic* g = t.graphic.get()) g->SetAlpha(value[0] / weight[0]);
            break;
        case TrackKind::Active: {
            // A blend is decided by its weighted mean: on at 0.75 against off at 0.25 gives 0.75,
            // which is on.
            bool on = value[0] / weight[0] > 0.5f;
            // Called only on a change, so a held pose does not switch the object again each frame.
            if (tr->gameObject().activeSelf() != on) tr->gameObject().SetActive(on);
            break;
        }
    }
}

}  // namespace eng
