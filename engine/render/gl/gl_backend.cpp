/*
 * Draws a frame plan with OpenGL. All instances go up once into a buffer texture; then each camera
 * pass draws opaque groups, blended groups and world quads into a scene target that may differ in
 * size from the window. The scene is presented, the overlay is drawn over it in window pixels, and
 * the frame is read back if wanted and swapped. The members currentProgram_, boxCulling_ and
 * mirrored_ remember OpenGL state to skip repeated calls, so code that changes that state directly
 * must keep them in step.
 */
#include "engine/render/gl/gl_backend.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <limits>

#include "engine/render/quality.h"
#include "engine/render/screenshot.h"
#include "engine/util/log.h"

namespace eng {
namespace {

struct PixelBox {
    GLint x, y;
    GLsizei width, height;
};

// Rounds the edges rather than the size, so rectangles that touch still touch in pixels: 0 to
// 100.5 and 100.5 to 200 become 0 to 101 and 101 to 200, with no gap or overlap.
PixelBox Pixels(const Rect& r) {
    GLint x0 = GLint(std::lround(r.xMin())), y0 = GLint(std::lround(r.yMin()));
    GLint x1 = GLint(std::lround(r.xMax())), y1 = GLint(std::lround(r.yMax()));
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Rectangles that do not meet give a size of 0, and a scissor box of that size lets nothing
// through.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(x1 - x0, 0.f), std::max(y1 - y0, 0.f)};
}

// The number both selects the mesh program variant and is sent to the quad program: 0 for no fog,
// 1 linear, 2 exponential, 3 for the remaining mode.
int FogModeOf(const FogAndAmbient* fog) {
    if (!fog || !fog->fog) return 0;
    return fog->fogMode == FogMode::Linear ? 1 : fog->fogMode == FogMode::Exponential ? 2 : 3;
}

// The colour is passed apart from the settings because additive quads fade to black instead of the
// fog colour.
void SetFog(const FogUniforms& u, const FogAndAmbient* fog, Color color) {
    glUniform1i(u.mode, FogModeOf(fog));
    if (fog) glUniform3f(u.params, fog->fogStartDistance, fog->fogEndDistance, fog->fogDensity);
    glUniform3f(u.color, color.r, color.g, color.b);
}

// Additive keeps all of what is behind and adds to it; the others cover it in proportion to their
// alpha.
void SetBlend(ShaderKind kind) {
    if (kind == ShaderKind::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

bool Lit(ShaderKind kind) { return kind == ShaderKind::Lit || kind == ShaderKind::Transparent; }

}  // namespace

// The window comes first, since the OpenGL calls in Init need its context. Null when either the
// window or the programs fail.
std::unique_ptr<RenderBackend> CreateGlBackend(const GlBackendOptions& options) {
    auto window = GlWindow::Open(options.window);
    if (!window) return nullptr;
    return GlBackend::Create(std::move(window), options.keepLastFrame);
}

std::unique_ptr<GlBackend> GlBackend::Create(std::unique_ptr<GlWindow> window, bool keepLastFrame) {
    std::unique_ptr<GlBackend> b(new GlBackend(std::move(window)));
    if (!b->Init(keepLastFrame)) return nullptr;
    return b;
}

bool GlBackend::Init(bool keepLastFrame) {
    keepLastFrame_ = keepLastFrame;
    deviceName_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    deviceVersion_ = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    programs_ = std::make_unique<GlPrograms>();
    std::string error;
    if (!programs_->Build(error)) {
        LogErrorf("The shaders cannot be built on {} ({}): {}", deviceName_, deviceVersion_, error);
        return false;
    }
    resources_ = std::make_unique<GlResources>();
    GLint maxTexels = 0;
    glGetIntegerv(GL_MAX_TEXTURE_BUFFER_SIZE, &maxTexels);
    // One instance takes five RGBA texels: three matrix rows, colour and emission. A limit of
    // 65536 texels thus holds 13107 instances.
    instanceLimit_ = std::size_t(maxTexels) / 5;
    glGenBuffers(1, &instanceBuffer_);
    glGenTextures(1, &instanceTexture_);
    glGenBuffers(1, &quadVertices_);
    glGenBuffers(1, &quadIndices_);
    glGenVertexArrays(1, &quadVao_);
    glGenVertexArrays(1, &postVao_);
    // The vertex array records the attribute layout and the index buffer binding, so it must be
    // bound before both are set up. Later uploads refill the same buffers, and the recorded links
    // stay valid.
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
    auto attribute = [](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<const void*>(offset));
    };
    attribute(kAttrPosition, 3, offsetof(QuadVertex, position));
    attribute(kAttrQuadUV, 2, offsetof(QuadVertex, uv));
    attribute(kAttrQuadColor, 4, offsetof(QuadVertex, color));
    glBindVertexArray(0);
    glFrontFace(GL_CW);  // meshes wind clockwise as seen from their front (left-handed)
    glCullFace(GL_BACK);
    // Equal depth passes, so of two surfaces at the same depth the one drawn later shows.
    glDepthFunc(GL_LEQUAL);
    Logf("Renderer: {}, OpenGL {}, {} x {} on SDL's {} driver", deviceName_, deviceVersion_, window_->drawableWidth(),
         window_->drawableHeight(), window_->driver());
    return true;
}

// Members are destroyed after this body, so the window is still there while the names are deleted.
GlBackend::~GlBackend() {
    glDeleteTextures(1, &instanceTexture_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &quadVertices_);
    glDeleteBuffers(1, &quadIndices_);
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteVertexArrays(1, &postVao_);
}

// Serves instances and quad vertices alike. The array buffer target is merely a place to bind, as
// a vertex array does not record it.
void GlBackend::Upload(GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // A fresh store each frame, so the driver never waits for last frame's draws to finish.
    if (bytes > capacity) capacity = std::max({bytes, capacity * 2, std::size_t(64 * 1024)});
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

// Expects one world batch for each pass at the same index; extra batches from earlier frames are
// ignored.
void GlBackend::DrawFrame(const FramePlan& frame) {
    // Done before any draw of this frame looks up a mesh or texture.
    resources_->ProcessReleases();
    trianglesSinceFlush_ = 0;
    window_->SetSwapInterval(QualitySettings::vSyncCount() > 0 ? 1 : 0);
    int w = window_->drawableWidth(), h = window_->drawableHeight();
    targets_.Prepare(w, h, QualitySettings::antiAliasing(), QualitySettings::renderScale() * frame.cameraScale);
    // One upload serves all passes, because each group's first index counts from the start of the
    // frame's instances.
    UploadInstances(frame.instances);
    targets_.BindScene();
    const Rect full{0, 0, float(w), float(h)};
    ClearUncovered(frame, full);
    for (std::size_t i = 0; i < frame.passes.size(); ++i) DrawPass(frame, frame.passes[i], frame.worldQuads[i]);
    targets_.PresentScene();
    // The passes left a viewport in scene pixels; the overlay covers the window itself.
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    // One unit is one window pixel with the origin at the bottom left, so the overlay keeps full
    // resolution at any render scale.
    Matrix4 overlay = glm::orthoLH_NO(0.f, float(w), 0.f, float(h), -1.f, 1.f);
    DrawQuads(frame.overlay, overlay, Vector3(0.f), nullptr, full);
    FinishFrame();
}

// Black where no camera draws, instead of whatever the last frame left there.
void GlBackend::ClearUncovered(const FramePlan& frame, const Rect& full) {
    // Looks at the first pass alone: two cameras that split the screen do not count as covering
    // it, and the clear then runs. The comparison relies on Skybox and SolidColor having the
    // lowest enum values.
    bool covered = !frame.passes.empty() && frame.passes[0].clear <= CameraClearFlags::SolidColor &&
                   frame.passes[0].viewport == full;
    if (covered) return;
    // glClear obeys the scissor box and the depth mask, so both are opened up first.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlBackend::UploadInstances(const std::vector<InstanceData>& instances) {
    std::size_t count = instances.size();
    if (count > instanceLimit_) {
        if (!instanceLimitLogged_) LogErrorf("{} instances are more than this device's {}; the rest are not drawn", count, instanceLimit_);
        instanceLimitLogged_ = true;
        // DrawGroups cuts its groups at the same limit, so no draw reads past the uploaded
        // instances.
        count = instanceLimit_;
    }
    Upload(instanceBuffer_, instanceCapacity_, instances.data(), count * sizeof(InstanceData));
    // Instances stay bound on their own unit. The active unit is then set back, because the draw
    // code binds textures without choosing one.
    glActiveTexture(GL_TEXTURE0 + kInstanceUnit);
    glBindTexture(GL_TEXTURE_BUFFER, instanceTexture_);
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, instanceBuffer_);
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
}

// Converts window pixels to scene pixels: a scene 960 wide in a window 1920 wide halves x and
// width. The lower bound of 1 avoids dividing by zero for a window without area.
Rect GlBackend::ToTarget(const Rect& r) const {
    float sx = float(targets_.sceneWidth()) / float(std::max(window_->drawableWidth(), 1));
    float sy = float(targets_.sceneHeight()) / float(std::max(window_->drawableHeight(), 1));
    return {r.x * sx, r.y * sy, r.width * sx, r.height * sy};
}

// The viewport does not limit glClear but the scissor does, so DrawPass sets the scissor box
// before it calls this.
void GlBackend::Clear(const CameraPass& pass) {
    switch (pass.clear) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClearColor(pass.background.r, pass.background.g, pass.background.b, 1.f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
}

// Draws one camera: opaque meshes with depth writes, then blended meshes and quads that are tested
// against that depth but write none. Each pass sets up the state it needs and leaves depth writes
// on and the scissor off.
void GlBackend::DrawPass(const FramePlan& frame, const CameraPass& pass, const QuadBatch& quads) {
    PixelBox vp = Pixels(ToTarget(pass.viewport));
    if (vp.width == 0 || vp.height == 0) return;
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    Clear(pass);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // Camera, light and fog uniforms belong to a pass. Forgetting the program makes UseMeshProgram
    // send them again even if the same program comes first.
    currentProgram_ = nullptr;
    // Matches the culling just enabled, which SetFaceState takes as its starting point.
    boxCulling_ = false;
    DrawGroups(frame, pass, pass.opaqueBegin, pass.opaqueEnd, false);
    // Blended surfaces must not hide one another through depth; their sorted order does the
    // layering.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    DrawGroups(frame, pass, pass.blendedBegin, pass.blendedEnd, true);
    glDisable(GL_CULL_FACE);
    DrawQuads(quads, pass.view.viewProjection, pass.view.position, &pass.fog, pass.viewport);
    if (pass.post.on) {
        // DrawQuads narrows the scissor to its runs and then turns it off, so the camera's own box
        // is set again to keep the effect inside its viewport.
        glScissor(vp.x, vp.y, vp.width, vp.height);
        glEnable(GL_SCISSOR_TEST);
        DrawPost(pass.post);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

// Multiplied into what the camera drew, over its whole viewport.
void GlBackend::DrawPost(const PostPass& post) {
    const PostProgram& p = programs_->post();
    glUseProgram(p.id);
    // A program was bound outside UseMeshProgram, so the remembered one no longer holds.
    currentProgram_ = nullptr;
    glUniform3f(p.colorFilter, post.colorFilter.r, post.colorFilter.g, post.colorFilter.b);
    glUniform1f(p.vignette, post.vignette);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // The result is source times destination: a filter value of 0.5 halves what is there.
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    // The three vertices have no attributes, but core OpenGL still wants a vertex array bound to
    // draw.
    glBindVertexArray(postVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// Sends light data but no counts, since the counts already chose the program variant. Arrays are
// packed first because the vector uniform calls read consecutive values.
void GlBackend::SetLights(const MeshProgram& p, const CameraPass& pass) {
    glUniform3f(p.ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
    Vector3 dirs[kMaxDirectionalLights], dirColors[kMaxDirectionalLights];
    for (int i = 0; i < pass.directionalCount; ++i) {
        dirs[i] = pass.directional[std::size_t(i)].towardsLight;
        const Color& c = pass.directional[std::size_t(i)].color;
        dirColors[i] = {c.r, c.g, c.b};
    }
    Vector4 points[kMaxPointLights];
    Vector3 pointColors[kMaxPointLights];
    for (int i = 0; i < pass.pointCount; ++i) {
        const PointLightData& l = pass.points[std::size_t(i)];
        // A light of no range lights nothing: the falloff is 0 wherever the distance is not.
        float falloff = l.range > 0 ? 1.f / (l.range * l.range) : std::numeric_limits<float>::max();
        // The fourth value is one over the range squared: range 4 gives 0.0625.
        points[i] = Vector4(l.position, falloff);
        pointColors[i] = {l.color.r, l.color.g, l.color.b};
    }
    if (pass.directionalCount > 0) {
        glUniform3fv(p.directionalDirection, pass.directionalCount, glm::value_ptr(dirs[0]));
        glUniform3fv(p.directionalColor, pass.directionalCount, glm::value_ptr(dirColors[0]));
    }
    if (pass.pointCount > 0) {
        glUniform4fv(p.pointPositionFalloff, pass.pointCount, glm::value_ptr(points[0]));
        glUniform3fv(p.pointColor, pass.pointCount, glm::value_ptr(pointColors[0]));
    }
}

// Binds the variant for this draw and sends the pass's uniforms when the program changes. On false
// nothing is bound and the caller skips the group.
bool GlBackend::UseMeshProgram(const CameraPass& pass, bool lit, bool textured, bool box) {
    // Unlit meshes ask for zero lights, so they share variants whatever lights the pass has.
    MeshVariant v{lit, textured, box, lit ? pass.directionalCount : 0, lit ? pass.pointCount : 0, FogModeOf(&pass.fog)};
    const MeshProgram* p = programs_->mesh(v);
    if (!p) return false;
    if (currentProgram_ == p) return true;
    currentProgram_ = p;
    glUseProgram(p->id);
    glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, glm::value_ptr(pass.view.viewProjection));
    glUniform3fv(p->cameraPosition, 1, glm::value_ptr(pass.view.position));
    glUniform1i(p->texture, kTextureUnit);
    glUniform1i(p->instances, kInstanceUnit);
    glUniform3f(p->fog.params, pass.fog.fogStartDistance, pass.fog.fogEndDistance, pass.fog.fogDensity);
    glUniform3f(p->fog.color, pass.fog.fogColor.r, pass.fog.fogColor.g, pass.fog.fogColor.b);
    if (lit) SetLights(*p, pass);
    return true;
}

// Culling and winding for the group's mesh: a half box turns its faces itself, so their winding
// says nothing; a mirrored world matrix flips it.
void GlBackend::SetFaceState(const DrawGroup& d, const GlMesh& mesh) {
    // Both flags hold what OpenGL was last told, so a run of similar groups makes no state calls.
    if (mesh.box != boxCulling_) {
        boxCulling_ = mesh.box;
        if (mesh.box) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
    }
    if (d.mirrored != mirrored_) {
        mirrored_ = d.mirrored;
        glFrontFace(d.mirrored ? GL_CCW : GL_CW);
    }
}

void GlBackend::DrawGroups(const FramePlan& frame, const CameraPass& pass, int begin, int end, bool blended) {
    for (int g = begin; g < end; ++g) {
        const DrawGroup& d = frame.groups[std::size_t(g)];
        // The part of the group that was uploaded: with a limit of 100, a group of 20 from 90
        // draws 10, and one from 150 draws none. The inner min keeps the unsigned subtraction from
        // wrapping.
        std::size_t room = instanceLimit_ - std::min(instanceLimit_, std::size_t(d.first));
        int count = int(std::min(std::size_t(d.count), room));
        if (count <= 0) continue;
        const GlMesh& mesh = resources_->Mesh(*d.mesh);
        if (!UseMeshProgram(pass, Lit(d.shader), d.texture != nullptr, mesh.box)) continue;
        SetFaceState(d, mesh);
        if (blended) {
            SetBlend(d.shader);
            // Fog on an additive surface has to fade it to black; adding the fog colour would
            // brighten what lies behind.
            Color fog = d.shader == ShaderKind::Additive ? Color::black() : pass.fog.fogColor;
            // Sent for each blended group, because the previous group may have left the other
            // colour in the same program.
            glUniform3f(currentProgram_->fog.color, fog.r, fog.g, fog.b);
        }
        if (d.texture) glBindTexture(GL_TEXTURE_2D, resources_->Texture(d.texture));
        glBindVertexArray(mesh.vao);
        glUniform1f(currentProgram_->handed, d.mirrored ? -1.f : 1.f);
        DrawInstances(mesh, d.first, count);
    }
    glBindVertexArray(0);
    // Back to the usual winding, so the next call can start from mirrored_ being false.
    if (mirrored_) glFrontFace(GL_CW);
    mirrored_ = false;
}

// Each drawn instance stands for `copies` renderers (see gl_resources.h). The draw is cut where
// the frame's triangles reach the next flush.
void GlBackend::DrawInstances(const GlMesh& mesh, int first, int count) {
    // At least 1, so a mesh without triangles cannot cause a division by zero below.
    const int perInstance = std::max(int(mesh.indexCount) / 3, 1);
    for (int done = 0; done < count;) {
        int left = count - done;
        int copies = std::min(left, mesh.copies);
        int room = std::max(kTrianglesPerFlush - trianglesSinceFlush_, 0) / perInstance;
        // Whole sets of copies that fit before the flush, but at least one set so the loop moves
        // on: room for 10 with 4 copies draws 8, and room for 3 still draws 4.
        int n = std::min(left, std::max(room / copies * copies, copies));
        glUniform1i(currentProgram_->first, first + done);
        glUniform1i(currentProgram_->count, n);
        glUniform1i(currentProgram_->copies, copies);
        // The index count spans all copies and the instance count rounds up: 5 renderers at 4
        // copies make 2 instances, and the count uniform tells the shader that 5 are meant.
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount * copies, GL_UNSIGNED_INT, nullptr,
                                (n + copies - 1) / copies);
        done += n;
        trianglesSinceFlush_ += n * perInstance;
        // The total runs on across groups and passes, so many small draws lead to a flush as well
        // as one large one.
        if (trianglesSinceFlush_ >= kTrianglesPerFlush) {
            glFlush();
            trianglesSinceFlush_ = 0;
        }
    }
}

// The index pattern is the same for all batches, so the buffer is rebuilt only to grow, to at
// least 1024 quads and at least double.
void GlBackend::EnsureQuadIndices(int quads) {
    if (quads <= quadIndexCapacity_) return;
    quadIndexCapacity_ = std::max({quads, quadIndexCapacity_ * 2, 1024});
    std::vector<std::uint32_t> indices(std::size_t(quadIndexCapacity_) * 6);
    for (std::uint32_t q = 0; q < std::uint32_t(quadIndexCapacity_); ++q) {
        const std::uint32_t corner[6] = {0, 1, 2, 0, 2, 3};
        // Each quad has four vertices and two triangles: quad 2 uses 8, 9, 10 and 8, 10, 11.
        for (int k = 0; k < 6; ++k) indices[q * 6 + std::uint32_t(k)] = q * 4 + corner[k];
    }
    // The index buffer binding belongs to the vertex array, so binding that array directs the
    // upload to quadIndices_.
    glBindVertexArray(quadVao_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

// A world batch (fog given) is cut in scene pixels, the overlay in window pixels.
void GlBackend::DrawQuadRun(const QuadRun& run, const QuadProgram& p, const FogAndAmbient* fog, const Rect& viewport) {
    glBindTexture(GL_TEXTURE_2D, resources_->Texture(run.texture));
    bool additive = run.blend == QuadBlend::Additive;
    SetBlend(additive ? ShaderKind::Additive : ShaderKind::Particle);
    SetFog(p.fog, run.fogged ? fog : nullptr, !additive && fog ? fog->fogColor : Color::black());
    // The clip and the viewport are both in window pixels here; scaling to the scene comes after
    // they are intersected.
    Rect clip = run.clipped ? Intersect(run.clip, viewport) : viewport;
    PixelBox box = Pixels(fog ? ToTarget(clip) : clip);
    glScissor(box.x, box.y, box.width, box.height);
    // With indices bound, the pointer argument is a byte offset: a run from quad 3 starts at 3 * 6
    // * 4 = 72.
    glDrawElements(GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(std::size_t(run.firstQuad) * 6 * sizeof(std::uint32_t)));
}

// Draws a batch's runs in order, which preserves the back to front sorting of world quads. Depth
// testing is left as the caller set it: on for a camera, off for the overlay.
void GlBackend::DrawQuads(const QuadBatch& batch, const Matrix4& viewProjection, Vector3 camera,
                          const FogAndAmbient* fog, const Rect& viewport) {
    // An empty batch returns before touching any state, so callers cannot count on the scissor
    // being off afterwards.
    if (batch.quadCount() == 0) return;
    EnsureQuadIndices(batch.quadCount());
    glBindVertexArray(quadVao_);
    Upload(quadVertices_, quadVertexCapacity_, batch.vertices().data(), batch.vertices().size() * sizeof(QuadVertex));
    const QuadProgram& p = programs_->quad();
    glUseProgram(p.id);
    // The quad program replaced the mesh program, so the next mesh draw must bind its own again.
    currentProgram_ = nullptr;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(camera));
    glUniform1i(p.texture, kTextureUnit);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const QuadRun& run : batch.runs()) DrawQuadRun(run, p, fog, viewport);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);  // blits after the overlay honour the scissor too
}

void GlBackend::FinishFrame() {
    if (!pendingScreenshot_.empty()) {
        // Read before the swap, after which the back buffer's contents are undefined. The overlay
        // is drawn by now and is part of the picture.
        targets_.ReadWindow(readback_);
        int w = window_->drawableWidth(), h = window_->drawableHeight();
        if (pendingSuperSize_ > 1) {
            // Enlarges the finished pixels rather than drawing again: 1280 x 720 at 2 is written
            // as 2560 x 1440.
            ScaleUp(readback_, w, h, pendingSuperSize_, scaled_);
            WritePng(pendingScreenshot_, w * pendingSuperSize_, h * pendingSuperSize_, scaled_);
        } else {
            WritePng(pendingScreenshot_, w, h, readback_);
        }
        pendingScreenshot_.clear();
    }
    // Like the screenshot, the kept copy must be taken ahead of the swap.
    if (keepLastFrame_) targets_.KeepWindow();
    CheckErrors();
    window_->Swap();
    framesDrawn_ = true;
}

// Fetches one error per frame, and after five messages stays silent so a lasting fault does not
// flood the log.
void GlBackend::CheckErrors() {
    GLenum e = glGetError();
    if (e == GL_NO_ERROR || errorsLogged_ >= 5) return;
    ++errorsLogged_;
    LogErrorf("OpenGL error 0x{:x} in a frame{}", unsigned(e), errorsLogged_ == 5 ? " (no more are logged)" : "");
}

// Records the request for FinishFrame to carry out. True means it was noted, not written; a second
// request before then replaces the first, and an empty path asks for nothing.
bool GlBackend::RequestScreenshot(const std::string& path, int superSize) {
    pendingScreenshot_ = path;
    pendingSuperSize_ = superSize;
    return true;
}

// Works between frames from the copy KeepWindow made, so it needs keepLastFrame and at least one
// drawn frame. The size comes from that copy, not from the window as it is now.
bool GlBackend::WriteLastFrame(const std::string& path) {
    int w = 0, h = 0;
    if (!framesDrawn_ || !keepLastFrame_ || !targets_.ReadKept(readback_, w, h)) {
        LogWarningf("Screenshot \"{}\" not written: no frame was kept", path);
        return false;
    }
    return WritePng(path, w, h, readback_);
}

// Blocks until the device has completed all commands issued so far, unlike the glFlush in
// DrawInstances, which merely sends them off.
void GlBackend::WaitIdle() { glFinish(); }

}  // namespace eng
