#pragma once
// The pool state every pooled object carries, and the callbacks game code installs:
// the re-use reset (run after each lending) and the return test.
#include <functional>
#include <optional>

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"

namespace hra {

class PollManager;

class PollObjekt : public eng::Component {
public:
    using MetodaZPollu = std::function<void()>;
    using DoPolluPodminka = std::function<bool()>;

    struct Metody {
        eng::Event<> zPollu;
        eng::Event<> doPollu;
    };
    struct Komponenty {
        eng::Ref<eng::Transform> transform;
        eng::Ref<eng::GameObject> gameobject;
        eng::Ref<eng::Rigidbody> rigidbody;
    };

    Metody metody;
    Komponenty komponenty;
    MetodaZPollu metodaZPollu;
    DoPolluPodminka doPolluPodminka;

    bool VPollu() const { return vPollu_; }
    // True runs the return steps, false the lending steps.
    void SetVPollu(bool vPollu);
    float CasExistence() const { return casExistence_; }
    PollManager* pollManager() const { return pollManager_.get(); }
    void SetPollManager(PollManager* pool) { pollManager_ = pool; }

    // Back to its own pool.
    void DoPollu();

    void Awake() override;
    void Start() override;

private:
    // A body that was not kinematic when made sleeps as kinematic while in the pool.
    void NastavKinematic(bool vPollu);

    bool vPollu_ = false;
    std::optional<bool> isKinematicPuvodni_;
    float casExistence_ = 0;
    eng::Ref<PollManager> pollManager_;
};

}  // namespace hra
