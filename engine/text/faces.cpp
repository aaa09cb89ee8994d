/*
 * Opens the three fonts through FreeType and answers which code points a face has, renders single
 * glyphs and gives line metrics. Loading is all or nothing: each path comes from an environment
 * variable or a Debian default, and one face that fails to open discards the whole set. Rendering
 * switches a face's size only when needed and hands out a view of FreeType's own buffer, so the
 * caller must copy the pixels before rendering again.
 */
#include "engine/text/faces.h"

#include <cmath>
#include <cstdlib>

#include "engine/util/log.h"

namespace eng::text {
namespace {

struct FaceSource {
    const char* role;
    const char* variable;
    const char* debianPath;
    const char* package;
};

// Ordered as the FontFace values, because Open indexes this table with them.
constexpr FaceSource kSources[3] = {
    {"regular", "LITATKO_FONT", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"},
    {"bold", "LITATKO_FONT_BOLD", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
    {"CJK", "LITATKO_FONT_CJK", "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", "fonts-droid-fallback"},
};

std::string PathFromEnvironment(const FaceSource& source) {
    const char* value = std::getenv(source.variable);
    return value && *value ? value : source.debianPath;
}

const std::string& PathOf(const FontPaths& paths, FontFace face) {
    switch (face) {
        case FontFace::Bold: return paths.bold;
        case FontFace::Cjk: return paths.cjk;
        default: return paths.regular;
    }
}

std::string Describe(FT_Error error) {
    const char* text = FT_Error_String(error);
    // FreeType returns null here when it was built without its error texts, so the number is shown
    // instead.
    return text ? text : fmt::format("FreeType error {}", error);
}

}  // namespace

FontPaths FontPaths::FromEnvironment() {
    return {PathFromEnvironment(kSources[0]), PathFromEnvironment(kSources[1]), PathFromEnvironment(kSources[2])};
}

std::unique_ptr<FontFaces> FontFaces::Load(const FontPaths& paths) {
    std::unique_ptr<FontFaces> faces(new FontFaces);
    if (const FT_Error error = FT_Init_FreeType(&faces->library_)) {
        LogErrorf("text: FreeType does not start: {}", Describe(error));
        return nullptr;
    }
    // Returning early destroys the partly filled object, whose destructor closes the faces already
    // opened.
    for (FontFace f : {FontFace::Regular, FontFace::Bold, FontFace::Cjk})
        if (!faces->Open(f, PathOf(paths, f))) return nullptr;
    return faces;
}

bool FontFaces::Open(FontFace f, const std::string& path) {
    const FaceSource& source = kSources[int(f)];
    const FT_Error error = FT_New_Face(library_, path.c_str(), 0, &face(f));
    if (!error) return true;
    // Leaves a null that the destructor skips.
    face(f) = nullptr;
    if (error == FT_Err_Cannot_Open_Resource)
        LogErrorf("text: {} font not found at '{}' (install the Debian package {} or set {})", source.role, path,
                  source.package, source.variable);
    else
        LogErrorf("text: {} font '{}' cannot be read: {} (reinstall the Debian package {} or set {})", source.role,
                  path, Describe(error), source.package, source.variable);
    return false;
}

FontFaces::~FontFaces() {
    // Faces go before the library: FT_Done_FreeType frees the faces it still owns, so closing them
    // afterwards would touch freed memory.
    for (FT_Face f : faces_)
        if (f) FT_Done_Face(f);
    if (library_) FT_Done_FreeType(library_);
}

// Index 0 is the font's missing-glyph entry.
bool FontFaces::Has(FontFace f, char32_t codepoint) const { return FT_Get_Char_Index(face(f), codepoint) != 0; }

bool FontFaces::Render(FontFace f, char32_t codepoint, int pixelSize, Bitmap& out) {
    FT_Face ft = face(f);
    // The stored sizes start at 0, and the atlas asks for at least 1, so a face's first render
    // sets its size.
    if (pixelSizes_[int(f)] != pixelSize) {
        if (FT_Set_Pixel_Sizes(ft, 0, FT_UInt(pixelSize)) != 0) return false;
        pixelSizes_[int(f)] = pixelSize;
    }
    const FT_UInt index = FT_Get_Char_Index(ft, codepoint);
    // Skipping embedded bitmaps makes fonts that carry them render from outlines, which gives the
    // grey format checked below.
    if (FT_Load_Glyph(ft, index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
    const FT_GlyphSlot slot = ft->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // Outlines render top row first in 8-bit grey; anything else is not a glyph we can copy.
    if (bitmap.rows > 0 && (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch <= 0)) return false;
    // The advance is in 64ths of a pixel, and adding 32 rounds to nearest: 610 is about 9.53
    // pixels and gives 642 >> 6 = 10.
    out = {bitmap.buffer, int(bitmap.width), int(bitmap.rows), bitmap.pitch,
           slot->bitmap_left, slot->bitmap_top, int((slot->advance.x + 32) >> 6)};
    return true;
}

// Scales the regular face's design units without touching its current size: at 2048 units per em,
// an ascender of 1900 at 16 pixels is 14.84, rounded to 15. Bold and CJK glyphs don't affect line
// height. FreeType's descender is normally negative, hence the sign change.
LineMetrics FontFaces::Metrics(int pixelSize) const {
    const FT_Face ft = face(FontFace::Regular);
    const float scale = float(pixelSize) / float(ft->units_per_EM);
    return {std::round(float(ft->ascender) * scale), std::round(float(-ft->descender) * scale)};
}

}  // namespace eng::text
