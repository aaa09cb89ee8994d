/*
 * Turns the pairs reported during a step into events and delivers them to components. A step runs
 * as Begin, an Add for each touch, Finish, then Dispatch. Finish sorts the touches and walks them
 * side by side with the last step's pairs, so that a key found in one list or both decides the
 * event. The pairs found now then become the list for the next comparison, and each collider's
 * `pairs` counts its entries there. Collision events refer to touches by index, so Dispatch has to
 * come before the next Begin clears them.
 */
#include "engine/physics/contacts.h"

#include <algorithm>
#include <limits>

#include "engine/core/gameobject.h"
#include "engine/physics/simulation.h"

namespace eng::detail {
namespace {

// The first id fills the upper 32 bits, so the order of the arguments matters; Add puts the
// smaller id first to give a pair the same key whichever way it is reported.
std::uint64_t KeyOf(const Collider* a, const Collider* b) {
    return (std::uint64_t(a->instanceId()) << 32) | b->instanceId();
}

// Still in the world: neither destroyed nor disabled since the pair was recorded.
bool Present(const Collider* c) {
    if (!c) return false;
    Attachment a = Simulation::StateOf(*c).attachment;
    return a == Attachment::Static || a == Attachment::Ghost || a == Attachment::Part;
}

// A collider without a body counts as standing still.
Vector3 ImpactVelocity(const Collider& c) {
    Rigidbody* body = Simulation::StateOf(c).body;
    return body ? Simulation::StateOf(*body).impactVelocity : Vector3(0.f);
}

}  // namespace

ContactTracker::ContactTracker() {
    // A Bullet manifold holds up to four points.
    constexpr std::size_t kPointsPerPair = 4;
    current_.reserve(kReservedPairs);
    points_.reserve(kReservedPairs * kPointsPerPair);
    previous_.reserve(kReservedPairs);
    next_.reserve(kReservedPairs);
    events_.reserve(kReservedPairs);
    collision_.contacts.reserve(4 * kPointsPerPair);
}

void ContactTracker::Begin() {
    current_.clear();
    points_.clear();
}

void ContactTracker::Add(Collider* a, Collider* b, PairKind kind, const ContactPoint* points, int count) {
    bool swapped = a->instanceId() > b->instanceId();
    if (swapped) std::swap(a, b);
    int first = int(points_.size());
    for (int i = 0; i < count; ++i) {
        ContactPoint p = points[i];
        // Swapping the sides also turns the normal round, which keeps it pointing from b towards
        // a.
        if (swapped) p.normal = -p.normal;
        points_.push_back(p);
    }
    current_.push_back({KeyOf(a, b), a, b, kind, first, count});
}

void ContactTracker::Finish() {
    std::sort(current_.begin(), current_.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    events_.clear();
    next_.clear();
    // A list that has run out reports the largest key, so what is left of the other one is still
    // worked through.
    constexpr std::uint64_t kEnd = std::numeric_limits<std::uint64_t>::max();
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < previous_.size()) {
        // One pair may be added several times in a step. Sorting puts those touches side by side,
        // and the run from i to end makes one event, with the first touch giving the kind.
        std::size_t end = i;
        while (end < current_.size() && current_[end].key == current_[i].key) ++end;
        std::uint64_t now = i < current_.size() ? current_[i].key : kEnd;
        std::uint64_t before = j < previous_.size() ? previous_[j].key : kEnd;
        // The pair was there last step and is gone now. With old keys 3, 7 and new keys 5, 7, key
        // 3 ends here, 5 begins below and 7 continues. A collision ends without an event.
        if (before < now) {
            const Pair& p = previous_[j++];
            if (p.kind == PairKind::Trigger) Emit(EventKind::Exit, p.a, p.b, 0, 0);
            continue;
        }
        const Touch& t = current_[i];
        // A pair whose kind changed does not continue: a trigger that turned solid gets an Exit
        // and then a Collide, and a solid one that became a trigger gets an Enter.
        bool continues = before == now && previous_[j].kind == t.kind;
        if (before == now && !continues && previous_[j].kind == PairKind::Trigger)
            Emit(EventKind::Exit, t.a, t.b, 0, 0);
        // Triggers report each step they touch, collisions only the step they begin. The range i
        // to end lets FillCollision gather the points of the whole run.
        if (t.kind == PairKind::Trigger) Emit(continues ? EventKind::Stay : EventKind::Enter, t.a, t.b, 0, 0);
        else if (!continues) Emit(EventKind::Collide, t.a, t.b, int(i), int(end));
        if (before == now) ++j;
        next_.push_back({t.key, t.a, t.b, t.kind});
        i = end;
    }
    // Counts follow the list: the old entries are taken off and the new ones added, so a pair in
    // both comes out even. Drop and Partners rely on a zero to skip their search.
    for (const Pair& p : previous_) {
        --Simulation::StateOf(*p.a).pairs;
        --Simulation::StateOf(*p.b).pairs;
    }
    for (const Pair& p : next_) {
        ++Simulation::StateOf(*p.a).pairs;
        ++Simulation::StateOf(*p.b).pairs;
    }
    std::swap(previous_, next_);
}

void ContactTracker::Emit(EventKind kind, Collider* a, Collider* b, int firstTouch, int lastTouch) {
    events_.push_back({kind, Ref<Collider>(a), Ref<Collider>(b), firstTouch, lastTouch});
}

// `partner` runs while previous_ is being compacted, so it must not change that list. Events
// already recorded stay, and the presence checks in DeliverTo stop them if the collider is gone.
void ContactTracker::Drop(Collider& c, const std::function<void(Collider&)>& partner) {
    ColliderState& s = Simulation::StateOf(c);
    if (s.pairs == 0) return;
    std::erase_if(previous_, [&](const Pair& p) {
        if (p.a != &c && p.b != &c) return false;
        Collider& other = p.a == &c ? *p.b : *p.a;
        --Simulation::StateOf(other).pairs;
        partner(other);
        return true;
    });
    s.pairs = 0;
}

void ContactTracker::Partners(const Collider& c, const std::function<void(Collider&)>& partner) const {
    if (Simulation::StateOf(c).pairs == 0) return;
    for (const Pair& p : previous_) {
        if (p.a == &c) partner(*p.b);
        else if (p.b == &c) partner(*p.a);
    }
}

void ContactTracker::Dispatch() {
    // Exits before enters, so something moving from one trigger into the next is never in
    // neither; collision enters last.
    for (EventKind pass : {EventKind::Exit, EventKind::Enter, EventKind::Stay, EventKind::Collide})
        for (std::size_t i = 0; i < events_.size(); ++i)
            if (events_[i].kind == pass) Deliver(events_[i]);
}

void ContactTracker::Deliver(const Event& e) {
    DeliverTo(e, true);
    DeliverTo(e, false);
}

Component::ContactHook ContactTracker::HookOf(EventKind kind) {
    switch (kind) {
        case EventKind::Enter: return Component::kTriggerEnter;
        case EventKind::Stay: return Component::kTriggerStay;
        case EventKind::Exit: return Component::kTriggerExit;
        case EventKind::Collide: break;
    }
    return Component::kCollisionEnter;
}

namespace {

bool AnyHandles(const GameObject* go, Component::ContactHook hook) {
    if (!go) return false;
    for (const auto& c : go->components())
        if (c->HandlesContact(hook)) return true;
    return false;
}

}  // namespace

void ContactTracker::DeliverTo(const Event& e, bool toA) {
    Collider* self = toA ? e.a.get() : e.b.get();
    Collider* other = toA ? e.b.get() : e.a.get();
    // Both sides must still be in the world, so even an Exit is dropped once either collider has
    // left it.
    if (!Present(self) || !Present(other)) return;
    const Component::ContactHook hook = HookOf(e.kind);
    GameObject* own = &self->gameObject();
    Rigidbody* body = Simulation::StateOf(*self).body;
    // A body on the collider's own object adds no second receiver, or its components would hear
    // the event twice.
    GameObject* bodyObject = body && &body->gameObject() != own ? &body->gameObject() : nullptr;
    // Most events reach objects none of whose components listen to them.
    if (!AnyHandles(own, hook) && !AnyHandles(bodyObject, hook)) return;
    if (e.kind == EventKind::Collide) FillCollision(e, toA);
    // Held as Ref because a callback may destroy a receiver; get() is asked again before each
    // component.
    Ref<GameObject> receivers[2] = {own, bodyObject};
    for (const Ref<GameObject>& receiver : receivers) {
        for (std::size_t k = 0;; ++k) {
            GameObject* go = receiver.get();
            // The size is read afresh each time round, since a callback may add or remove
            // components.
            if (!go || k >= go->components().size()) break;
            Component* c = go->components()[k].get();
            if (!c->HandlesContact(hook) || !c->isActiveAndEnabled()) continue;
            // Checked again before each call, as the component before may have destroyed or
            // disabled either collider.
            if (!Present(e.a.get()) || !Present(e.b.get())) return;
            switch (e.kind) {
                case EventKind::Enter: c->OnTriggerEnter(*other); break;
                case EventKind::Stay: c->OnTriggerStay(*other); break;
                case EventKind::Exit: c->OnTriggerExit(*other); break;
                case EventKind::Collide: c->OnCollisionEnter(collision_); break;
            }
        }
    }
}

void ContactTracker::FillCollision(const Event& e, bool toA) {
    Collider& self = toA ? *e.a : *e.b;
    Collider& other = toA ? *e.b : *e.a;
    collision_.collider = &other;
    collision_.rigidbody = Simulation::StateOf(other).body;
    collision_.gameObject = &other.gameObject();
    collision_.relativeVelocity = ImpactVelocity(other) - ImpactVelocity(self);
    collision_.contacts.clear();
    for (int t = e.firstTouch; t < e.lastTouch; ++t)
        for (int p = 0; p < current_[t].count; ++p) {
            ContactPoint point = points_[current_[t].first + p];
            // Stored normals point towards a; for b as the receiver they are reversed, so they
            // point towards the receiving side either way.
            if (!toA) point.normal = -point.normal;
            collision_.contacts.push_back(point);
        }
}

}  // namespace eng::detail
