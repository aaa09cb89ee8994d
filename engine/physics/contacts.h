#pragma once
// Touching pairs step by step, turned into enter / stay / exit events and sent to components.
//
// Each step collects the pairs touching now, compares them with the last step's (both kept
// sorted, so nothing is quadratic) and records events first; components hear of them only
// afterwards, and every delivery checks that both colliders are still there, so a callback may
// destroy or deactivate anything. All lists keep their storage from step to step.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/filter.h"

namespace eng::detail {

class ContactTracker {
public:
    // Room for a busy scene from the start (a fight in a full corridor touches about 130 pairs
    // at its peaks), so a step that beats the last peak need not grow the lists.
    static constexpr std::size_t kReservedPairs = 512;
    ContactTracker();
    void Begin();
    // Normals point from b towards a.
    void Add(Collider* a, Collider* b, PairKind kind, const ContactPoint* points, int count);
    void Finish();
    void Dispatch();
    // A collider left the world: its pairs go without events; `partner` hears of each other side.
    void Drop(Collider& c, const std::function<void(Collider&)>& partner);
    // Every collider c touched at the last step.
    void Partners(const Collider& c, const std::function<void(Collider&)>& partner) const;

private:
    enum class EventKind { Exit, Enter, Stay, Collide };
    struct Touch {
        std::uint64_t key;
        Collider* a;
        Collider* b;
        PairKind kind;
        int first;
        int count;
    };
    struct Pair {
        std::uint64_t key;
        Collider* a;
        Collider* b;
        PairKind kind;
    };
    struct Event {
        EventKind kind;
        Ref<Collider> a;
        Ref<Collider> b;
        int firstTouch;
        int lastTouch;
    };

    void Emit(EventKind kind, Collider* a, Collider* b, int firstTouch, int lastTouch);
    void Remember(std::size_t begin, std::size_t end);
    void Deliver(const Event& e);
    static Component::ContactHook HookOf(EventKind kind);
    void DeliverTo(const Event& e, bool toA);
    void FillCollision(const Event& e, bool toA);

    std::vector<Touch> current_;
    std::vector<ContactPoint> points_;
    std::vector<Pair> previous_;
    std::vector<Pair> next_;
    std::vector<Event> events_;
    Collision collision_;
};

}  // namespace eng::detail
