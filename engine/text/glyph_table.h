#pragma once
// The glyph cache: an open-addressing table keyed by (bold, pixel size, code point), so a lookup of a
// cached glyph is a multiply and a probe or two, with no allocation.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::text {

enum class FontFace : std::uint8_t { Regular, Bold, Cjk };

struct Glyph {
    std::int16_t x = 0, y = 0, w = 0, h = 0;  // rect in the atlas, pixels; w == 0 for blank glyphs
    std::int16_t left = 0, top = 0;           // bitmap's top-left from the pen, right and up
    std::int16_t advance = 0;                 // pen step, whole pixels (hinted)
    FontFace face = FontFace::Regular;
};

class GlyphTable {
public:
    // Pixel sizes must be below 512.
    static std::uint32_t Key(char32_t codepoint, int pixelSize, bool bold) {
        return std::uint32_t(codepoint & 0x1FFFFF) | std::uint32_t(pixelSize) << 21 | std::uint32_t(bold) << 30 |
               kUsed;
    }

    const Glyph* Find(std::uint32_t key) const {
        if (slots_.empty()) return nullptr;
        const Slot& slot = slots_[Probe(key)];
        return slot.key == key ? &slot.glyph : nullptr;
    }

    void Insert(std::uint32_t key, const Glyph& glyph) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        Slot& slot = slots_[Probe(key)];
        if (slot.key != key) ++count_;
        slot = {key, glyph};
    }

    void Clear() {
        for (Slot& slot : slots_) slot.key = 0;
        count_ = 0;
    }

    std::size_t size() const { return count_; }

private:
    static constexpr std::uint32_t kUsed = 1u << 31;  // an all-zero key marks an empty slot

    struct Slot {
        std::uint32_t key = 0;
        Glyph glyph;
    };

    // The key's slot, or the empty slot where it would go; the table is never full.
    std::size_t Probe(std::uint32_t key) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = (key * 0x9E3779B1u) >> 8 & mask;
        while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask;
        return i;
    }

    void Grow() {
        std::vector<Slot> old(slots_.empty() ? 512 : slots_.size() * 2);
        old.swap(slots_);
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.key != 0) Insert(slot.key, slot.glyph);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace eng::text
