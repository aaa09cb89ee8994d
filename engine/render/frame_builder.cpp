/*
 * Fills a frame plan from the scene's lists, one camera pass at a time. Prepare derives world
 * values into prepared_, which runs parallel to the mesh renderer list; the later steps find a
 * renderer by that same index, so the list must keep its order until the last pass is added.
 * Within a pass, lights fill layerLights_, culling fills visible_, blended_ and groups_, and the
 * write steps turn these into instances and draw groups. The next pass overwrites this scratch
 * data, while the plan keeps growing.
 */
#include "engine/render/frame_builder.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/gameobject.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"

namespace eng {
namespace {

// Gribb-Hartmann planes (x, y, z, w: a point p is inside when dot(xyz, p) + w >= 0), normalised.
std::array<Vector4, 6> FrustumPlanes(const Matrix4& m) {
    // glm indexes by column first, so a row is gathered across the four columns.
    auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    std::array<Vector4, 6> p = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    // Dividing by the normal's length makes dot(xyz, p) + w a true distance, which SphereVisible
    // compares with a radius.
    for (Vector4& plane : p) plane /= glm::length(Vector3(plane));
    return p;
}

// A sphere is out once it lies wholly behind one plane: a centre 2 behind stays visible with
// radius 3 and goes with radius 1. Near a corner of the frustum a sphere outside may still pass,
// which costs a draw but loses nothing.
bool SphereVisible(const std::array<Vector4, 6>& planes, Vector3 c, float r) {
    for (const Vector4& p : planes)
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -r) return false;
    return true;
}

// A colour set in the renderer's property block wins over the material's, id by id.
Color PickColor(const MaterialPropertyBlock& block, int id, Color fallback) {
    if (block.isEmpty()) return fallback;
    const Color* c = block.FindColor(id);
    return c ? *c : fallback;
}

// Intensity goes into the colour channels, which may then exceed 1; alpha is fixed at 1.
Color Scaled(Color c, float intensity) { return {c.r * intensity, c.g * intensity, c.b * intensity, 1.f}; }

template <class Key>
std::size_t HashKey(const Key& k) {
    auto h = std::uintptr_t(k.mesh) * 0x9E3779B97F4A7C15ull;
    h ^= std::uintptr_t(k.texture) * 0xC2B2AE3D27D4EB4Full + std::uintptr_t(k.shader) * 31 + std::uintptr_t(k.queue) +
         (k.mirrored ? 0x5bd1e995u : 0u);
    // Aligned addresses end in zero bits, and an odd multiplier keeps them zero. The table index
    // is taken from the low bits, so higher ones are folded down.
    return std::size_t(h ^ (h >> 29));
}

// The highest change stamp along the chain from t up, which rises whenever any world pose on it
// may have moved; 0 when the chain holds a derived transform (a rect transform's anchors move it
// without a new stamp).
std::uint64_t ChainStamp(const Transform* t) {
    // Starts at 1 because 0 is reserved for chains that cannot be tracked; an empty chain
    // therefore counts as unmoved.
    std::uint64_t stamp = 1;
    for (; t; t = t->parent()) {
        if (typeid(*t) != typeid(Transform)) return 0;
        stamp = std::max(stamp, t->changeStamp());
    }
    return stamp;
}

}  // namespace

void FrameBuilder::Prepare(const SceneLists& lists) {
    const auto& renderers = lists.meshRenderers;
    // Entries keep last frame's values, and the checks below decide which of them still hold.
    prepared_.resize(renderers.size());
    // Siblings are usually enabled together, so one remembered parent saves most chain walks.
    const Transform* cachedParent = nullptr;
    // These starting values are already right for a renderer without a parent, which matches the
    // null cachedParent.
    std::uint64_t parentStamp = 1;
    bool parentWorldReady = false;
    Affine parentWorld;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer& r = *renderers[i];
        Prepared& p = prepared_[i];
        const Mesh* mesh = r.mesh();
        if (!mesh || mesh->triangles().empty()) {
            p.mesh = nullptr;
            // With the stamp cleared, a mesh that comes back is derived again rather than taken
            // from old values.
            p.poseStamp = 0;
            continue;
        }
        const Transform& t = r.transform();
        const Transform* parent = t.parent();
        if (parent != cachedParent) {
            cachedParent = parent;
            parentStamp = ChainStamp(parent);
            parentWorldReady = false;
        }
        bool plain = typeid(t) == typeid(Transform) && parentStamp != 0;
        // The newest stamp of the transform and its ancestors stands for the pose: stamps 7 and 12
        // give 12. A 0 fails the test below, so such a pose is derived each frame.
        std::uint64_t stamp = plain ? std::max(t.changeStamp(), parentStamp) : 0;
        // The renderer is compared too, since enabling or disabling others can shift a different
        // one to this index. The mesh's id and revision catch a swapped or edited mesh.
        if (stamp != 0 && stamp == p.poseStamp && p.renderer == &r && p.meshId == mesh->id() &&
            p.meshRevision == mesh->revision()) {
            // An unchanged id may still come with another address, so the pointer is refreshed.
            p.mesh = mesh;
            continue;
        }
        // The parent's matrix is worked out on the first child that needs it, so unmoved siblings
        // never pay for it.
        if (parent && !parentWorldReady) {
            parentWorld = WorldAffine(*parent);
            parentWorldReady = true;
        }
        Derive(p, r, *mesh, parent ? parentWorld * LocalAffine(t) : LocalAffine(t));
        p.poseStamp = stamp;
    }
}

void FrameBuilder::Derive(Prepared& p, const MeshRenderer& r, const Mesh& mesh, const Affine& world) {
    p.world = world;
    const Bounds& b = mesh.bounds();
    // The bounding sphere is the box's half diagonal times the scale: extents (3, 4, 0) have
    // length 5, and a maxScaleSquared of 4 makes the radius 10.
    p.center = world.Point(b.center);
    p.radius = glm::length(b.extents) * std::sqrt(world.maxScaleSquared());
    // The triple product is the determinant's sign: scale (-1, 1, 1) gives a negative one and
    // counts as mirrored, while (-1, -1, 1) turns positive again.
    p.mirrored = Dot(world.c0, Cross(world.c1, world.c2)) < 0;
    p.mesh = &mesh;
    p.renderer = &r;
    p.meshId = mesh.id();
    p.meshRevision = mesh.revision();
}

// Copies what the pass needs of the camera. The frustum planes, light choice and sorting read
// pass.view, so this runs first.
void FrameBuilder::SetUpPass(const Camera& camera, CameraPass& pass) const {
    const Transform& t = camera.transform();
    Quaternion q = t.rotation();
    Matrix4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    pass.view = {&camera, t.position(), q * kRight, q * kUp, q * kForward, viewProjection};
    pass.viewport = camera.pixelRect();
    pass.clear = camera.clearFlags();
    pass.background = camera.backgroundColor();
    pass.post = PostPassOf(camera);
}

// Takes the first directional lights in list order up to the limit, and the point lights that
// reach closest to the camera. It then fills the pass's light arrays and the per-layer light bits
// that MakeInstance hands to each instance.
void FrameBuilder::ChooseLights(const std::vector<Light*>& lights, CameraPass& pass) {
    int pointBudget = std::min(QualitySettings::pixelLightCount(), kMaxPointLights);
    std::array<std::pair<float, const Light*>, kMaxPointLights> nearest{};
    int pointCount = 0;
    const Light* directional[kMaxDirectionalLights] = {};
    int directionalCount = 0;
    for (const Light* l : lights) {
        if (l->type() == LightType::Directional) {
            if (directionalCount < kMaxDirectionalLights) directional[directionalCount++] = l;
            continue;
        }
        if (pointBudget == 0) continue;
        // The distance to the edge of the light's range, negative inside it: range 4 at distance
        // 10 scores 6, and range 9 at distance 12 scores 3 and ranks first.
        float score = Distance(l->transform().position(), pass.view.position) - l->range();
        if (pointCount == pointBudget && score >= nearest[pointCount - 1].first) continue;
        // While there is room the list grows; once full, the last and worst entry is given up. The
        // loop shifts higher scores back, so nearest stays sorted.
        int at = pointCount < pointBudget ? pointCount++ : pointCount - 1;
        while (at > 0 && nearest[at - 1].first > score) {
            nearest[at] = nearest[at - 1];
            --at;
        }
        nearest[at] = {score, l};
    }
    layerLights_.fill(0.f);
    auto mark = [&](const Light& l, int bit) {
        // The bits are summed as a float because they travel in a vector's w. Each light has its
        // own bit, so adding acts as or: directional light 0 and point light 1 give 1 + 32 = 33.
        for (int layer = 0; layer < LayerMask::kCount; ++layer)
            if (LayerMask::Contains(l.cullingMask(), layer)) layerLights_[layer] += float(1 << bit);
    };
    for (int i = 0; i < directionalCount; ++i) {
        const Light& l = *directional[i];
        // A light shines along its forward axis, so the direction towards it is the negated one.
        pass.directional[i] = {-(l.transform().rotation() * kForward), Scaled(l.color(), l.intensity())};
        mark(l, i);
    }
    for (int i = 0; i < pointCount; ++i) {
        const Light& l = *nearest[i].second;
        pass.points[i] = {l.transform().position(), l.range(), Scaled(l.color(), l.intensity())};
        mark(l, kPointLightBit + i);
    }
    pass.directionalCount = directionalCount;
    pass.pointCount = pointCount;
}

// Finds or creates the group of a key by linear probing. A slot counts as filled when its stamp
// equals stamp_, so raising stamp_ empties the whole table at once.
int FrameBuilder::GroupOf(const GroupKey& key) {
    // Neighbours in the list often share a key, and this skips the hash for them.
    if (lastGroup_ >= 0 && key == lastKey_) return lastGroup_;
    // Keeping the table at most half full guarantees a free slot, so the probe below ends. With 64
    // slots, it grows to 128 once 32 groups exist.
    if (groups_.size() * 2 >= slots_.size()) Rehash();
    std::size_t mask = slots_.size() - 1;
    std::size_t i = HashKey(key) & mask;
    while (slots_[i].stamp == stamp_ && !(slots_[i].key == key)) i = (i + 1) & mask;
    if (slots_[i].stamp != stamp_) {
        slots_[i] = {key, int(groups_.size()), stamp_};
        groups_.push_back({key, 0, 0});
    }
    lastKey_ = key;
    lastGroup_ = slots_[i].group;
    return lastGroup_;
}

void FrameBuilder::Rehash() {
    // Sizes start at 64 and double, so they stay powers of two, as masking by size - 1 requires.
    // Fresh slots carry stamp 0 and are free under stamp 1.
    slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), Slot{{}, -1, 0});
    stamp_ = 1;
    std::size_t mask = slots_.size() - 1;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const GroupKey& k = groups_[g].key;
        // Keys in groups_ are distinct, so the first free slot will do without comparing keys.
        std::size_t i = HashKey(k) & mask;
        while (slots_[i].stamp == stamp_) i = (i + 1) & mask;
        slots_[i] = {k, int(g), stamp_};
    }
}

void FrameBuilder::CollectVisible(std::uint32_t mask, const std::vector<MeshRenderer*>& renderers,
                                  CameraPass& pass) {
    visible_.clear();
    blended_.clear();
    groups_.clear();
    // The remembered group number refers to the list just cleared.
    lastGroup_ = -1;
    // When the counter wraps to 0, old slots could seem filled, so the table is rebuilt.
    if (++stamp_ == 0) Rehash();
    // A world drawer may have enabled renderers since Prepare; they wait for the next frame.
    std::size_t count = std::min(renderers.size(), prepared_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Prepared& p = prepared_[i];
        const MeshRenderer& r = *renderers[i];
        if (!p.mesh || !LayerMask::Contains(mask, r.gameObject().layer())) continue;
        if (!SphereVisible(planes_, p.center, p.radius)) {
            ++pass.culledRenderers;
            continue;
        }
        const Material& m = r.drawMaterial();
        if (m.blended()) {
            Vector3 d = p.center - pass.view.position;
            // Squared distance sorts the same as distance and needs no root.
            blended_.push_back({int(i), -1, Dot(d, d)});
            continue;
        }
        // Mirrored is part of the key because the winding is set per draw, not per instance.
        int g = GroupOf({p.mesh, m.mainTexture().get(), m.shader(), m.renderQueue(), p.mirrored});
        ++groups_[g].count;
        visible_.push_back({int(i), g, 0.f});
    }
    pass.visibleRenderers = int(visible_.size() + blended_.size());
}

InstanceData FrameBuilder::MakeInstance(const Prepared& p, const Renderer& r) const {
    const Material& m = r.drawMaterial();
    const MaterialPropertyBlock& block = r.propertyBlock();
    Color color = PickColor(block, ShaderProperty::kColor, m.color()) *
                  PickColor(block, ShaderProperty::kTintColor, m.tintColor());
    Color e = PickColor(block, ShaderProperty::kEmissionColor, m.emissionColor());
    const Affine& w = p.world;
    // The columns of the affine matrix are turned into rows, with the translation as each row's
    // fourth value.
    return {{w.c0.x, w.c1.x, w.c2.x, w.t.x},
            {w.c0.y, w.c1.y, w.c2.y, w.t.y},
            {w.c0.z, w.c1.z, w.c2.z, w.t.z},
            color,
            {e.r, e.g, e.b, layerLights_[r.gameObject().layer() & 31]}};
}

// A counting sort: groups are ordered and given consecutive ranges, then each visible renderer is
// dropped into its group's range. Needs the counts from CollectVisible.
void FrameBuilder::WriteOpaque(const std::vector<MeshRenderer*>& renderers, FramePlan& plan, CameraPass& pass) {
    groupOrder_.resize(groups_.size());
    for (std::size_t g = 0; g < groups_.size(); ++g) groupOrder_[g] = int(g);
    // Indices are sorted rather than groups_, as Visible entries refer to groups by position.
    // Queue decides first; the rest keeps draws with equal state together. std::less gives
    // unrelated pointers a total order, which plain < does not promise.
    std::sort(groupOrder_.begin(), groupOrder_.end(), [&](int a, int b) {
        const GroupKey &x = groups_[a].key, &y = groups_[b].key;
        if (x.queue != y.queue) return x.queue < y.queue;
        if (x.shader != y.shader) return x.shader < y.shader;
        if (x.texture != y.texture) return std::less<>()(x.texture, y.texture);
        if (x.mesh != y.mesh) return std::less<>()(x.mesh, y.mesh);
        return x.mirrored < y.mirrored;
    });
    int cursor = int(plan.instances.size());
    plan.instances.resize(plan.instances.size() + visible_.size());
    pass.opaqueBegin = int(plan.groups.size());
    for (int g : groupOrder_) {
        PassGroup& group = groups_[g];
        group.next = cursor;
        const GroupKey& k = group.key;
        plan.groups.push_back({k.mesh, k.shader, k.texture, k.queue, k.mirrored, cursor, group.count});
        // Counts of 3, 1 and 2 from cursor 10 give ranges that start at 10, 13 and 14 and end at
        // 16, exactly the space added above.
        cursor += group.count;
    }
    pass.opaqueEnd = int(plan.groups.size());
    for (const Visible& v : visible_)
        plan.instances[std::size_t(groups_[v.group].next++)] = MakeInstance(prepared_[v.renderer], *renderers[v.renderer]);
}

void FrameBuilder::WriteBlended(const std::vector<MeshRenderer*>& renderers, FramePlan& plan, CameraPass& pass) {
    // Within a queue the farthest comes first, so nearer surfaces blend over it.
    std::sort(blended_.begin(), blended_.end(), [&](const Visible& a, const Visible& b) {
        int qa = renderers[a.renderer]->drawMaterial().renderQueue();
        int qb = renderers[b.renderer]->drawMaterial().renderQueue();
        return qa != qb ? qa < qb : a.distance2 > b.distance2;
    });
    pass.blendedBegin = int(plan.groups.size());
    for (const Visible& v : blended_) {
        const Renderer& r = *renderers[v.renderer];
        const Material& m = r.drawMaterial();
        int at = int(plan.instances.size());
        plan.instances.push_back(MakeInstance(prepared_[v.renderer], r));
        const Prepared& p = prepared_[v.renderer];
        // Each blended mesh gets a group of one, since merging equal ones would break the depth
        // order.
        plan.groups.push_back({p.mesh, m.shader(), m.mainTexture().get(), m.renderQueue(), p.mirrored, at, 1});
    }
    pass.blendedEnd = int(plan.groups.size());
}

void FrameBuilder::AddQuads(const CameraPass& pass, const SceneLists& lists, QuadBatch& batch) {
    quadOrder_.clear();
    std::uint32_t mask = pass.view.camera->cullingMask();
    for (Renderer* r : lists.quadRenderers) {
        if (!LayerMask::Contains(mask, r->gameObject().layer())) continue;
        Vector3 d = r->transform().position() - pass.view.position;
        quadOrder_.emplace_back(Dot(d, d), r);
    }
    std::sort(quadOrder_.begin(), quadOrder_.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [distance, r] : quadOrder_) {
        // Set again for each renderer, so a fog change made by one does not carry over to the
        // next.
        batch.SetFog(true);
        r->AppendQuads(pass.view, batch);
    }
    batch.SetFog(false);
}

// The order matters: the planes need the view, MakeInstance needs the light bits, and the write
// steps need the groups from culling.
void FrameBuilder::AddPass(const Camera& camera, const SceneLists& lists, FramePlan& plan) {
    plan.passes.emplace_back();
    CameraPass& pass = plan.passes.back();
    SetUpPass(camera, pass);
    planes_ = FrustumPlanes(pass.view.viewProjection);
    const FogAndAmbient& s = lists.settings;
    pass.fog = s;
    pass.ambient = Scaled(s.ambientLight, s.ambientIntensity);
    ChooseLights(lists.lights, pass);
    CollectVisible(camera.cullingMask(), lists.meshRenderers, pass);
    WriteOpaque(lists.meshRenderers, plan, pass);
    WriteBlended(lists.meshRenderers, plan, pass);
    // Batches from earlier frames are kept, so there may be more of them than passes; the pass's
    // own index picks its batch, which is cleared before use.
    if (plan.worldQuads.size() < plan.passes.size()) plan.worldQuads.emplace_back();
    QuadBatch& batch = plan.worldQuads[plan.passes.size() - 1];
    batch.Clear();
    AddQuads(pass, lists, batch);
}

}  // namespace eng
