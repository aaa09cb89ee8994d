#pragma once
// Packs glyph rects into a square texture in horizontal shelves: glyphs of one size share a shelf's
// height, so little space is lost for text, which uses few sizes.
#include <optional>
#include <vector>

namespace eng::text {

struct AtlasPoint {
    int x = 0, y = 0;
};

class ShelfPacker {
public:
    explicit ShelfPacker(int size) : size_(size) {}

    // Top-left corner of a free w x h area; nothing when the texture is full.
    std::optional<AtlasPoint> Pack(int w, int h);
    void Clear();

private:
    struct Shelf {
        int y, height, used;
    };

    Shelf* BestShelf(int w, int h, bool allowWaste);

    int size_;
    int bottom_ = 0;  // top of the free band below the last shelf
    std::vector<Shelf> shelves_;
};

}  // namespace eng::text
