/*
 * Registers renderers with the render server while they are enabled and finds the material, mesh
 * and world box to draw with.
 */
#include "engine/render/renderer.h"

#include "engine/core/gameobject.h"
#include "engine/render/affine.h"
#include "engine/render/render_server.h"

namespace eng {

// A copy starts unlisted and shares the source's material without owning it, so its first
// material() call makes a separate one.
Renderer::Renderer(const Renderer& o)
    : Component(o), kind_(o.kind_), material_(o.material_), block_(o.block_) {}

Renderer::~Renderer() {
    if (slot_ >= 0) RenderServer::Get().Remove(*this);
}

void Renderer::OnEnable() { RenderServer::Get().Add(*this); }
void Renderer::OnDisable() { RenderServer::Get().Remove(*this); }

void Renderer::SetSharedMaterial(MaterialPtr m) {
    material_ = std::move(m);
    // The next material() call then copies the new material instead of changing the shared one.
    ownsMaterial_ = false;
}

Material* Renderer::material() {
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(material_ ? *material_ : Material());
        ownsMaterial_ = true;
    }
    return material_.get();
}

const Material& Renderer::drawMaterial() const {
    static const Material fallback;
    return material_ ? *material_ : fallback;
}

const Mesh* MeshRenderer::mesh() const {
    // An empty result is looked up again, so a filter added later is found.
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    return filter_ ? filter_->mesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    Vector3 p = transform().position();
    if (!m) return {p, Vector3(0.f)};
    return TransformBounds(WorldAffine(transform()).ToMatrix(), m->bounds());
}

}  // namespace eng
