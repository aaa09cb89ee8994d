#pragma once
// Quality levels and the settings they set, for the whole process. The GL backend applies
// anti-aliasing (an MSAA framebuffer), render scale (the scene is drawn at the scaled size and
// stretched to the window), the swap interval and the number of point lights at the next frame.
#include <optional>
#include <string>
#include <vector>

namespace eng {

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    // Out-of-range levels are clamped (with a warning). A level sets anti-aliasing, vSync count and
    // pixel light count; without applyExpensiveChanges the anti-aliasing stays as it is.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);

    // MSAA samples: 0, 2, 4 or 8; other values go to the nearest lower of them.
    static int antiAliasing();
    static void SetAntiAliasing(int samples);
    // 0.5 .. 2 (clamped).
    static float renderScale();
    static void SetRenderScale(float scale);
    // 0 (no wait) .. 4 vertical blanks per frame.
    static int vSyncCount();
    static void SetVSyncCount(int count);
    // How many point lights are applied per camera (0 .. 8); directional lights are always applied.
    static int pixelLightCount();
    static void SetPixelLightCount(int count);
};

// The renderer's one pipeline record: its render scale and multisample count are the ones the
// renderer draws with (the same values as QualitySettings' render scale and anti-aliasing).
class RenderPipelineAsset {
public:
    float renderScale() const { return QualitySettings::renderScale(); }
    void SetRenderScale(float scale) { QualitySettings::SetRenderScale(scale); }
    // 1 (off), 2, 4 or 8.
    int msaaSampleCount() const;
    void SetMsaaSampleCount(int samples) { QualitySettings::SetAntiAliasing(samples); }
};

class GraphicsSettings {
public:
    static RenderPipelineAsset* renderPipeline();
};

// The device that draws: GL_RENDERER and GL_VERSION in a window, "Headless" without one.
class Graphics {
public:
    static std::string deviceName();
    static std::string deviceVersion();
    // Replaces the reported version text (tests); nullopt goes back to the device's.
    static void OverrideDeviceVersion(std::optional<std::string> version);
};

}  // namespace eng
