/*
 * Registers enabled cameras with the render server and converts points between world, viewport and
 * screen. Screen conversions go through the viewport ones, which rest on the transform, the field
 * of view and the camera's pixel rect.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/gameobject.h"
#include "engine/render/render_server.h"
#include "engine/render/screen.h"

namespace eng {

// slot_ and the kept projection are left at their defaults: the copy is not registered yet and
// makes its own matrix.
Camera::Camera(const Camera& o)
    : Component(o), fieldOfView_(o.fieldOfView_), depth_(o.depth_), clearFlags_(o.clearFlags_),
      background_(o.background_), cullingMask_(o.cullingMask_), near_(o.near_), far_(o.far_), rect_(o.rect_),
      renderScale_(o.renderScale_) {}

Camera::~Camera() {
    if (slot_ >= 0) RenderServer::Get().Remove(*this);
}

void Camera::OnEnable() { RenderServer::Get().Add(*this); }
void Camera::OnDisable() { RenderServer::Get().Remove(*this); }

// Clamps the edges, not the size: x = -0.25 with width 0.5 gives edges 0 and 0.25, so width 0.25.
// A negative size becomes 0.
void Camera::SetRect(Rect r) {
    float x0 = Clamp01(r.x), y0 = Clamp01(r.y);
    float x1 = Clamp01(r.x + r.width), y1 = Clamp01(r.y + r.height);
    rect_ = {x0, y0, std::max(x1 - x0, 0.f), std::max(y1 - y0, 0.f)};
}

Rect Camera::pixelRect() const {
    float w = float(Screen::width()), h = float(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const { return RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return RoundToInt(pixelRect().height); }

float Camera::aspect() const {
    Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.f;
}

// Built from rotation and position only, so the transform's scale does not distort the view.
Matrix4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    return glm::mat4_cast(glm::inverse(t.rotation())) * glm::translate(Matrix4(1.f), -t.position());
}

Matrix4 Camera::projectionMatrix() const {
    // Far is kept slightly beyond near, since equal planes would divide by zero in the projection.
    float fov = fieldOfView_ * Deg2Rad, a = aspect(), far = std::max(far_, near_ * 1.001f);
    KeptProjection& k = projection_;
    if (k.fieldOfView != fov || k.aspect != a || k.near != near_ || k.far != far)
        k = {fov, a, near_, far, glm::perspectiveLH_NO(fov, a, near_, far)};
    return k.matrix;
}

Vector3 Camera::ViewportFromClip(Vector4 clip, float cameraZ) const {
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, cameraZ};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector4 view = worldToCameraMatrix() * Vector4(world, 1.f);
    return ViewportFromClip(projectionMatrix() * view, view.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

// Undoes the projection at distance v.z. With a 60 degree field of view tanHalf is about 0.577, so
// the top edge (v.y = 1) at distance 10 lies about 5.77 above the axis.
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float tanHalf = std::tan(fieldOfView_ * 0.5f * Deg2Rad);
    Vector3 local((v.x * 2.f - 1.f) * tanHalf * aspect() * v.z, (v.y * 2.f - 1.f) * tanHalf * v.z, v.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    Rect p = pixelRect();
    float vx = p.width > 0 ? (s.x - p.x) / p.width : 0.f;
    float vy = p.height > 0 ? (s.y - p.y) / p.height : 0.f;
    return ViewportToWorldPoint({vx, vy, s.z});
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // The z passed in is ignored; the near distance takes its place.
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, near_});
    return {origin, Normalized(origin - transform().position())};
}

Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return RenderServer::Get().cameras(); }

}  // namespace eng
