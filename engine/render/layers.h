#pragma once
// The 32 object layers (GameObject::layer()) by name, and bit masks over them.
// Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class LayerMask {
public:
    static constexpr int kCount = 32;
    static constexpr std::uint32_t kEverything = 0xffffffffu;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    template <class... N>
    static std::uint32_t GetMask(N... names) { return GetMask({std::string_view(names)...}); }
    // Names a layer for the game; false (and an error logged) out of range or when the name
    // is already used by another layer.
    static bool Define(int layer, std::string_view name);

    static constexpr std::uint32_t Bit(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
    static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }
};

}  // namespace eng
