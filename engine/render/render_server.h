#pragma once
// The render server: a service of the World (one per world, made on first use) that keeps the
// enabled cameras, lights and renderers in flat lists (added on OnEnable, swap-removed on
// OnDisable) and draws them in the world's render hook phase through its backend.
//
// The backend is headless until the app installs the GL one (UseBackend). The headless backend
// draws nothing, so its frames are built only when read: the plan read is the one a window run
// would draw (lists, visible counts, camera maths).
//
// Other modules draw through quad batches (see quad_batch.h): an overlay drawer fills the
// overlay batch once per frame; a world drawer fills each camera's world batch.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/frame_plan.h"

namespace eng {

class Renderer;
class MeshRenderer;
class Light;
class FrameBuilder;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string deviceName() const = 0;
    virtual std::string deviceVersion() const = 0;
    virtual bool headless() const = 0;
    virtual void DrawFrame(const FramePlan& frame) = 0;
    // Writes the next drawn frame as PNG, each pixel as a square of superSize pixels; false
    // (with a warning) when the backend cannot.
    virtual bool RequestScreenshot(const std::string& path, int superSize) = 0;
    // Writes the last drawn frame as PNG now; false (with a warning) when there is none.
    virtual bool WriteLastFrame(const std::string& path) = 0;
    // Blocks until the device has finished every frame handed to it (for timing).
    virtual void WaitIdle() {}
    // False for a backend that shows nothing of a frame: the server then builds one only when
    // it is read.
    virtual bool drawsFrames() const { return true; }
};

// Draws nothing; keeps no frames.
class HeadlessBackend : public RenderBackend {
public:
    std::string deviceName() const override { return "Headless"; }
    std::string deviceVersion() const override { return "Headless"; }
    bool headless() const override { return true; }
    void DrawFrame(const FramePlan&) override {}
    bool drawsFrames() const override { return false; }
    bool RequestScreenshot(const std::string& path, int superSize) override;
    bool WriteLastFrame(const std::string& path) override;
};

class RenderServer : public Service {
public:
    using OverlayDrawer = std::function<void(QuadBatch&)>;
    using WorldDrawer = std::function<void(const CameraView&, QuadBatch&)>;
    using UndrawnHandler = std::function<void()>;

    RenderServer();
    ~RenderServer() override;

    // The current world's server.
    static RenderServer& Get();

    // Null goes back to the headless backend.
    void UseBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }

    FogAndAmbient& settings() { return settings_; }

    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_; }
    const std::vector<Renderer*>& quadRenderers() const { return quadRenderers_; }

    // Ids for RemoveDrawer. Drawers run in the order they were added, inside the frame's
    // drawing: they add quads and must not enable, disable or destroy renderers. `undrawn` runs
    // in the drawer's place in a frame that is not built, for what the drawer does that other
    // code relies on (laying out); a drawer added without one keeps every frame built.
    int AddOverlayDrawer(OverlayDrawer fn, UndrawnHandler undrawn = nullptr);
    int AddWorldDrawer(WorldDrawer fn, UndrawnHandler undrawn = nullptr);
    void RemoveDrawer(int id);

    // Builds the frame plan and hands it to the backend; the world's render hook calls it. A
    // backend that draws nothing gets no plan while every drawer can go without one: the frame
    // is built when lastFrame or stats first reads it, and once read in every frame again.
    void Render();
    const FramePlan& lastFrame();
    const RenderStats& stats();

    void Add(Camera& c);
    void Remove(Camera& c);
    void Add(Light& l);
    void Remove(Light& l);
    void Add(Renderer& r);
    void Remove(Renderer& r);

private:
    struct Drawer {
        int id;
        OverlayDrawer overlay;
        WorldDrawer world;
        UndrawnHandler undrawn;
    };
    void BuildFrame();
    bool FrameWanted() const;
    void BuildIfUnbuilt();
    void SortCamerasByDepth();

    std::unique_ptr<RenderBackend> backend_;
    FogAndAmbient settings_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<Renderer*> quadRenderers_;
    std::vector<Camera*> drawOrder_;
    std::vector<Drawer> drawers_;
    int nextDrawerId_ = 1;
    int hookId_ = 0;
    std::unique_ptr<FrameBuilder> builder_;
    FramePlan frame_;
    RenderStats stats_;
    bool frameBuilt_ = true;  // the empty plan stands for the frames before the first
    bool frameRead_ = false;
};

}  // namespace eng
