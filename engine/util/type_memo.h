#pragma once
// dynamic_cast for lookups that test the same few types over and over (a hit's parents for a
// control, an object's components for an input module): whether a dynamic type converts is
// remembered per type, with the pointer's move, so a repeat costs a type read and a short probe
// instead of a walk of the class tree, and the pointer is exactly dynamic_cast's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace eng {

namespace detail {

// A type's layout is fixed: from the same place in an object of it, a cast moves the pointer by
// the same bytes.
struct KnownType {
    const std::type_info* type;
    bool converts;
    std::int32_t top;    // where the pointer sat in its object when it converted
    std::int32_t shift;  // what the cast added to it then
};

// Found by the type's address (open addressing); fixed room, kept under three quarters full:
// past it, types are cast as usual, and nothing is ever allocated.
template <class T, class From>
struct KnownTypes {
    static constexpr std::size_t kSlots = 64, kMostKnown = 48;
    static inline thread_local std::array<KnownType, kSlots> known{};
    static inline thread_local std::size_t count = 0;
};

inline std::intptr_t AddressOf(const volatile void* q) { return reinterpret_cast<std::intptr_t>(q); }

template <class From>
std::int32_t TopOf(From* p) {
    return std::int32_t(AddressOf(p) - AddressOf(dynamic_cast<const volatile void*>(p)));
}

// The first cast of a type, remembered in the free slot the lookup ended at.
template <class T, class From>
[[gnu::noinline]] T* LearnCast(From* p, const std::type_info* type, std::size_t slot) {
    using Table = KnownTypes<T, From>;
    T* cast = dynamic_cast<T*>(p);
    if (Table::count < Table::kMostKnown) {
        Table::known[slot] = {type, cast != nullptr, cast ? TopOf(p) : 0, cast ? std::int32_t(AddressOf(cast) - AddressOf(p)) : 0};
        ++Table::count;
    }
    return cast;
}

}  // namespace detail

template <class T, class From>
T* MemoCast(From* p) {
    if (!p) return nullptr;
    using Table = detail::KnownTypes<T, From>;
    const std::type_info* type = &typeid(*p);
    std::size_t slot = std::size_t((std::uintptr_t(detail::AddressOf(type)) * 0x9E3779B97F4A7C15ull) >> 58);
    while (Table::known[slot].type) {
        const detail::KnownType& k = Table::known[slot];
        if (k.type == type) {
            if (!k.converts) return nullptr;
            return detail::TopOf(p) == k.top ? reinterpret_cast<T*>(detail::AddressOf(p) + k.shift) : dynamic_cast<T*>(p);
        }
        slot = (slot + 1) % Table::kSlots;
    }
    return detail::LearnCast<T>(p, type, slot);
}

// The first of an object's components that is a T, as GetComponent<T> finds it.
template <class T, class Components>
T* MemoFirst(const Components& components) {
    for (const auto& c : components)
        if (T* t = MemoCast<T>(c.get())) return t;
    return nullptr;
}

}  // namespace eng
