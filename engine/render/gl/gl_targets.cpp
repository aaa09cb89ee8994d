/*
 * Decides whether a frame is drawn straight into the window or into an offscreen framebuffer, and
 * copies finished pixels back for screenshots. Prepare comes first in a frame, since it settles
 * the sizes and offscreen_ that the other methods rely on. BindScene then points drawing at scene_
 * or the window, and PresentScene blits scene_ to the window, by way of resolved_ where that
 * exists. ReadWindow fetches the window's back buffer at once, while KeepWindow stores it in kept_
 * for a later ReadKept. The GL calls, including those of the destructor, need a current context.
 */
#include "engine/render/gl/gl_targets.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/util/log.h"

namespace eng {

GlTargets::~GlTargets() {
    Free(scene_);
    Free(resolved_);
    Free(kept_);
}

// Colour and depth get the same sample count, as a framebuffer with mixed counts is incomplete; a
// count of 0 gives ordinary single-sample storage. What f held is freed first, so remaking a
// target does not leak the old one. The window is bound again at the end, so callers bind their
// target afterwards.
void GlTargets::Make(Framebuffer& f, int width, int height, int samples, bool withDepth) {
    Free(f);
    f.width = width;
    f.height = height;
    f.samples = samples;
    glGenFramebuffers(1, &f.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, f.fbo);
    glGenRenderbuffers(1, &f.color);
    glBindRenderbuffer(GL_RENDERBUFFER, f.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, f.color);
    if (withDepth) {
        glGenRenderbuffers(1, &f.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, f.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, f.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        LogErrorf("Framebuffer of {} x {} with {} samples is incomplete", width, height, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Resetting the struct clears the names, so a second Free does nothing, and a nonzero
// resolved_.fbo or kept_.fbo tells that the framebuffer exists.
void GlTargets::Free(Framebuffer& f) {
    if (f.fbo) glDeleteFramebuffers(1, &f.fbo);
    if (f.color) glDeleteRenderbuffers(1, &f.color);
    if (f.depth) glDeleteRenderbuffers(1, &f.depth);
    f = {};
}

void GlTargets::Prepare(int windowWidth, int windowHeight, int samples, float scale) {
    GLint maxSamples = 0;
    if (samples > 0) glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Clamped before the comparison below: a request for 16 samples where the driver allows 8 is
    // stored as 8 and matches again in the next frame, so nothing is remade.
    samples = std::min(samples, int(maxSamples));
    if (windowWidth == windowWidth_ && windowHeight == windowHeight_ && samples == samples_ && scale == scale_) return;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    samples_ = samples;
    scale_ = scale;
    // A 1280 x 720 window at scale 0.5 gives a 640 x 360 scene. The lower bound of 1 keeps a tiny
    // scale or a zero-sized window from asking for empty storage.
    sceneWidth_ = std::max(1, int(std::lround(float(windowWidth) * scale)));
    sceneHeight_ = std::max(1, int(std::lround(float(windowHeight) * scale)));
    offscreen_ = samples > 0 || sceneWidth_ != windowWidth || sceneHeight_ != windowHeight;
    Free(scene_);
    Free(resolved_);
    if (!offscreen_) return;
    Make(scene_, sceneWidth_, sceneHeight_, samples, true);
    bool stretched = sceneWidth_ != windowWidth || sceneHeight_ != windowHeight;
    // GL refuses a blit that resolves samples and changes the size at once, so that case needs a
    // step between. With 4 samples, scale 1 makes do with scene_, while scale 0.5 also needs
    // resolved_. It holds no depth, as colour alone is copied.
    if (samples > 0 && stretched) Make(resolved_, sceneWidth_, sceneHeight_, 0, false);
}

void GlTargets::BindScene() const { glBindFramebuffer(GL_FRAMEBUFFER, offscreen_ ? scene_.fbo : 0); }

void GlTargets::PresentScene() {
    if (offscreen_) {
        GLuint source = scene_.fbo;
        if (resolved_.fbo) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.fbo);
            glBlitFramebuffer(0, 0, sceneWidth_, sceneHeight_, 0, 0, sceneWidth_, sceneHeight_, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
            source = resolved_.fbo;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        bool stretched = sceneWidth_ != windowWidth_ || sceneHeight_ != windowHeight_;
        // The source is single-sampled here or has the window's size; in the latter case this blit
        // also resolves the samples. Linear filtering is used just for a real stretch, since equal
        // sizes map pixel to pixel.
        glBlitFramebuffer(0, 0, sceneWidth_, sceneHeight_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                          stretched ? GL_LINEAR : GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlTargets::Read(GLuint fbo, GLenum buffer, int width, int height, std::vector<std::uint8_t>& rgba) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glReadBuffer(buffer);
    // Rows must be packed without padding for the width * 4 stride used below; an alignment of 8
    // would add 4 bytes to rows of odd width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Blending leaves partial alpha in the framebuffer; a screenshot is opaque.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    // GL reads bottom row first; image files start at the top.
    std::size_t row = std::size_t(width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Rows are swapped in pairs from the outside in. With a height of 5, rows 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = rgba.data() + std::size_t(y) * row;
        std::uint8_t* b = rgba.data() + std::size_t(height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
}

void GlTargets::ReadWindow(std::vector<std::uint8_t>& rgba) const { Read(0, GL_BACK, windowWidth_, windowHeight_, rgba); }

// Has to run before the buffers are swapped, because the back buffer's contents are undefined
// afterwards. kept_ starts with a size of 0, so the first call makes it, and later ones remake it
// when the window's size has changed.
void GlTargets::KeepWindow() {
    if (kept_.width != windowWidth_ || kept_.height != windowHeight_) Make(kept_, windowWidth_, windowHeight_, 0, false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kept_.fbo);
    glBlitFramebuffer(0, 0, windowWidth_, windowHeight_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlTargets::ReadKept(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    // Until KeepWindow has run there is nothing to read, and the output arguments stay untouched.
    if (!kept_.fbo) return false;
    width = kept_.width;
    height = kept_.height;
    Read(kept_.fbo, GL_COLOR_ATTACHMENT0, width, height, rgba);
    return true;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        LogErrorf("Screenshot \"{}\" cannot be written (does its directory exist?)", path);
        return false;
    }
    Logf("Screenshot written to \"{}\" ({} x {})", path, width, height);
    return true;
}

}  // namespace eng
