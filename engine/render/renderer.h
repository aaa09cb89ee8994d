#pragma once
// Renderers: a component that draws with a material. A renderer draws while it is enabled, its
// object is active in the hierarchy and its object's layer is in the camera's culling mask.
//
// Materials: sharedMaterial() is the material as given (possibly shared with other renderers);
// material() gives this renderer its own copy on first access and returns it from then on, so
// changing it changes only this renderer. A property block overrides colours of this renderer
// without making a copy (and keeps it instanced with the renderers that share the material).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace eng {

struct Affine;
class QuadBatch;
struct CameraView;

class Renderer : public Component {
public:
    Renderer(const Renderer& o);
    ~Renderer() override;

    const MaterialPtr& sharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr m);
    // This renderer's own copy (of the shared material, or of a default Lit material).
    Material* material();
    // The material drawn with: the shared one, or the default white Lit material when none.
    const Material& drawMaterial() const;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    // World-space box around what it draws.
    virtual Bounds bounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    enum class Kind { Mesh, Quads };
    explicit Renderer(Kind kind) : kind_(kind) {}
    // Quad renderers add their quads for one camera; the batch's fog is on when called.
    virtual void AppendQuads(const CameraView&, QuadBatch&) {}

private:
    friend class RenderServer;
    friend class FrameBuilder;
    Kind kind_;
    int slot_ = -1;
    MaterialPtr material_;
    bool ownsMaterial_ = false;
    MaterialPropertyBlock block_;
};

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(MeshPtr mesh) : mesh_(std::move(mesh)) {}
    const MeshPtr& mesh() const { return mesh_; }
    void SetMesh(MeshPtr m) { mesh_ = std::move(m); }

private:
    MeshPtr mesh_;
};

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(Kind::Mesh) {}
    explicit MeshRenderer(MaterialPtr material) : Renderer(Kind::Mesh) { SetSharedMaterial(std::move(material)); }
    MeshRenderer(const MeshRenderer& o) : Renderer(o) {}

    // The filter's mesh, or null.
    const Mesh* mesh() const;
    Bounds bounds() const override;

private:
    mutable Ref<MeshFilter> filter_;
};

}  // namespace eng
