#pragma once
// A camera draws the renderers whose layer is in its culling mask into its viewport.
// Cameras draw in ascending depth; each clears its viewport as its clear flags say, so a later
// camera that clears to a solid colour covers the earlier ones.
//
// Perspective, left-handed: the camera looks along its transform's +z, y up. Screen points are
// window pixels with the origin at the bottom left; viewport points are 0..1 over the camera's
// rect; the z of both is the distance in front of the camera along its forward axis.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/geometry.h"
#include "engine/render/layers.h"

namespace eng {

// Skybox is drawn as the background colour.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera& o);
    ~Camera() override;

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = Clamp(degrees, 1e-3f, 179.f); }
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    std::uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = std::max(d, 1e-4f); }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    // Normalised viewport: 0..1 of the screen, from the bottom left; clamped to the screen.
    Rect rect() const { return rect_; }
    void SetRect(Rect r);
    // The resolution factor this camera's picture is drawn at (a headset's eye images); the
    // frame is drawn at the largest of its cameras', times the quality's render scale.
    float renderScale() const { return renderScale_; }
    void SetRenderScale(float scale) { renderScale_ = Clamp(scale, 0.1f, 2.f); }

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen, 0.f)); }

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras; disabling one moves the last into its place (lists are swap-removed).
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return int(allCameras().size()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderServer;
    Vector3 ViewportFromClip(Vector4 clip, float cameraZ) const;

    float fieldOfView_ = 60.f;
    float depth_ = 0.f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_{0.192f, 0.302f, 0.475f, 1.f};
    std::uint32_t cullingMask_ = LayerMask::kEverything;
    float near_ = 0.3f;
    float far_ = 1000.f;
    Rect rect_{0, 0, 1, 1};
    float renderScale_ = 1.f;
    int slot_ = -1;
    // The projection as last made, with what it was made from: remade only when one changed.
    struct KeptProjection {
        float fieldOfView = -1, aspect = -1, near = -1, far = -1;
        Matrix4 matrix{1};
    };
    mutable KeptProjection projection_;
};

}  // namespace eng
