#pragma once
// Small builders for render tests: cubes, cameras and lights in the current world.
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/render/light.h"
#include "engine/render/meshes.h"
#include "engine/render/renderer.h"

namespace test {

inline eng::MeshRenderer* MakeCube(eng::Vector3 position, eng::MaterialPtr material, int layer = 0,
                                   eng::Transform* parent = nullptr, const std::string& name = "Cube") {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->SetLayer(layer);
    go->transform().SetLocalPosition(position);
    go->AddComponent<eng::MeshFilter>(eng::Meshes::Cube());
    return go->AddComponent<eng::MeshRenderer>(std::move(material));
}

// The game's night layer: its own when the game named it already, else the first unnamed layer.
inline int NightLayer() {
    int layer = eng::LayerMask::NameToLayer("Noc");
    for (int i = 8; layer < 0 && i < eng::LayerMask::kCount; ++i)
        if (eng::LayerMask::LayerToName(i).empty() && eng::LayerMask::Define(i, "Noc")) layer = i;
    return layer;
}

inline eng::MaterialPtr Lit(eng::Color c) { return std::make_shared<eng::Material>(eng::ShaderKind::Lit, c); }

// At the origin looking along +z unless moved.
inline eng::Camera* MakeCamera(const std::string& name = "Camera", std::string tag = "MainCamera") {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->SetTag(std::move(tag));
    return go->AddComponent<eng::Camera>();
}

inline eng::Light* MakeLight(eng::LightType type, eng::Vector3 position, eng::Vector3 euler = {50, 30, 0}) {
    eng::GameObject* go = eng::GameObject::Create("Light");
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles(euler);
    auto* l = go->AddComponent<eng::Light>();
    l->SetType(type);
    return l;
}

}  // namespace test
