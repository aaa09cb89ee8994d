/*
 * Turns a text drawing into a square white sprite whose picture lies entirely in the alpha
 * channel.
 */
#include "scenes/menu/icons.h"

#include <cstdint>

#include "engine/render/texture.h"

namespace scenes {

eng::Sprite Ikona(const Obrazek& obrazek) {
    std::array<std::uint8_t, kIkona * kIkona * 4> px{};
    for (int y = 0; y < kIkona; ++y)
        for (int x = 0; x < kIkona; ++x) {
            std::string_view radek = obrazek[std::size_t(y)];
            std::uint8_t* p = &px[std::size_t(4 * (y * kIkona + x))];
            p[0] = p[1] = p[2] = 255;
            // The length check lets a short row leave its remaining pixels clear; characters past
            // the twelfth are ignored.
            p[3] = std::size_t(x) < radek.size() && radek[std::size_t(x)] == '#' ? 255 : 0;
        }
    auto tex = eng::Texture2D::FromPixels(kIkona, kIkona, px.data());
    tex->SetFilterMode(eng::FilterMode::Point);
    return eng::Sprite::Of(tex);
}

}  // namespace scenes
