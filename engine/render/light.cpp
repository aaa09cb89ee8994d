/*
 * Registers a light with the render server while it is enabled, and removes it on destruction if
 * it still holds a slot.
 */
#include "engine/render/light.h"

#include "engine/render/render_server.h"

namespace eng {

// slot_ is not copied: the copy starts at -1, unregistered.
Light::Light(const Light& o)
    : Component(o), type_(o.type_), color_(o.color_), intensity_(o.intensity_), range_(o.range_),
      cullingMask_(o.cullingMask_) {}

Light::~Light() {
    if (slot_ >= 0) RenderServer::Get().Remove(*this);
}

void Light::OnEnable() { RenderServer::Get().Add(*this); }
void Light::OnDisable() { RenderServer::Get().Remove(*this); }

}  // namespace eng
