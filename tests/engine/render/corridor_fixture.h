#pragma once
// The fixture scene of the renderer tests: a lit, fogged corridor of coloured cubes seen from
// its start, and a line of text in several scripts floating in it.
#include <string>

#include "engine/render/render_settings.h"
#include "engine/render/text_mesh.h"
#include "tests/engine/render/render_scene.h"

namespace test {

inline constexpr const char* kMultilingual = "Příliš žluťoučký kůň Привет 你好 こんにちは";
inline constexpr int kMultilingualGlyphs = 31;  // without the spaces
inline constexpr int kCjkGlyphs = 7;            // the last ones

struct Corridor {
    eng::Camera* camera = nullptr;
    eng::TextMesh* text = nullptr;
    int cubes = 0;
};

// Left wall red, right wall green, floor blue, ceiling yellow; one shared material, the colour
// of each cube in its property block.
inline Corridor BuildCorridor() {
    Corridor c;
    eng::RenderSettings::SetFog(true);
    eng::RenderSettings::SetFogMode(eng::FogMode::Linear);
    eng::RenderSettings::SetFogStartDistance(20);
    eng::RenderSettings::SetFogEndDistance(70);
    eng::RenderSettings::SetFogColor({0.05f, 0.05f, 0.1f, 1});
    eng::RenderSettings::SetAmbientLight({0.35f, 0.35f, 0.35f, 1});
    c.camera = MakeCamera();
    c.camera->SetClearFlags(eng::CameraClearFlags::SolidColor);
    c.camera->SetBackgroundColor({0.05f, 0.05f, 0.1f, 1});
    MakeLight(eng::LightType::Directional, {0, 10, 0}, {40, 20, 0})->SetIntensity(0.8f);
    eng::Light* lamp = MakeLight(eng::LightType::Point, {0, 1, 12});
    lamp->SetRange(8);
    lamp->SetColor({1, 0.9f, 0.7f, 1});
    eng::MaterialPtr shared = Lit(eng::Color::white());
    auto cube = [&](eng::Vector3 p, eng::Color color, eng::Transform* segment) {
        eng::MeshRenderer* r = MakeCube(p, shared, 0, segment);
        eng::MaterialPropertyBlock block;
        block.SetColor("_Color", color);
        r->SetPropertyBlock(block);
        ++c.cubes;
    };
    for (int s = 0; s < 10; ++s) {
        eng::GameObject* segment = eng::GameObject::Create("Segment");
        segment->transform().SetPosition({0, 0, 2.f + float(s) * 6.f});
        for (int z = 0; z < 6; z += 2)
            for (int i = -4; i <= 4; ++i) {
                float zf = float(z);
                cube({-5.f, float(i) * 0.6f, zf}, eng::Color::red(), &segment->transform());
                cube({5.f, float(i) * 0.6f, zf}, eng::Color::green(), &segment->transform());
                cube({float(i), -3.f, zf}, eng::Color::blue(), &segment->transform());
                cube({float(i), 3.f, zf}, eng::Color::yellow(), &segment->transform());
            }
    }
    eng::GameObject* label = eng::GameObject::Create("Label");
    label->transform().SetPosition({0, 0, 9});
    c.text = label->AddComponent<eng::TextMesh>();
    c.text->SetText(kMultilingual);
    c.text->SetFontSize(32);
    c.text->SetCharacterSize(0.1f);
    c.text->SetAnchor(eng::text::Align::MiddleCenter);
    return c;
}

}  // namespace test
