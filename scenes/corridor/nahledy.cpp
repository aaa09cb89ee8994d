// The previews of the segment templates for the custom track's slots: each is drawn once from
// its template's slots, a front view down the corridor in which a cell is the brighter the more
// rows fill it, so a closed tunnel, windows, columns and open stretches read apart.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "_Skripty/_Engine/Blok/BlokNahled.h"
#include "scenes/corridor/sablony.h"

namespace scenes::koridor {
namespace {

constexpr int kStrana = 64;
constexpr int kOkraj = 4;

struct Bod {
    float x, y;
};

// Slots sit in the segment as (x, -z, y) of corridor coordinates.
std::vector<Bod> Sloty(const hra::Blok& blok) {
    std::vector<Bod> body;
    for (const hra::Blok::BlokyTypy& skupina : blok.bloky)
        for (const auto& slot : skupina.pozice)
            if (slot) body.push_back({slot->localPosition().x, slot->localPosition().z});
    return body;
}

eng::TexturePtr Nakresli(const hra::Blok& blok) {
    std::vector<Bod> body = Sloty(blok);
    std::vector<float> plneni(kStrana * kStrana, 0);
    float minX = 0, maxX = 1, minY = 0, maxY = 1;
    if (!body.empty()) {
        auto [lx, hx] = std::minmax_element(body.begin(), body.end(), [](Bod a, Bod b) { return a.x < b.x; });
        auto [ly, hy] = std::minmax_element(body.begin(), body.end(), [](Bod a, Bod b) { return a.y < b.y; });
        minX = lx->x - kKostka / 2, maxX = hx->x + kKostka / 2, minY = ly->y - kKostka / 2, maxY = hy->y + kKostka / 2;
    }
    // One scale for both axes keeps the section's shape.
    const float rozsah = std::max({maxX - minX, maxY - minY, kKostka});
    const float meritko = float(kStrana - 2 * kOkraj) / rozsah;
    const float stredX = (minX + maxX) / 2, stredY = (minY + maxY) / 2;
    const int pul = std::max(1, int(kKostka * meritko / 2));
    const float radu = std::max(1.f, blok.delka / kKostka);
    for (Bod b : body) {
        const int cx = kStrana / 2 + int((b.x - stredX) * meritko);
        const int cy = kStrana / 2 - int((b.y - stredY) * meritko);
        for (int y = std::max(0, cy - pul); y < std::min(kStrana, cy + pul); ++y)
            for (int x = std::max(0, cx - pul); x < std::min(kStrana, cx + pul); ++x)
                plneni[std::size_t(y * kStrana + x)] += 1 / radu;
    }
    std::vector<std::uint8_t> rgba(std::size_t(kStrana * kStrana * 4));
    for (std::size_t i = 0; i < plneni.size(); ++i) {
        const float f = std::min(1.f, plneni[i]);
        rgba[i * 4 + 0] = std::uint8_t(20 + 200 * f);
        rgba[i * 4 + 1] = std::uint8_t(30 + 190 * f);
        rgba[i * 4 + 2] = std::uint8_t(60 + 195 * f);
        rgba[i * 4 + 3] = 255;
    }
    return eng::Texture2D::FromPixels(kStrana, kStrana, rgba.data());
}

}  // namespace

void VyrobNahledy(const Segmenty& s) {
    for (hra::Blok* blok : {s.garaz, s.tunel, s.tunelOkna, s.tunelSloupy, s.tunelBrana, s.tunelZuzeni, s.podlaha,
                            s.most, s.les, s.kanon, s.tunelDelo}) {
        if (!blok) continue;
        auto* nahled = blok->GetComponent<hra::BlokNahled>();
        if (!nahled) nahled = blok->gameObject().AddComponent<hra::BlokNahled>();
        nahled->nahled = Nakresli(*blok);
    }
}

}  // namespace scenes::koridor
