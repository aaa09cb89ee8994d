#pragma once
// dynamic_cast for lookups that test the same few types over and over (a hit's parents for a
// control, an object's components for an input module): whether a dynamic type converts is
// remembered per type, so a miss costs a type read and a short scan instead of a walk of the
// class tree. A hit still casts, so the pointer is exactly dynamic_cast's.
#include <array>
#include <cstddef>
#include <typeinfo>

namespace eng {

template <class T, class From>
T* MemoCast(From* p) {
    if (!p) return nullptr;
    struct Known {
        const std::type_info* type;
        bool converts;
    };
    // Fixed room: past it, types are cast as usual, and nothing is ever allocated.
    static thread_local std::array<Known, 32> known;
    static thread_local std::size_t count = 0;
    const std::type_info* type = &typeid(*p);
    for (std::size_t i = 0; i < count; ++i)
        if (known[i].type == type) return known[i].converts ? dynamic_cast<T*>(p) : nullptr;
    T* cast = dynamic_cast<T*>(p);
    if (count < known.size()) known[count++] = {type, cast != nullptr};
    return cast;
}

// The first of an object's components that is a T, as GetComponent<T> finds it.
template <class T, class Components>
T* MemoFirst(const Components& components) {
    for (const auto& c : components)
        if (T* t = MemoCast<T>(c.get())) return t;
    return nullptr;
}

}  // namespace eng
