#pragma once
// Base of everything that lives in the world, and the weak handle `Ref<T>`.
//
// A Ref reads null once its object is destroyed. Refs copied while an object tree is
// being cloned are remembered, and after the copy they are pointed at the clones of their
// targets, so a template's internal references land inside the copy.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

struct Life {
    bool alive = true;
};

class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool alive() const { return life_->alive; }
    std::uint32_t instanceId() const { return id_; }
    const std::shared_ptr<Life>& life() const { return life_; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<Life> life_;
    std::uint32_t id_;
};

// The class name of an object without its namespace ("ParticleSystem"), for log lines.
std::string TypeNameOf(const Object& o);

class RefBase;

// Active while Instantiate copies a tree: maps originals to clones and collects the
// Refs that need retargeting.
class CloneContext {
public:
    using Fixer = void (*)(RefBase&, Object&);

    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* current();
    void Map(const Object& original, Object& clone) { map_[&original] = &clone; }
    void Remember(RefBase& ref, Fixer fix) { fixups_.emplace_back(&ref, fix); }
    // Retargets every remembered Ref whose target was cloned.
    void Finish();

private:
    std::unordered_map<const Object*, Object*> map_;
    std::vector<std::pair<RefBase*, Fixer>> fixups_;
    CloneContext* previous_;
};

class RefBase {
public:
    Object* object() const { return life_ && life_->alive ? obj_ : nullptr; }

protected:
    RefBase() = default;
    explicit RefBase(Object* o) : obj_(o), life_(o ? o->life() : nullptr) {}
    Object* rawObject() const { return obj_; }
    void Retarget(Object* o) {
        obj_ = o;
        life_ = o ? o->life() : nullptr;
    }

    Object* obj_ = nullptr;
    std::shared_ptr<Life> life_;
    friend class CloneContext;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(AsObject(p)), ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    Ref(const Ref& o) : RefBase(o), ptr_(o.ptr_) { RememberForClone(); }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;
    Ref& operator=(T* p) { return *this = Ref(p); }

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    static Object* AsObject(T* p) {
        if constexpr (std::is_base_of_v<Object, T>) return p;
        else return dynamic_cast<Object*>(p);
    }
    void RememberForClone() {
        if (CloneContext* c = CloneContext::current(); c && obj_) c->Remember(*this, &Fix);
    }
    static void Fix(RefBase& base, Object& clone) {
        auto& self = static_cast<Ref&>(base);
        if (T* t = dynamic_cast<T*>(&clone)) {
            self.Retarget(&clone);
            self.ptr_ = t;
        }
    }
    friend class CloneContext;

    T* ptr_ = nullptr;
};

}  // namespace eng
