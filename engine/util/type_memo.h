#pragma once
// dynamic_cast for lookups that test the same few types over and over (a hit's parents for a
// control, an object's components for an input module): whether a dynamic type converts is
// remembered per type, so a miss costs a type read and a short scan instead of a walk of the
// class tree. A hit still casts, so the pointer is exactly dynamic_cast's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace eng {

template <class T, class From>
T* MemoCast(From* p) {
    if (!p) return nullptr;
    struct Known {
        const std::type_info* type;
        bool converts;
    };
    // Found by the type's address (open addressing); fixed room, kept under three quarters full:
    // past it, types are cast as usual, and nothing is ever allocated.
    constexpr std::size_t kSlots = 64, kMostKnown = 48;
    static thread_local std::array<Known, kSlots> known{};
    static thread_local std::size_t count = 0;
    const std::type_info* type = &typeid(*p);
    std::size_t slot = std::size_t((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 58);
    while (known[slot].type) {
        if (known[slot].type == type) return known[slot].converts ? dynamic_cast<T*>(p) : nullptr;
        slot = (slot + 1) % kSlots;
    }
    T* cast = dynamic_cast<T*>(p);
    if (count < kMostKnown) {
        known[slot] = {type, cast != nullptr};
        ++count;
    }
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
