#pragma once
// Routines: C++20 coroutines resumed by the world's scheduler.
//
//   eng::Routine Blink() { while (true) { co_await eng::WaitSeconds(0.5f); ... } }
//   handle_ = StartRoutine(Blink());
//
// A routine runs synchronously up to its first wait. It belongs to the component that
// started it and ends when that component's object is deactivated or destroyed (not when
// only the component is disabled). Coroutine frames come from a size-class pool, so
// starting routines in a warm game makes no heap allocation.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace eng {

class Component;
class Scheduler;

enum class WaitKind : std::uint8_t { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, While, Routine };

// Identifies one started routine; reads as finished once it ended or was stopped.
struct RoutineHandle {
    std::int32_t index = -1;
    std::uint32_t generation = 0;
    bool Running() const;
    explicit operator bool() const { return Running(); }
};

struct RoutinePromise;

class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(h_, {}); }

    // `co_await Child();` starts the child under the same component and waits for it.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<RoutinePromise> parent);
    void await_resume() const noexcept {}

private:
    Handle h_;
};

struct Wait {
    WaitKind kind = WaitKind::None;
    double target = 0;
    std::int64_t frame = 0;
    bool (*test)(const void*) = nullptr;
    const void* context = nullptr;
    RoutineHandle routine;
};

struct RoutinePromise {
    Wait wait;
    std::int32_t slot = -1;

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
};

namespace detail {
std::int64_t CurrentFrame();
double CurrentTime();
double CurrentRealTime();
inline Wait MakeWait(WaitKind kind, double target = 0, bool (*test)(const void*) = nullptr, const void* context = nullptr) {
    Wait w;
    w.kind = kind;
    w.target = target;
    w.frame = CurrentFrame();
    w.test = test;
    w.context = context;
    return w;
}
// Records a wait on the promise of the routine being suspended.
template <class Derived>
struct Awaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const noexcept {
        h.promise().wait = static_cast<const Derived*>(this)->MakeWait();
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame : detail::Awaiter<NextFrame> {
    Wait MakeWait() const { return detail::MakeWait(WaitKind::NextFrame); }
};
struct EndOfFrame : detail::Awaiter<EndOfFrame> {
    Wait MakeWait() const { return detail::MakeWait(WaitKind::EndOfFrame); }
};
// Scaled game time: does not pass while the time scale is 0.
struct WaitSeconds : detail::Awaiter<WaitSeconds> {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    Wait MakeWait() const { return detail::MakeWait(WaitKind::Seconds, detail::CurrentTime() + seconds); }
};
// Real time: passes whatever the time scale.
struct WaitRealSeconds : detail::Awaiter<WaitRealSeconds> {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;
    Wait MakeWait() const { return detail::MakeWait(WaitKind::RealSeconds, detail::CurrentRealTime() + seconds); }
};

// Resumes (after Update) in the first frame in which the condition holds; goes on at
// once when it already holds.
// The condition must be trivially copyable (capture pointers, not strings): g++ 12 may move
// an awaiter held in a coroutine frame bytewise.
template <class F>
struct WaitUntil {
    static_assert(std::is_trivially_copyable_v<F>, "capture pointers or plain values in a wait condition");
    explicit WaitUntil(F f) : fn(std::move(f)) {}
    F fn;
    bool await_ready() const { return fn(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const noexcept {
        h.promise().wait = detail::MakeWait(WaitKind::Until, 0, &Test, this);
    }
    void await_resume() const noexcept {}
    static bool Test(const void* self) { return static_cast<const WaitUntil*>(self)->fn(); }
};
template <class F>
struct WaitWhile {
    static_assert(std::is_trivially_copyable_v<F>, "capture pointers or plain values in a wait condition");
    explicit WaitWhile(F f) : fn(std::move(f)) {}
    F fn;
    bool await_ready() const { return !fn(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const noexcept {
        h.promise().wait = detail::MakeWait(WaitKind::While, 0, &Test, this);
    }
    void await_resume() const noexcept {}
    static bool Test(const void* self) { return static_cast<const WaitWhile*>(self)->fn(); }
};

// `co_await handle;` waits for another routine to end.
struct WaitRoutine {
    RoutineHandle handle;
    bool await_ready() const { return !handle.Running(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const noexcept {
        h.promise().wait = detail::MakeWait(WaitKind::Routine);
        h.promise().wait.routine = handle;
    }
    void await_resume() const noexcept {}
};
inline WaitRoutine operator co_await(RoutineHandle h) { return {h}; }

}  // namespace eng
