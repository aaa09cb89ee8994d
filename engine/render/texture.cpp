/*
 * Keeps texels in CPU memory under a resource id, with a revision number that tells the GPU
 * backend when to upload again. File loading decodes to RGBA and goes through FromPixels, which
 * turns the rows bottom first. The filter and wrap setters raise the revision themselves, while
 * SetPixel leaves that to the caller, so many writes can share one Apply().
 */
#include "engine/render/texture.h"

#include <stb_image.h>

#include <cstring>

#include "engine/render/resources.h"
#include "engine/util/log.h"

namespace eng {
namespace {

// Clamps before scaling and rounds to the nearest byte: 0.5 gives 127.5, stored as 128.
std::uint8_t ToByte(float v) { return std::uint8_t(std::lround(Clamp01(v) * 255.f)); }

}  // namespace

// Sizes below 1 become 1, so there is at least one texel. The buffer size reads width_, height_
// and format_, which must stay declared before pixels_.
Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format),
      pixels_(std::size_t(width_) * std::size_t(height_) * std::size_t(bytesPerPixel()), 0),
      id_(detail::NextResourceId()) {}

// The copy takes a new id because each destructor releases its own; its revision starts again at
// 1.
Texture2D::Texture2D(const Texture2D& o)
    : width_(o.width_), height_(o.height_), format_(o.format_), filter_(o.filter_), wrap_(o.wrap_),
      pixels_(o.pixels_), id_(detail::NextResourceId()) {}

Texture2D::~Texture2D() { detail::ReleaseResource(id_); }

std::shared_ptr<Texture2D> Texture2D::FromPixels(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        LogErrorf("Texture of {} x {} pixels cannot be made", width, height);
        return nullptr;
    }
    auto tex = std::make_shared<Texture2D>(width, height);
    std::size_t row = std::size_t(width) * 4;
    // Row order is reversed: in an image 3 rows high, source row 0 is copied to row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(tex->pixels_.data() + std::size_t(height - 1 - y) * row, rgba + std::size_t(y) * row, row);
    return tex;
}

std::shared_ptr<Texture2D> Texture2D::FromFile(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image return four channels whatever the file holds; channels receives
    // the file's own count and is not used.
    stbi_uc* rgba = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!rgba) {
        LogErrorf("Image \"{}\" cannot be read: {}", path, stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return nullptr;
    }
    // FromPixels copies the texels, so the decoded buffer is freed whether or not a texture was
    // made.
    auto tex = FromPixels(w, h, rgba);
    stbi_image_free(rgba);
    return tex;
}

void Texture2D::SetFilterMode(FilterMode f) {
    filter_ = f;
    Apply();
}

void Texture2D::SetWrapMode(TextureWrapMode w) {
    wrap_ = w;
    Apply();
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const std::uint8_t* p = pixels_.data() + (std::size_t(y) * std::size_t(width_) + std::size_t(x)) * std::size_t(bytesPerPixel());
    // Coverage reads as white with the stored byte as alpha.
    if (format_ == TextureFormat::Alpha8) return {1, 1, 1, float(p[0]) / 255.f};
    return {float(p[0]) / 255.f, float(p[1]) / 255.f, float(p[2]) / 255.f, float(p[3]) / 255.f};
}

// Does not raise the revision; call Apply() after the last write.
void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = pixels_.data() + (std::size_t(y) * std::size_t(width_) + std::size_t(x)) * std::size_t(bytesPerPixel());
    if (format_ == TextureFormat::Alpha8) {
        p[0] = ToByte(c.a);
        return;
    }
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

}  // namespace eng
