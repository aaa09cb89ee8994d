#pragma once
// Draws frame plans with OpenGL: per camera its clear, the opaque instance groups (one
// glDrawElementsInstanced each, the instance data in a buffer texture), the blended meshes
// back to front and its world quads; then the overlay quads over the whole window. Buffers
// grow to the largest frame and stay.
//
// A software rasteriser draws what was handed to it on its own threads once it is flushed, so
// the frame is flushed every kTrianglesPerFlush triangles: the first parts are drawn while
// the later ones are still set up.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/gl_resources.h"
#include "engine/render/gl/gl_shaders.h"
#include "engine/render/gl/gl_targets.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl_backend.h"

namespace eng {

class GlBackend : public RenderBackend {
public:
    // Null with the reason logged when the programs cannot be built.
    static std::unique_ptr<GlBackend> Create(std::unique_ptr<GlWindow> window, bool keepLastFrame);
    ~GlBackend() override;

    std::string deviceName() const override { return deviceName_; }
    std::string deviceVersion() const override { return deviceVersion_; }
    bool headless() const override { return false; }
    void DrawFrame(const FramePlan& frame) override;
    bool RequestScreenshot(const std::string& path, int superSize) override;
    bool WriteLastFrame(const std::string& path) override;
    void WaitIdle() override;

private:
    explicit GlBackend(std::unique_ptr<GlWindow> window) : window_(std::move(window)) {}
    bool Init(bool keepLastFrame);
    void Upload(GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes);
    void UploadInstances(const std::vector<InstanceData>& instances);
    void ClearUncovered(const FramePlan& frame, const Rect& full);
    void DrawPass(const FramePlan& frame, const CameraPass& pass, const QuadBatch& quads);
    void Clear(const CameraPass& pass);
    // False when the program for this pass cannot be built.
    bool UseMeshProgram(const CameraPass& pass, bool lit, bool textured, bool box);
    static void SetLights(const MeshProgram& p, const CameraPass& pass);
    void SetFaceState(const DrawGroup& d, const GlMesh& mesh);
    void DrawInstances(const GlMesh& mesh, int first, int count);
    void DrawGroups(const FramePlan& frame, const CameraPass& pass, int begin, int end, bool blended);
    void DrawQuads(const QuadBatch& batch, const Matrix4& viewProjection, Vector3 camera, const FogAndAmbient* fog,
                   const Rect& viewport);
    void DrawQuadRun(const QuadRun& run, const QuadProgram& p, const FogAndAmbient* fog, const Rect& viewport);
    void DrawPost(const PostPass& post);
    void EnsureQuadIndices(int quads);
    void FinishFrame();
    void CheckErrors();
    Rect ToTarget(const Rect& windowPixels) const;

    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<GlPrograms> programs_;
    std::unique_ptr<GlResources> resources_;
    GlTargets targets_;
    std::string deviceName_, deviceVersion_;
    GLuint instanceBuffer_ = 0, instanceTexture_ = 0, quadVertices_ = 0, quadIndices_ = 0, quadVao_ = 0, postVao_ = 0;
    std::size_t instanceLimit_ = 0;
    bool instanceLimitLogged_ = false;
    std::size_t instanceCapacity_ = 0, quadVertexCapacity_ = 0;
    int quadIndexCapacity_ = 0;
    static constexpr int kTrianglesPerFlush = 24000;
    int trianglesSinceFlush_ = 0;
    const MeshProgram* currentProgram_ = nullptr;
    bool boxCulling_ = false;  // face culling is off for half boxes
    bool mirrored_ = false;    // the front face is counter-clockwise for mirrored groups
    bool keepLastFrame_ = false;
    bool framesDrawn_ = false;
    std::string pendingScreenshot_;
    int pendingSuperSize_ = 1;
    std::vector<std::uint8_t> scaled_;
    std::vector<std::uint8_t> readback_;
    int errorsLogged_ = 0;
};

}  // namespace eng
