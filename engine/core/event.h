#pragma once
// A list of listeners. Scene-bound listeners (set up by scene builders on a target object)
// run before listeners added in code, and are re-pointed into the copy when their target
// is cloned with its tree. A listener whose target is gone is skipped. A listener that throws
// is logged and the others still run, as a game goes on past one failing call.
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/util/log.h"

namespace eng {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    int AddListener(Fn fn) {
        added_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (auto& l : added_)
            if (l.id == id) l.id = 0;
        Compact();
    }
    // Removes the listeners added in code; scene-bound ones stay.
    void RemoveAllListeners() {
        for (auto& l : added_) l.id = 0;
        Compact();
    }

    template <class C>
    void AddSceneListener(C* target, void (C::*method)(Args...)) {
        bound_.push_back({Ref<Object>(target), [method](Object* o, Args... a) { (static_cast<C*>(o)->*method)(a...); }});
    }
    template <class C, class F>
    void AddSceneListener(C* target, F call) {
        bound_.push_back({Ref<Object>(target), [call](Object* o, Args... a) { call(*static_cast<C*>(o), a...); }});
    }
    bool HasSceneListeners() const { return !bound_.empty(); }
    int sceneListenerCount() const { return int(bound_.size()); }
    int listenerCount() const { return int(added_.size()); }

    void Invoke(Args... args) {
        ++depth_;
        for (std::size_t i = 0; i < bound_.size(); ++i)
            if (Object* o = bound_[i].target.get()) Guarded([&] { bound_[i].call(o, args...); });
        for (std::size_t i = 0; i < added_.size(); ++i)
            if (added_[i].id) Guarded([&] { added_[i].fn(args...); });
        --depth_;
        Compact();
    }

private:
    struct Bound {
        Ref<Object> target;
        std::function<void(Object*, Args...)> call;
    };
    struct Added {
        int id;
        Fn fn;
    };
    template <class F>
    static void Guarded(F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            LogErrorf("Exception in an event listener: {}", e.what());
        }
    }
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(added_, [](const Added& l) { return l.id == 0; });
    }

    std::vector<Bound> bound_;
    std::vector<Added> added_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace eng
