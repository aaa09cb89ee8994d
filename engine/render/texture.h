#pragma once
// Textures: RGBA (8 bits a channel) or single-channel coverage (Alpha8: white with that alpha).
// Rows are stored bottom row first, so uv (0, 0) is the bottom-left texel, as with screen positions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace eng {

enum class TextureFormat { RGBA32, Alpha8 };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D {
public:
    // Every texel transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    Texture2D(const Texture2D& o);
    Texture2D& operator=(const Texture2D&) = delete;
    ~Texture2D();

    // From a PNG (or any format stb_image reads); null with an error logged when it cannot be read.
    static std::shared_ptr<Texture2D> FromFile(const std::string& path);
    // From RGBA bytes, top row first (the order of image files); null when the size does not match.
    static std::shared_ptr<Texture2D> FromPixels(int width, int height, const std::uint8_t* rgbaTopRowFirst);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::RGBA32 ? 4 : 1; }
    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode f);
    TextureWrapMode wrapMode() const { return wrap_; }
    void SetWrapMode(TextureWrapMode w);

    // x, y from the bottom-left; out of range reads clear and writes nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Raw texels, bottom row first; call Apply() after writing through mutablePixels().
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& mutablePixels() { return pixels_; }
    // Tells the GPU backend to upload the texels again.
    void Apply() { ++revision_; }

    std::uint64_t id() const { return id_; }
    std::uint64_t revision() const { return revision_; }

private:
    int width_, height_;
    TextureFormat format_;
    FilterMode filter_ = FilterMode::Bilinear;
    TextureWrapMode wrap_ = TextureWrapMode::Repeat;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
    std::uint64_t revision_ = 1;
};

using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace eng
