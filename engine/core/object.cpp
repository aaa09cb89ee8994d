#include "engine/core/object.h"

namespace eng {
namespace {
std::uint32_t nextId = 1;
thread_local CloneContext* currentClone = nullptr;
}  // namespace

Object::Object() : life_(std::make_shared<Life>()), id_(nextId++) {}
Object::Object(const Object&) : Object() {}
Object::~Object() { life_->alive = false; }

CloneContext::CloneContext() : previous_(currentClone) { currentClone = this; }
CloneContext::~CloneContext() { currentClone = previous_; }
CloneContext* CloneContext::current() { return currentClone; }

void CloneContext::Finish() {
    currentClone = previous_;
    for (auto& [ref, fix] : fixups_) {
        auto it = map_.find(ref->obj_);
        if (it != map_.end()) fix(*ref, *it->second);
    }
    fixups_.clear();
    currentClone = this;
}

}  // namespace eng
