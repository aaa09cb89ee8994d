// The previews of the segment templates for the custom track's slots: each is drawn once from
// its template's slots, a front view down the corridor in which a cell is the brighter the more
// rows fill it, each block reaching inwards as deep as it grows on average, so a closed tunnel,
// a narrowing, windows, columns and open stretches read apart.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "_Skripty/_Engine/Blok/BlokNahled.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "scenes/corridor/sablony.h"

namespace scenes::koridor {
namespace {

constexpr int kStrana = 64;
constexpr int kOkraj = 4;

struct Bod {
    float x, y;
};

// A slot's block seen from the front: from its slot inwards, a point every half block.
struct Slot {
    Bod kde;
    Bod dovnitr;
    float hloubka;
};

// Slots sit in the segment as (x, -z, y) of corridor coordinates, turned back by the placement.
std::vector<Slot> Sloty(const hra::Blok& blok) {
    const eng::Quaternion doKoridoru = eng::Euler(hra::EngineProstredi::rotaceSegmentu, 0, 0);
    std::vector<Slot> sloty;
    for (const hra::Blok::BlokyTypy& skupina : blok.bloky) {
        const float hloubka = kKostka * (skupina.normalni.velikost.x + skupina.normalni.velikost.y) / 2;
        for (const auto& slot : skupina.pozice) {
            if (!slot) continue;
            const eng::Vector3 smer = doKoridoru * (slot->localRotation() * eng::kForward);
            sloty.push_back({{slot->localPosition().x, slot->localPosition().z}, {smer.x, smer.y}, hloubka});
        }
    }
    return sloty;
}

// The points of one slot's block, from its slot inwards every half block.
std::vector<Bod> Body(const Slot& s) {
    std::vector<Bod> body;
    for (float d = 0; d <= s.hloubka - kKostka / 2 + 0.01f; d += kKostka / 2)
        body.push_back({s.kde.x + s.dovnitr.x * d, s.kde.y + s.dovnitr.y * d});
    return body;
}

// The view's scale and centre fit every block, one scale for both axes to keep the shape.
struct Pohled {
    float meritko = 1, stredX = 0, stredY = 0;

    explicit Pohled(const std::vector<Slot>& sloty) {
        float minX = 0, maxX = 1, minY = 0, maxY = 1;
        bool prvni = true;
        for (const Slot& s : sloty)
            for (Bod b : Body(s)) {
                minX = prvni ? b.x : std::min(minX, b.x), maxX = prvni ? b.x : std::max(maxX, b.x);
                minY = prvni ? b.y : std::min(minY, b.y), maxY = prvni ? b.y : std::max(maxY, b.y);
                prvni = false;
            }
        const float rozsah = std::max({maxX - minX, maxY - minY, 0.f}) + kKostka;
        meritko = float(kStrana - 2 * kOkraj) / rozsah;
        stredX = (minX + maxX) / 2, stredY = (minY + maxY) / 2;
    }
    int X(float x) const { return kStrana / 2 + int((x - stredX) * meritko); }
    int Y(float y) const { return kStrana / 2 - int((y - stredY) * meritko); }
};

eng::TexturePtr Nakresli(const hra::Blok& blok) {
    const std::vector<Slot> sloty = Sloty(blok);
    const Pohled pohled(sloty);
    const int pul = std::max(1, int(kKostka * pohled.meritko / 2));
    const float radu = std::max(1.f, blok.delka / kKostka);
    std::vector<float> plneni(kStrana * kStrana, 0);
    std::vector<char> blokSlotu(plneni.size());
    for (const Slot& s : sloty) {
        std::fill(blokSlotu.begin(), blokSlotu.end(), 0);
        for (Bod b : Body(s)) {
            const int cx = pohled.X(b.x), cy = pohled.Y(b.y);
            for (int y = std::max(0, cy - pul); y < std::min(kStrana, cy + pul); ++y)
                for (int x = std::max(0, cx - pul); x < std::min(kStrana, cx + pul); ++x)
                    blokSlotu[std::size_t(y * kStrana + x)] = 1;
        }
        for (std::size_t i = 0; i < plneni.size(); ++i) plneni[i] += float(blokSlotu[i]) / radu;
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
