/*
 * Runs coroutines in reusable slots named by index and generation. Start links a slot to its
 * owner, appends it to order_ and resumes it up to its first wait; Resume then copies that wait
 * into the slot, and later sweeps resume the routines whose waits are over. Finish frees the slot
 * at once but leaves its order_ entry for a sweep to drop. due_ runs parallel to order_, with
 * orderPos leading from a slot to its entry. A resume can grow these arrays, so slot references
 * must be taken again after it.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/gameobject.h"
#include "engine/core/world.h"
#include "engine/util/log.h"

namespace eng {
namespace {
// Tells the sweep to look at the routine.
constexpr double kLook = -std::numeric_limits<double>::infinity();
}  // namespace

Scheduler::Scheduler() {
    slots_.reserve(256);
    order_.reserve(256);
    due_.reserve(256);
    endOfFrame_.reserve(64);
    endOfFrameRunning_.reserve(64);
}

Scheduler::~Scheduler() { StopEverything(); }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        LogErrorf("Routine not started: object \"{}\" is inactive", owner.name());
        // Release took the frame out of the Routine, so nothing else would free it.
        h.destroy();
        return {};
    }
    std::int32_t index;
    if (free_.empty()) {
        index = std::int32_t(slots_.size());
        slots_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    slots_[index].handle = h;
    h.promise().slot = index;
    Link(index, owner);
    ++live_;
    RoutineHandle rh{index, slots_[index].generation};
    // The entry must exist before the first resume, because both Resume and Finish write due_ at
    // orderPos.
    slots_[index].orderPos = std::int32_t(order_.size());
    order_.push_back(rh);
    due_.push_back(kLook);
    Resume(index);
    return rh;
}

bool Scheduler::Running(RoutineHandle rh) const {
    if (rh.index < 0 || rh.index >= std::int32_t(slots_.size())) return false;
    const Slot& s = slots_[rh.index];
    // Finish raises the generation, so handle {3, 1} stays finished when slot 3 is reused as {3,
    // 2}. A routine asked to stop counts as finished even while its code still runs.
    return s.generation == rh.generation && s.handle && !s.stopRequested;
}

Component* Scheduler::OwnerOf(const RoutinePromise& promise) const {
    return promise.slot >= 0 ? slots_[promise.slot].owner : nullptr;
}

void Scheduler::Stop(RoutineHandle rh) {
    if (!Running(rh)) return;
    // A frame cannot be destroyed while its code is executing, so a running routine is only
    // flagged, and Resume finishes it when it next suspends.
    if (slots_[rh.index].running) slots_[rh.index].stopRequested = true;
    else Finish(rh.index);
}

void Scheduler::StopAll(Component& owner) {
    for (std::int32_t i = owner.firstRoutine_; i >= 0;) {
        // Read before Stop, since Finish clears the slot's links.
        std::int32_t next = slots_[i].nextOwned;
        Stop({i, slots_[i].generation});
        i = next;
    }
}

void Scheduler::StopEverything() {
    for (std::int32_t i = 0; i < std::int32_t(slots_.size()); ++i)
        if (slots_[i].handle && !slots_[i].running) Finish(i);
}

inline bool Scheduler::Ready(const Slot& s, const TimeState& t) const {
    switch (s.waitKind) {
        case WaitKind::NextFrame: return t.frameCount > s.dueFrame;
        // The margin absorbs rounding in the summed frame times.
        case WaitKind::Seconds: return t.time + 1e-9 >= s.dueTime;
        case WaitKind::RealSeconds: return t.realtime + 1e-9 >= s.dueTime;
        case WaitKind::Until: return s.handle.promise().wait.test(s.handle.promise().wait.context);
        case WaitKind::While: return !s.handle.promise().wait.test(s.handle.promise().wait.context);
        case WaitKind::Routine: return !Running(s.handle.promise().wait.routine);
        default: return false;
    }
}

void Scheduler::Resume(std::int32_t index) {
    Routine::Handle h = slots_[index].handle;
    // Cleared so that a suspension recording no wait is not taken for the previous one.
    h.promise().wait = {};
    slots_[index].running = true;
    h.resume();
    Slot& s = slots_[index];
    s.running = false;
    if (h.done() || s.stopRequested) {
        Finish(index);
        return;
    }
    const Wait& w = h.promise().wait;
    s.waitKind = w.kind;
    s.dueTime = w.target;
    s.dueFrame = w.frame;
    // A routine is resumed only once its wait is over or looked at, so its entry already
    // reads as due while it runs.
    SetDue(s, w.kind == WaitKind::Seconds ? w.target : kLook);
    NoteWait(s);
    if (w.kind == WaitKind::EndOfFrame) endOfFrame_.push_back({index, s.generation});
}

inline void Scheduler::NoteWait(const Slot& s) {
    // A running slot still holds the wait it has already passed, so its due time says nothing and
    // the next sweep has to look.
    if (s.waitKind == WaitKind::Seconds && !s.running) earliestDue_ = std::min(earliestDue_, s.dueTime);
    else sweepNeeded_ = true;
}

void Scheduler::Finish(std::int32_t index) {
    Slot& s = slots_[index];
    Routine::Handle h = s.handle;
    // Makes the next sweep visit the leftover entry and drop it. Must come before orderPos is
    // cleared, as SetDue indexes by it.
    SetDue(s, kLook);
    s.orderPos = -1;
    Unlink(index);
    s.handle = {};
    s.stopRequested = false;
    ++s.generation;
    free_.push_back(index);
    --live_;
    sweepNeeded_ = true;
    // Comes last and uses the copied handle: destructors of the routine's locals may call back
    // into the scheduler and move slots_, so s is not touched afterwards.
    h.destroy();
}

void Scheduler::Link(std::int32_t index, Component& owner) {
    Slot& s = slots_[index];
    s.owner = &owner;
    s.prevOwned = -1;
    // New routines go to the head of the owner's list, where -1 marks the end; the double links
    // let Unlink work without a search.
    s.nextOwned = owner.firstRoutine_;
    if (owner.firstRoutine_ >= 0) slots_[owner.firstRoutine_].prevOwned = index;
    owner.firstRoutine_ = index;
}

void Scheduler::Unlink(std::int32_t index) {
    Slot& s = slots_[index];
    if (s.prevOwned >= 0) slots_[s.prevOwned].nextOwned = s.nextOwned;
    else s.owner->firstRoutine_ = s.nextOwned;
    if (s.nextOwned >= 0) slots_[s.nextOwned].prevOwned = s.prevOwned;
    s.owner = nullptr;
    s.prevOwned = s.nextOwned = -1;
}

// Compacts order_ while sweeping it. At time 4 with A ended, B due at 5 and C at 7, A is dropped,
// B and C move to places 0 and 1, and earliestDue_ becomes 5, so sweeps before then return at
// once.
void Scheduler::ResumeWaiting() {
    const TimeState& t = World::Current().time();
    // Most routines wait for game seconds; the clock stands still during the sweep, so their
    // test is one compare against a bound taken once (with Ready's margin) and runs no code.
    const double now = t.time + 1e-9;
    if (!sweepNeeded_ && now < earliestDue_) return;
    // Reset before the loop, so that routines resumed or stopped during it can set it again for
    // the next sweep.
    sweepNeeded_ = false;
    earliestDue_ = std::numeric_limits<double>::infinity();
    std::size_t kept = 0;
    std::size_t count = order_.size();
    Slot* slots = slots_.data();
    RoutineHandle* order = order_.data();
    double* due = due_.data();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineHandle rh = order[i];
        if (now < due[i]) {
            earliestDue_ = std::min(earliestDue_, due[i]);
        } else {
            const Slot& s = slots[rh.index];
            if (s.generation != rh.generation || !s.handle || s.stopRequested) continue;
            if (!s.running) {
                bool seconds = s.waitKind == WaitKind::Seconds;
                bool ready = seconds ? now >= s.dueTime : Ready(s, t);
                if (ready) Resume(rh.index);
                // An Until or While condition is called code too, so the arrays are reloaded even
                // when it answers no. Routines started meanwhile are appended and visited in this
                // same sweep.
                if (ready || !seconds) {
                    // What ran may have started routines, which grow (and may move) the arrays.
                    count = order_.size();
                    slots = slots_.data();
                    order = order_.data();
                    due = due_.data();
                    if (ready && !Running(rh)) continue;
                }
            }
            NoteWait(slots[rh.index]);
        }
        if (kept != i) {
            order[kept] = rh;
            due[kept] = due[i];
            slots[rh.index].orderPos = std::int32_t(kept);
        }
        ++kept;
    }
    order_.resize(kept);
    due_.resize(kept);
}

void Scheduler::ResumeEndOfFrame() {
    // A routine that waits for the end of the frame again lands in the other list, so it runs at
    // the next call and not in this loop.
    std::swap(endOfFrame_, endOfFrameRunning_);
    for (RoutineHandle rh : endOfFrameRunning_)
        if (Running(rh) && !slots_[rh.index].running) Resume(rh.index);
    endOfFrameRunning_.clear();
}

// Routine frames come from size classes that are never given back, so a warm game
// starts routines without touching the heap.
namespace {
constexpr std::size_t kMinClass = 6;   // 64 bytes
constexpr std::size_t kMaxClass = 14;  // 16 KiB
struct FreeBlock {
    FreeBlock* next;
};
// The lists have no lock, so routines must be created and destroyed on one thread.
FreeBlock* freeLists[kMaxClass + 1] = {};

// Picks the smallest power of two that fits: 100 bytes give class 7, a block of 128, and anything
// up to 64 gives class 6.
std::size_t ClassOf(std::size_t size) {
    std::size_t c = kMinClass;
    while ((std::size_t(1) << c) < size) ++c;
    return c;
}
}  // namespace

void* RoutinePromise::operator new(std::size_t size) {
    std::size_t c = ClassOf(size);
    if (c > kMaxClass) return ::operator new(size);
    if (FreeBlock* b = freeLists[c]) {
        freeLists[c] = b->next;
        return b;
    }
    // Allocates the whole class size, so the block can later serve any frame of its class.
    return ::operator new(std::size_t(1) << c);
}

void RoutinePromise::operator delete(void* p, std::size_t size) noexcept {
    std::size_t c = ClassOf(size);
    if (c > kMaxClass) {
        ::operator delete(p);
        return;
    }
    auto* b = static_cast<FreeBlock*>(p);
    // The link is stored in the freed block itself, which at 64 bytes or more has room for it.
    b->next = freeLists[c];
    freeLists[c] = b;
}

void RoutinePromise::unhandled_exception() noexcept {
    try {
        // Rethrows to reach the exception's message. The coroutine then goes to its final suspend,
        // so Resume finishes it like one that returned, and routines waiting for it go on.
        throw;
    } catch (const std::exception& e) {
        LogErrorf("Routine failed: {}", e.what());
    } catch (...) {
        LogError("Routine failed");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<RoutinePromise> parent) {
    Scheduler& s = World::Current().scheduler();
    Component* owner = s.OwnerOf(parent.promise());
    if (!owner) return false;
    RoutineHandle child = s.Start(*owner, std::move(*this));
    // The child may have ended before its first wait or been refused for an inactive object;
    // returning false lets the parent continue at once.
    if (!s.Running(child)) return false;
    parent.promise().wait = detail::MakeWait(WaitKind::Routine);
    parent.promise().wait.routine = child;
    return true;
}

// World::Exists is asked first, so a handle that outlives the world reads as finished.
bool RoutineHandle::Running() const { return World::Exists() && World::Current().scheduler().Running(*this); }

namespace detail {
std::int64_t CurrentFrame() { return World::Current().time().frameCount; }
double CurrentTime() { return World::Current().time().time; }
double CurrentRealTime() { return World::Current().time().realtime; }
}  // namespace detail

}  // namespace eng
