/*
 * Stores material values under integer ids that stand for property names. ShaderProperty::ToId
 * hands out the ids from one shared table, so materials and property blocks agree on them.
 * Material keeps the three built-in colours in fields of their own and the rest in maps, while
 * MaterialPropertyBlock looks everything up in maps.
 */
#include "engine/render/material.h"

#include <string>

namespace eng {
namespace {

// An id is a position in this list, so the order fixes the built-in ids as 0, 1 and 2; the
// constants used in the switches below have to match it.
std::vector<std::string>& PropertyNames() {
    static std::vector<std::string> names{"_Color", "_TintColor", "_EmissionColor"};
    return names;
}

int DefaultQueue(ShaderKind kind) {
    return kind == ShaderKind::Lit || kind == ShaderKind::Unlit ? Material::kGeometryQueue : Material::kTransparentQueue;
}

}  // namespace

int ShaderProperty::ToId(std::string_view name) {
    auto& names = PropertyNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return int(i);
    // An unknown name is added, even when the caller is just looking it up. Names are not removed
    // or reordered, so an id stays valid for the whole run; the first new name gets 3.
    names.emplace_back(name);
    return int(names.size()) - 1;
}

Material::Material(ShaderKind shader, Color color) : shader_(shader), color_(color), renderQueue_(DefaultQueue(shader)) {}

void Material::SetShader(ShaderKind kind) {
    shader_ = kind;
    // Replaces a queue chosen earlier, so a custom queue has to be set after the shader.
    renderQueue_ = DefaultQueue(kind);
}

Color Material::GetColor(int id) const {
    switch (id) {
        case ShaderProperty::kColor: return color_;
        case ShaderProperty::kTintColor: return tint_;
        case ShaderProperty::kEmissionColor: return emission_;
    }
    const Color* c = colors_.Find(id);
    return c ? *c : Color::clear();
}

void Material::SetColor(int id, Color c) {
    switch (id) {
        case ShaderProperty::kColor: color_ = c; return;
        case ShaderProperty::kTintColor: tint_ = c; return;
        case ShaderProperty::kEmissionColor: emission_ = c; return;
    }
    colors_.Set(id, c);
}

bool Material::HasProperty(std::string_view name) const {
    int id = ShaderProperty::ToId(name);
    // The built-in colours have the lowest ids and count as present even if they were not set.
    return id <= ShaderProperty::kEmissionColor || colors_.Find(id) || floats_.Find(id);
}

float Material::GetFloat(std::string_view name) const {
    const float* f = floats_.Find(ShaderProperty::ToId(name));
    return f ? *f : 0.f;
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    const Color* c = colors_.Find(ShaderProperty::ToId(name));
    // Built-in names get no special treatment here: "_Color" gives clear unless the block itself
    // holds it, so clear can also mean not set.
    return c ? *c : Color::clear();
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    const float* f = floats_.Find(ShaderProperty::ToId(name));
    return f ? *f : 0.f;
}

Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    const Vector4* v = vectors_.Find(ShaderProperty::ToId(name));
    return v ? *v : Vector4(0);
}

TexturePtr MaterialPropertyBlock::GetTexture(std::string_view name) const {
    const TexturePtr* t = textures_.Find(ShaderProperty::ToId(name));
    return t ? *t : nullptr;
}

}  // namespace eng
