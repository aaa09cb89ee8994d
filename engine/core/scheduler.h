#pragma once
// Keeps the started routines and resumes them when their waits are over.
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace eng {

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);
    void StopEverything();
    bool Running(RoutineHandle handle) const;
    Component* OwnerOf(const RoutinePromise& promise) const;
    int count() const { return live_; }

    // Frame step 5: every routine whose wait is over, except end-of-frame waits.
    void ResumeWaiting();
    // Frame step 8.
    void ResumeEndOfFrame();

private:
    struct Slot {
        Routine::Handle handle;
        Component* owner = nullptr;
        std::uint32_t generation = 1;
        std::int32_t prevOwned = -1;
        std::int32_t nextOwned = -1;
        bool running = false;
        bool stopRequested = false;
        // The wait's kind and its due frame or time, copied from the routine's frame so the
        // sweep over waiting routines stays inside this array.
        WaitKind waitKind = WaitKind::None;
        double dueTime = 0;
        std::int64_t dueFrame = 0;
        std::int32_t orderPos = -1;  // where the routine stands in order_
    };

    bool Ready(const Slot& s, const TimeState& t) const;
    void Resume(std::int32_t index);
    void NoteWait(const Slot& s);
    void Finish(std::int32_t index);
    void Link(std::int32_t index, Component& owner);
    void SetDue(const Slot& s, double due) { due_[std::size_t(s.orderPos)] = due; }
    void Unlink(std::int32_t index);

    std::vector<Slot> slots_;
    std::vector<std::int32_t> free_;
    std::vector<RoutineHandle> order_;
    // Beside each entry of order_: the due time of a routine waiting for game seconds, or
    // minus infinity where the sweep has to look (any other wait, a running or ended routine).
    // A sweep passes over a routine not yet due without touching its slot.
    std::vector<double> due_;
    std::vector<RoutineHandle> endOfFrame_;
    std::vector<RoutineHandle> endOfFrameRunning_;
    int live_ = 0;
    // While every routine in order_ waits for game seconds and none has ended since the last
    // sweep, a sweep before the earliest of their due times would resume nothing and drop
    // nothing, so it is left out.
    double earliestDue_ = 0;
    bool sweepNeeded_ = true;
};

}  // namespace eng
