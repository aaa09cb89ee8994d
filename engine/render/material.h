#pragma once
// Materials: a shader kind, colours, floats, a texture and a render queue; shared between
// renderers through std::shared_ptr. Property blocks override colours and floats of one
// renderer without touching the material.
//
// What each shader kind draws (every kind multiplies _Color, _TintColor, the mesh's vertex
// colours and the texture):
//   Lit          diffuse light from the lights whose mask holds the layer, plus _EmissionColor; fogged
//   Unlit        the colour as it is, plus _EmissionColor; fogged
//   Transparent  Lit, alpha-blended, drawn back to front after the opaque geometry
//   Additive     added onto what is behind (fogged towards black)
//   Particle     alpha-blended, unlit
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace eng {

enum class ShaderKind { Lit, Unlit, Transparent, Additive, Particle };

// Property names as small ids; the three the shaders read have fixed ids.
class ShaderProperty {
public:
    static constexpr int kColor = 0;          // "_Color"
    static constexpr int kTintColor = 1;      // "_TintColor"
    static constexpr int kEmissionColor = 2;  // "_EmissionColor"
    static int ToId(std::string_view name);
};

namespace detail {
template <class T>
struct PropertyList {
    std::vector<std::pair<int, T>> entries;
    const T* Find(int id) const {
        for (const auto& e : entries)
            if (e.first == id) return &e.second;
        return nullptr;
    }
    void Set(int id, T value) {
        for (auto& e : entries)
            if (e.first == id) {
                e.second = value;
                return;
            }
        entries.emplace_back(id, value);
    }
};
}  // namespace detail

class Material {
public:
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(ShaderKind shader = ShaderKind::Lit, Color color = Color::white());

    ShaderKind shader() const { return shader_; }
    // Also moves the render queue to the kind's default.
    void SetShader(ShaderKind kind);
    bool blended() const { return shader_ != ShaderKind::Lit && shader_ != ShaderKind::Unlit; }

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Unset names read clear, except _Color, _TintColor (white) and _EmissionColor (black).
    Color GetColor(std::string_view name) const { return GetColor(ShaderProperty::ToId(name)); }
    Color GetColor(int id) const;
    void SetColor(std::string_view name, Color c) { SetColor(ShaderProperty::ToId(name), c); }
    void SetColor(int id, Color c);
    bool HasProperty(std::string_view name) const;

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float v) { floats_.Set(ShaderProperty::ToId(name), v); }

    const TexturePtr& mainTexture() const { return texture_; }
    void SetMainTexture(TexturePtr t) { texture_ = std::move(t); }

    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int q) { renderQueue_ = q; }

    Color tintColor() const { return tint_; }
    Color emissionColor() const { return emission_; }

private:
    ShaderKind shader_;
    Color color_;
    Color tint_ = Color::white();
    Color emission_ = Color::black();
    detail::PropertyList<Color> colors_;
    detail::PropertyList<float> floats_;
    TexturePtr texture_;
    int renderQueue_;
};

using MaterialPtr = std::shared_ptr<Material>;

class MaterialPropertyBlock {
public:
    void SetColor(std::string_view name, Color c) { colors_.Set(ShaderProperty::ToId(name), c); }
    void SetColor(int id, Color c) { colors_.Set(id, c); }
    void SetFloat(std::string_view name, float v) { floats_.Set(ShaderProperty::ToId(name), v); }
    // Null when the block does not set it.
    const Color* FindColor(int id) const { return colors_.Find(id); }
    const float* FindFloat(int id) const { return floats_.Find(id); }
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    // Vectors and textures are kept for shaders that read them by name; ours read none yet.
    void SetVector(std::string_view name, Vector4 v) { vectors_.Set(ShaderProperty::ToId(name), v); }
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(std::string_view name, TexturePtr t) { textures_.Set(ShaderProperty::ToId(name), std::move(t)); }
    TexturePtr GetTexture(std::string_view name) const;
    bool isEmpty() const {
        return colors_.entries.empty() && floats_.entries.empty() && vectors_.entries.empty() && textures_.entries.empty();
    }
    void Clear() {
        colors_.entries.clear();
        floats_.entries.clear();
        vectors_.entries.clear();
        textures_.entries.clear();
    }

private:
    detail::PropertyList<Color> colors_;
    detail::PropertyList<float> floats_;
    detail::PropertyList<Vector4> vectors_;
    detail::PropertyList<TexturePtr> textures_;
};

}  // namespace eng
