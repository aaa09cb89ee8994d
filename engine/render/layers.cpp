/*
 * Keeps one process-wide table of layer names, indexed by layer number, and turns names into
 * numbers and masks by searching it. Define changes the table, so masks built from a name before
 * it was defined lack that layer.
 */
#include "engine/render/layers.h"

#include <array>

#include "engine/util/log.h"

namespace eng {
namespace {

std::array<std::string, LayerMask::kCount>& Names() {
    static std::array<std::string, LayerMask::kCount> names = [] {
        std::array<std::string, LayerMask::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match layer 3.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[layer];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // An unknown name gives -1, for which Bit returns 0. "Water" and "UI" give 16 | 32 = 48.
    for (std::string_view n : names) mask |= Bit(NameToLayer(n));
    return mask;
}

bool LayerMask::Define(int layer, std::string_view name) {
    if (layer < 0 || layer >= kCount || name.empty()) {
        LogErrorf("Layer {} \"{}\" cannot be defined: layers are 0..31 and need a name", layer, name);
        return false;
    }
    int existing = NameToLayer(name);
    // Giving a layer its present name again is allowed, and a new name replaces the old one.
    // Defining layer 8 as "UI" fails, since layer 5 has that name.
    if (existing >= 0 && existing != layer) {
        LogErrorf("Layer name \"{}\" is already layer {}", name, existing);
        return false;
    }
    Names()[layer] = std::string(name);
    return true;
}

}  // namespace eng
