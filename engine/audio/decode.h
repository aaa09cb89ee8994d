#pragma once
// Decoders from whole files in memory. On failure they return null and say why in `error`.
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/clip.h"

namespace eng {

// RIFF WAVE: PCM 8 or 16-bit, IEEE float 32-bit (also in the extensible layout), 1 or 2 channels.
AudioClipPtr DecodeWav(std::string name, std::span<const std::uint8_t> bytes, std::string& error);
// Ogg Vorbis, 1 or 2 channels.
AudioClipPtr DecodeOgg(std::string name, std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace eng
