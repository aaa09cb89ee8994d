/*
 * Holds the process-wide quality values in one static state. Choosing a level copies its row of
 * the table into that state; the single setters then change one value and leave the reported level
 * as it is. The device queries ask the current world's render server and answer "Headless" when
 * there is no world or no server.
 */
#include "engine/render/quality.h"

#include "engine/core/world.h"
#include "engine/render/render_server.h"
#include "engine/util/log.h"

#include <algorithm>

namespace eng {
namespace {

struct Level {
    const char* name;
    int antiAliasing;
    int vSync;
    int pixelLights;
};
// The position in this table is the level number, and names() keeps the same order.
constexpr Level kLevels[] = {
    {"Very Low", 0, 0, 0}, {"Low", 0, 0, 0}, {"Medium", 0, 1, 1},
    {"High", 2, 1, 2},     {"Very High", 4, 1, 3}, {"Ultra", 8, 1, 4},
};
constexpr int kLevelCount = int(std::size(kLevels));
constexpr int kDefaultLevel = 2;

// Starts as the Medium row, so the values match the level before the first SetQualityLevel call.
struct State {
    int level = kDefaultLevel;
    int antiAliasing = kLevels[kDefaultLevel].antiAliasing;
    float renderScale = 1.f;
    int vSync = kLevels[kDefaultLevel].vSync;
    int pixelLights = kLevels[kDefaultLevel].pixelLights;
} state;

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> n = [] {
        std::vector<std::string> v;
        for (const Level& l : kLevels) v.emplace_back(l.name);
        return v;
    }();
    return n;
}

int QualitySettings::GetQualityLevel() { return state.level; }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    if (level < 0 || level >= kLevelCount) {
        LogWarningf("Quality level {} does not exist (0..{}); clamped", level, kLevelCount - 1);
        level = Clamp(level, 0, kLevelCount - 1);
    }
    state.level = level;
    // When this is skipped, level and samples can disagree: going from Ultra to Low keeps 8
    // samples.
    if (applyExpensiveChanges) state.antiAliasing = kLevels[level].antiAliasing;
    // These two replace whatever the single setters stored; the render scale belongs to no level
    // and stays.
    state.vSync = kLevels[level].vSync;
    state.pixelLights = kLevels[level].pixelLights;
}

int QualitySettings::antiAliasing() { return state.antiAliasing; }
void QualitySettings::SetAntiAliasing(int samples) {
    // Rounds down: 6 gives 4, 16 gives 8, and 1 or a negative count gives 0.
    state.antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}
float QualitySettings::renderScale() { return state.renderScale; }
void QualitySettings::SetRenderScale(float scale) { state.renderScale = Clamp(scale, 0.5f, 2.f); }
int QualitySettings::vSyncCount() { return state.vSync; }
void QualitySettings::SetVSyncCount(int count) { state.vSync = Clamp(count, 0, 4); }
int QualitySettings::pixelLightCount() { return state.pixelLights; }
void QualitySettings::SetPixelLightCount(int count) { state.pixelLights = Clamp(count, 0, 8); }

// Off is stored as 0 but reported here as one sample.
int RenderPipelineAsset::msaaSampleCount() const { return std::max(QualitySettings::antiAliasing(), 1); }

RenderPipelineAsset* GraphicsSettings::renderPipeline() {
    static RenderPipelineAsset pipeline;
    return &pipeline;
}

std::string Graphics::deviceName() {
    RenderServer* server = World::Exists() ? World::Current().Find<RenderServer>() : nullptr;
    return server ? server->backend().deviceName() : "Headless";
}

namespace {
std::optional<std::string>& VersionOverride() {
    static std::optional<std::string> version;
    return version;
}

}  // namespace

void Graphics::OverrideDeviceVersion(std::optional<std::string> version) { VersionOverride() = std::move(version); }

std::string Graphics::deviceVersion() {
    // An override wins even when there is no world, and an empty string still counts as one.
    if (VersionOverride()) return *VersionOverride();
    RenderServer* server = World::Exists() ? World::Current().Find<RenderServer>() : nullptr;
    return server ? server->backend().deviceVersion() : "Headless";
}

}  // namespace eng
