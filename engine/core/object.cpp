/*
 * Gives each object a fresh id and a shared life flag for weak handles to test, and chains nested
 * clone contexts per thread so that copied handles can be retargeted after a clone.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace eng {
namespace {
std::uint32_t nextId = 1;
thread_local CloneContext* currentClone = nullptr;
}  // namespace

Object::Object() : life_(std::make_shared<Life>()), id_(nextId++) {}
// A copy gets its own flag and id, so handles to the original never follow it.
Object::Object(const Object&) : Object() {}
Object::~Object() { life_->alive = false; }

std::string TypeNameOf(const Object& o) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(o).name();
    std::free(demangled);
    std::size_t last = name.rfind("::");
    return last == std::string::npos ? name : name.substr(last + 2);
}

CloneContext::CloneContext() : previous_(currentClone) { currentClone = this; }
CloneContext::~CloneContext() { currentClone = previous_; }
CloneContext* CloneContext::current() { return currentClone; }

void CloneContext::Finish() {
    // Steps aside first, so a Ref copied during the fixes is not added to the list being walked.
    currentClone = previous_;
    for (auto& [ref, fix] : fixups_) {
        auto it = map_.find(ref->obj_);
        if (it != map_.end()) fix(*ref, *it->second);
    }
    fixups_.clear();
    currentClone = this;
}

}  // namespace eng
