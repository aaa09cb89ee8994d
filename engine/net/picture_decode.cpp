/*
 * Reads a picture's size from its header, then decodes it to RGBA with stb_image; each failure
 * returns early with error set and no pixels.
 */
#include "engine/net/picture_decode.h"

#include <stb_image.h>

#include <algorithm>
#include <climits>

namespace eng {

DecodedPicture DecodePicture(std::string_view bytes, long long maxPixels) {
    DecodedPicture out;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = int(std::min<std::size_t>(bytes.size(), std::size_t(INT_MAX)));
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
        out.error = "not an image";
        return out;
    }
    // Widened before multiplying: 65536 x 65536 does not fit an int.
    if ((long long)w * h > maxPixels) {
        out.error = "the image has " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
                    std::to_string(maxPixels);
        return out;
    }
    // The 4 forces RGBA output whatever the file holds; channels still reports the file's own
    // count.
    stbi_uc* rgba = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!rgba) {
        out.error = std::string("the image cannot be decoded: ") + (stbi_failure_reason() ? stbi_failure_reason() : "");
        return out;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(rgba, rgba + std::size_t(w) * std::size_t(h) * 4);
    stbi_image_free(rgba);
    return out;
}

}  // namespace eng
