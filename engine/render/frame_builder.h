#pragma once
// Turns the server's lists into a frame plan: world matrices once per frame (kept from the last
// frame for renderers whose pose and mesh did not change), then per camera
// the layer and frustum culling, the light choice and the grouping of visible mesh renderers
// into instanced draws (a counting sort by mesh, shader, texture and queue). Reuses every buffer,
// so a warm frame allocates nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/affine.h"
#include "engine/render/frame_plan.h"

namespace eng {

class Light;
class MeshRenderer;
class Renderer;

struct SceneLists {
    const std::vector<MeshRenderer*>& meshRenderers;
    const std::vector<Light*>& lights;
    const std::vector<Renderer*>& quadRenderers;
    const FogAndAmbient& settings;
};

class FrameBuilder {
public:
    // Once per frame, before the passes.
    void Prepare(const SceneLists& lists);
    // Appends the camera's pass (and its world batch, filled by the quad renderers) to plan.
    void AddPass(const Camera& camera, const SceneLists& lists, FramePlan& plan);

private:
    // A renderer's world values, kept between frames while its renderer, mesh and pose stay.
    struct Prepared {
        Affine world;
        Vector3 center;
        float radius = 0;
        const Mesh* mesh = nullptr;  // null: not drawn this frame
        bool mirrored = false;
        const MeshRenderer* renderer = nullptr;
        std::uint64_t meshId = 0, meshRevision = 0;
        std::uint64_t poseStamp = 0;  // 0: derive again next frame
    };
    struct GroupKey {
        const Mesh* mesh;
        const Texture2D* texture;
        ShaderKind shader;
        int queue;
        bool mirrored;
        bool operator==(const GroupKey&) const = default;
    };
    struct PassGroup {
        GroupKey key;
        int count;
        int next;  // write cursor into the plan's instances
    };
    struct Visible {
        int renderer;
        int group;  // -1: blended, drawn on its own
        float distance2;
    };
    struct Slot {
        GroupKey key;
        int group;
        std::uint32_t stamp;
    };

    static void Derive(Prepared& p, const MeshRenderer& r, const Mesh& mesh, const Affine& world);
    void SetUpPass(const Camera& camera, CameraPass& pass) const;
    void ChooseLights(const std::vector<Light*>& lights, CameraPass& pass);
    void CollectVisible(std::uint32_t mask, const std::vector<MeshRenderer*>& renderers, CameraPass& pass);
    int GroupOf(const GroupKey& key);
    void Rehash();
    void WriteOpaque(const std::vector<MeshRenderer*>& renderers, FramePlan& plan, CameraPass& pass);
    void WriteBlended(const std::vector<MeshRenderer*>& renderers, FramePlan& plan, CameraPass& pass);
    InstanceData MakeInstance(const Prepared& p, const Renderer& r) const;
    void AddQuads(const CameraPass& pass, const SceneLists& lists, QuadBatch& batch);

    std::vector<Prepared> prepared_;
    std::array<Vector4, 6> planes_{};
    std::array<float, 32> layerLights_{};
    std::vector<Visible> visible_;
    std::vector<Visible> blended_;
    std::vector<PassGroup> groups_;
    std::vector<int> groupOrder_;
    std::vector<Slot> slots_;
    std::uint32_t stamp_ = 0;
    GroupKey lastKey_{};
    int lastGroup_ = -1;
    std::vector<std::pair<float, Renderer*>> quadOrder_;
};

}  // namespace eng
