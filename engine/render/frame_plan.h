#pragma once
// What one frame draws, as the render server hands it to a backend: per camera (in depth
// order) its matrices, lights, fog, instance groups and world quads, then the overlay quads.
// Built fresh every frame into reused buffers.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/post_processing.h"
#include "engine/render/quad_batch.h"
#include "engine/render/render_settings.h"

namespace eng {

// Per instance: the world matrix as three rows (x, y, z of the affine transform), the colour
// (_Color x _TintColor) and the emission colour, whose w holds the bits of the lights that
// light this instance (bits 0..3 directional lights, 4..11 point lights).
struct InstanceData {
    Vector4 row0, row1, row2;
    Color color;
    Vector4 emission;
};

// Instances [first, first + count) of one mesh drawn with one shader and texture.
struct DrawGroup {
    const Mesh* mesh = nullptr;
    ShaderKind shader = ShaderKind::Lit;
    const Texture2D* texture = nullptr;
    int queue = Material::kGeometryQueue;
    bool mirrored = false;  // world matrices with a negative determinant: the winding flips
    int first = 0;
    int count = 0;
};

struct DirectionalLightData {
    Vector3 towardsLight;
    Color color;  // times intensity
};

struct PointLightData {
    Vector3 position;
    float range;
    Color color;  // times intensity
};

inline constexpr int kMaxDirectionalLights = 4;
inline constexpr int kMaxPointLights = 8;
inline constexpr int kPointLightBit = kMaxDirectionalLights;

// What a quad renderer needs of the camera it draws for.
struct CameraView {
    const Camera* camera = nullptr;
    Vector3 position, right, up, forward;
    Matrix4 viewProjection{1.f};
};

struct CameraPass {
    CameraView view;
    Rect viewport;  // window pixels
    CameraClearFlags clear = CameraClearFlags::Skybox;
    Color background;
    Color ambient;
    int directionalCount = 0;
    int pointCount = 0;
    std::array<DirectionalLightData, kMaxDirectionalLights> directional{};
    std::array<PointLightData, kMaxPointLights> points{};
    FogAndAmbient fog;
    PostPass post;
    // Into FramePlan::groups: opaque groups in draw order, then blended meshes back to front.
    int opaqueBegin = 0, opaqueEnd = 0;
    int blendedBegin = 0, blendedEnd = 0;
    int visibleRenderers = 0;
    int culledRenderers = 0;
};

struct FramePlan {
    int screenWidth = 0, screenHeight = 0;
    // The largest render scale of the frame's cameras.
    float cameraScale = 1;
    std::vector<CameraPass> passes;
    std::vector<DrawGroup> groups;
    std::vector<InstanceData> instances;
    std::vector<QuadBatch> worldQuads;  // one per pass
    QuadBatch overlay;
};

struct RenderStats {
    int cameras = 0;
    int visibleRenderers = 0;  // mesh renderers drawn, summed over cameras
    int culledRenderers = 0;   // in a camera's mask but outside its view
    int instanceGroups = 0;    // instanced draws of opaque meshes
    int blendedMeshes = 0;
    int worldQuads = 0;
    int overlayQuads = 0;
};

}  // namespace eng
