#pragma once
// Small pixel-art icons drawn from text art, so no picture is stored.
#include <array>
#include <string_view>

#include "engine/ui/image.h"

namespace scenes {

constexpr int kIkona = 12;
// Twelve rows of twelve characters; '#' marks a pixel.
using Obrazek = std::array<std::string_view, kIkona>;

// White where the art has a mark, clear elsewhere; the image's colour tints it.
eng::Sprite Ikona(const Obrazek& obrazek);

}  // namespace scenes
