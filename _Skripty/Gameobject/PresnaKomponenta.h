#pragma once
// The component of exactly one type on an object, found by comparing types, not by a cast per
// component: a hot lookup of a type that nothing derives from (the compiler checks that it is
// final), with the same answer as GetComponent.
#include <type_traits>
#include <typeinfo>

#include "engine/core/gameobject.h"

namespace hra {

template <class T>
T* PresnaKomponenta(const eng::GameObject& go) {
    static_assert(std::is_final_v<T>, "only for a type that nothing derives from");
    for (const auto& c : go.components())
        if (typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
    return nullptr;
}

}  // namespace hra
