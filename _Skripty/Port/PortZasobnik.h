#pragma once
// The store of assets that distribution ports use: transforms, materials, textures, colours.
// A root store lives for the whole process.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace hra {

class PortZasobnik : public eng::Component {
public:
    static inline PortZasobnik* instance = nullptr;

    std::string popis;
    std::vector<eng::Ref<eng::Transform>> transform;
    std::vector<eng::MaterialPtr> material;
    std::vector<eng::TexturePtr> texture;
    std::vector<eng::Color> color;

    // The first of that name, or none.
    eng::Transform* VratTransform(std::string_view jmeno) const;

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
