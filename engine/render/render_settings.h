#pragma once
// Fog and ambient light of the world being drawn. They belong to the current World (a new
// world starts from the defaults below).
#include "engine/math/math.h"

namespace eng {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct FogAndAmbient {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.f;
    float fogEndDistance = 300.f;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.f};
    float ambientIntensity = 1.f;
};

class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(Color c);
    static FogMode fogMode();
    static void SetFogMode(FogMode m);
    static float fogDensity();
    static void SetFogDensity(float d);
    static float fogStartDistance();
    static void SetFogStartDistance(float d);
    static float fogEndDistance();
    static void SetFogEndDistance(float d);
    static Color ambientLight();
    static void SetAmbientLight(Color c);
    static float ambientIntensity();
    static void SetAmbientIntensity(float i);

    static FogAndAmbient& values();
};

}  // namespace eng
