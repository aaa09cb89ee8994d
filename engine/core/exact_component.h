#pragma once
// What GetComponent finds, for a type that nothing derives from (the compiler checks that it is
// final): the first component of exactly that type, found by comparing types instead of a cast
// per component. For lookups on hot paths.
#include <type_traits>
#include <typeinfo>

#include "engine/core/gameobject.h"

namespace eng {

template <class T>
T* ExactComponent(const GameObject& go) {
    static_assert(std::is_final_v<T>, "only for a type that nothing derives from");
    for (const auto& c : go.components())
        if (typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
    return nullptr;
}

}  // namespace eng
