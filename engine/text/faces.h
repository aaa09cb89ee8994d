#pragma once
// The FreeType side of the atlas: the three loaded faces, glyph presence and rendering.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>

#include "engine/text/font.h"

namespace eng::text {

class FontFaces {
public:
    struct Bitmap {
        const std::uint8_t* pixels = nullptr;  // owned by FreeType, valid until the next Render
        int width = 0, rows = 0, pitch = 0;
        int left = 0, top = 0, advance = 0;
    };

    // nullptr, with an error naming the path and the package, when a face cannot be loaded.
    static std::unique_ptr<FontFaces> Load(const FontPaths& paths);
    ~FontFaces();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    bool Has(FontFace face, char32_t codepoint) const;
    // A code point the face lacks renders as its missing-glyph box. false when FreeType fails.
    bool Render(FontFace face, char32_t codepoint, int pixelSize, Bitmap& out);
    LineMetrics Metrics(int pixelSize) const;

private:
    FontFaces() = default;
    bool Open(FontFace face, const std::string& path);
    FT_Face& face(FontFace f) { return faces_[int(f)]; }
    FT_Face face(FontFace f) const { return faces_[int(f)]; }

    FT_Library library_ = nullptr;
    FT_Face faces_[3] = {};
    int pixelSizes_[3] = {};  // what each face is set to, so a size switch happens only when it changes
};

}  // namespace eng::text
