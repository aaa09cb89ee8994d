/*
 * Hands out areas left to right on horizontal shelves, opening a new shelf below the last when no
 * existing one fits closely; areas are not freed singly, only all at once by Clear.
 */
#include "engine/text/shelf_packer.h"

namespace eng::text {

ShelfPacker::Shelf* ShelfPacker::BestShelf(int w, int h, bool allowWaste) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        if (shelf.height < h || shelf.used + w > size_) continue;
        // Allows about a quarter of waste: for h = 20, shelves up to 26 high pass.
        if (!allowWaste && shelf.height > h + h / 4 + 1) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    return best;
}

std::optional<AtlasPoint> ShelfPacker::Pack(int w, int h) {
    if (w > size_ || h > size_) return std::nullopt;
    Shelf* shelf = BestShelf(w, h, false);
    if (!shelf && bottom_ + h <= size_) {
        shelves_.push_back({bottom_, h, 0});
        bottom_ += h;
        shelf = &shelves_.back();
    }
    // A taller shelf wastes rows but beats clearing the whole atlas.
    if (!shelf) shelf = BestShelf(w, h, true);
    if (!shelf) return std::nullopt;
    const AtlasPoint at{shelf->used, shelf->y};
    shelf->used += w;
    return at;
}

void ShelfPacker::Clear() {
    shelves_.clear();
    bottom_ = 0;
}

}  // namespace eng::text
