#pragma once
// A downloaded picture's bytes to RGBA pixels, refusing what is not an image or has more pixels
// than allowed before anything is decoded.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct DecodedPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width x height x 4, top row first
    std::string error;               // empty on success
};

DecodedPicture DecodePicture(std::string_view bytes, long long maxPixels);

}  // namespace eng
