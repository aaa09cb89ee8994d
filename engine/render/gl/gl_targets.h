#pragma once
// Where the cameras draw. Straight into the window when neither anti-aliasing nor a render
// scale asks for more; otherwise into an offscreen framebuffer of the scaled size (multisampled
// when anti-aliasing is on), resolved and stretched into the window before the overlay.
// Also reads frames back for screenshots.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class GlTargets {
public:
    ~GlTargets();

    // Before drawing a frame; remakes the framebuffers only when a setting or the size changed.
    void Prepare(int windowWidth, int windowHeight, int samples, float scale);
    // Binds the framebuffer the cameras draw into.
    void BindScene() const;
    int sceneWidth() const { return sceneWidth_; }
    int sceneHeight() const { return sceneHeight_; }
    // Copies the scene into the window (nothing to do when the cameras drew there) and binds the window.
    void PresentScene();

    // The window's pixels, top row first (the order of image files).
    void ReadWindow(std::vector<std::uint8_t>& rgba) const;
    // Keeps a copy of the window's pixels on the GPU, to be read after the frame was shown.
    void KeepWindow();
    bool ReadKept(std::vector<std::uint8_t>& rgba, int& width, int& height) const;

private:
    struct Framebuffer {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0, samples = 0;
    };
    static void Make(Framebuffer& f, int width, int height, int samples, bool withDepth);
    static void Free(Framebuffer& f);
    static void Read(GLuint fbo, GLenum buffer, int width, int height, std::vector<std::uint8_t>& rgba);

    int windowWidth_ = 0, windowHeight_ = 0;
    int samples_ = -1;
    float scale_ = 0;
    int sceneWidth_ = 0, sceneHeight_ = 0;
    bool offscreen_ = false;
    Framebuffer scene_;     // multisampled, or the scaled single-sample target
    Framebuffer resolved_;  // multisampled and scaled: the resolve step before the stretch
    Framebuffer kept_;
};

// Writes top-row-first RGBA pixels as a PNG; false with an error logged.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace eng
