/*
 * Keeps the registered cameras, lights and renderers and turns them into a frame plan in the
 * world's render hook. Render either builds the plan and hands it to the backend or, when nothing
 * needs it, runs the drawers' undrawn handlers instead. Reading lastFrame or stats builds a
 * skipped frame on demand and makes every later hook build one. A registered object stores its own
 * list index in slot_, with -1 for none, so removing it needs no search.
 */
#include "engine/render/render_server.h"

#include <algorithm>

#include "engine/render/frame_builder.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/util/log.h"

namespace eng {
namespace {

// A slot of 0 or more means the item is already listed, so a repeated Add changes nothing.
template <class T, class Slot>
void AddTo(std::vector<T*>& list, T& item, Slot slot) {
    if (slot(item) >= 0) return;
    slot(item) = int(list.size());
    list.push_back(&item);
}

// Fills the gap with the last item, so list order is not kept: removing B from A, B, C, D leaves
// A, D, C, and D's slot becomes 1. An unlisted item is ignored.
template <class T, class Slot>
void RemoveFrom(std::vector<T*>& list, T& item, Slot slot) {
    int i = slot(item);
    if (i < 0) return;
    list[std::size_t(i)] = list.back();
    slot(*list[std::size_t(i)]) = i;
    list.pop_back();
    // Must come after the moved item's slot is set: when the item is itself the last one, that
    // step has just written i into this slot.
    slot(item) = -1;
}

}  // namespace

bool HeadlessBackend::RequestScreenshot(const std::string& path, int) {
    LogWarningf("Screenshot \"{}\" not written: the headless renderer draws nothing", path);
    return false;
}

bool HeadlessBackend::WriteLastFrame(const std::string& path) { return RequestScreenshot(path, 1); }

RenderServer::RenderServer()
    : backend_(std::make_unique<HeadlessBackend>()), builder_(std::make_unique<FrameBuilder>()) {
    hookId_ = World::Current().AddHook(HookPhase::Render, [this] { Render(); });
    cameras_.reserve(8);
    meshRenderers_.reserve(1024);
}

RenderServer::~RenderServer() {
    // Components still registered (a world torn down without disabling them) must not point here.
    for (Camera* c : cameras_) c->slot_ = -1;
    for (Light* l : lights_) l->slot_ = -1;
    for (Renderer* r : meshRenderers_) r->slot_ = -1;
    for (Renderer* r : quadRenderers_) r->slot_ = -1;
    // The hook captures this, so it has to go while the world still exists.
    if (World::Exists()) World::Current().RemoveHook(hookId_);
}

RenderServer& RenderServer::Get() { return World::Current().Get<RenderServer>(); }

void RenderServer::UseBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
}

void RenderServer::Add(Camera& c) { AddTo(cameras_, c, [](Camera& x) -> int& { return x.slot_; }); }
void RenderServer::Remove(Camera& c) { RemoveFrom(cameras_, c, [](Camera& x) -> int& { return x.slot_; }); }
void RenderServer::Add(Light& l) { AddTo(lights_, l, [](Light& x) -> int& { return x.slot_; }); }
void RenderServer::Remove(Light& l) { RemoveFrom(lights_, l, [](Light& x) -> int& { return x.slot_; }); }

void RenderServer::Add(Renderer& r) {
    auto slot = [](Renderer& x) -> int& { return x.slot_; };
    // The cast relies on Kind::Mesh being used for MeshRenderer objects only.
    if (r.kind_ == Renderer::Kind::Mesh) AddTo(meshRenderers_, static_cast<MeshRenderer&>(r), slot);
    else AddTo(quadRenderers_, r, slot);
}

void RenderServer::Remove(Renderer& r) {
    auto slot = [](Renderer& x) -> int& { return x.slot_; };
    if (r.kind_ == Renderer::Kind::Mesh) RemoveFrom(meshRenderers_, static_cast<MeshRenderer&>(r), slot);
    else RemoveFrom(quadRenderers_, r, slot);
}

int RenderServer::AddOverlayDrawer(OverlayDrawer fn, UndrawnHandler undrawn) {
    drawers_.push_back({nextDrawerId_, std::move(fn), nullptr, std::move(undrawn)});
    return nextDrawerId_++;
}

int RenderServer::AddWorldDrawer(WorldDrawer fn, UndrawnHandler undrawn) {
    drawers_.push_back({nextDrawerId_, nullptr, std::move(fn), std::move(undrawn)});
    return nextDrawerId_++;
}

void RenderServer::RemoveDrawer(int id) {
    std::erase_if(drawers_, [id](const Drawer& d) { return d.id == id; });
}

// Sorts a copy, because each camera's slot_ is its index in cameras_ and reordering that list
// would break removal.
void RenderServer::SortCamerasByDepth() {
    // Insertion sort: stable, few cameras, and unlike std::stable_sort it allocates nothing.
    drawOrder_.assign(cameras_.begin(), cameras_.end());
    for (std::size_t i = 1; i < drawOrder_.size(); ++i)
        for (std::size_t j = i; j > 0 && drawOrder_[j]->depth() < drawOrder_[j - 1]->depth(); --j)
            std::swap(drawOrder_[j], drawOrder_[j - 1]);
}

void RenderServer::BuildFrame() {
    frame_.screenWidth = Screen::width();
    frame_.screenHeight = Screen::height();
    frame_.passes.clear();
    frame_.groups.clear();
    frame_.instances.clear();
    frame_.overlay.Clear();
    SceneLists lists{meshRenderers_, lights_, quadRenderers_, settings_};
    builder_->Prepare(lists);
    SortCamerasByDepth();
    stats_ = {};
    // Starting at 0 lets the largest camera scale win even below 1: scales 0.5 and 0.75 give 0.75.
    // Without cameras it stays 1.
    frame_.cameraScale = drawOrder_.empty() ? 1.f : 0.f;
    for (std::size_t i = 0; i < drawOrder_.size(); ++i) {
        frame_.cameraScale = std::max(frame_.cameraScale, drawOrder_[i]->renderScale());
        // The lines below rely on this call appending one pass and on worldQuads having an entry
        // for camera i.
        builder_->AddPass(*drawOrder_[i], lists, frame_);
        CameraPass& pass = frame_.passes.back();
        QuadBatch& batch = frame_.worldQuads[i];
        for (std::size_t d = 0; d < drawers_.size(); ++d)
            if (drawers_[d].world) drawers_[d].world(pass.view, batch);
        stats_.visibleRenderers += pass.visibleRenderers;
        stats_.culledRenderers += pass.culledRenderers;
        stats_.instanceGroups += pass.opaqueEnd - pass.opaqueBegin;
        stats_.blendedMeshes += pass.blendedEnd - pass.blendedBegin;
        stats_.worldQuads += batch.quadCount();
    }
    for (std::size_t d = 0; d < drawers_.size(); ++d)
        if (drawers_[d].overlay) drawers_[d].overlay(frame_.overlay);
    stats_.cameras = int(drawOrder_.size());
    stats_.overlayQuads = frame_.overlay.quadCount();
    frameBuilt_ = true;
}

bool RenderServer::FrameWanted() const {
    if (backend_->drawsFrames() || frameRead_) return true;
    for (const Drawer& d : drawers_)
        if (!d.undrawn) return true;
    return false;
}

void RenderServer::Render() {
    if (!FrameWanted()) {
        // Marks the plan as out of date, so the next read rebuilds it.
        frameBuilt_ = false;
        // The handlers need no null check: FrameWanted returns true if even one drawer lacks its
        // own.
        for (std::size_t d = 0; d < drawers_.size(); ++d) drawers_[d].undrawn();
        return;
    }
    BuildFrame();
    backend_->DrawFrame(frame_);
}

void RenderServer::BuildIfUnbuilt() {
    frameRead_ = true;
    // Uses the scene as it is at the time of reading, not as it was at the skipped hook, and does
    // not pass the plan to the backend.
    if (!frameBuilt_) BuildFrame();
}

// The reference is to the one plan that BuildFrame refills, so its contents change with the next
// built frame.
const FramePlan& RenderServer::lastFrame() {
    BuildIfUnbuilt();
    return frame_;
}

const RenderStats& RenderServer::stats() {
    BuildIfUnbuilt();
    return stats_;
}

}  // namespace eng
