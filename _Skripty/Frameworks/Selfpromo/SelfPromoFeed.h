#pragma once
// The promotion server's two plain-text feeds: one line per game or campaign, fields split on
// ';'. A carriage return stays part of a line's last field, as the feeds are written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hra::selfpromo {

struct HraZFeedu {
    std::string obrazek, nadpis, popis, odkaz, tagy;
};

struct KampanZFeedu {
    std::string id, banner, downloadAndroid, downloadIOS, nadpis;
};

// Lines in file order, split on '\n' only.
std::vector<std::string_view> Radky(std::string_view text);
// nullopt for a line with fewer fields than the highest one read (7 and 5).
std::optional<HraZFeedu> CtiHru(std::string_view radek);
std::optional<KampanZFeedu> CtiKampan(std::string_view radek);

struct Zarizeni {
    bool tv = false;
    bool vr = false;
};
// Listed: not this game (letter case aside), the device's tag when on a TV or in VR, and a web link.
bool Vypsat(const HraZFeedu& hra, std::string_view nezobrazujHru, Zarizeni zarizeni);
bool StejnyNadpis(std::string_view a, std::string_view b);
bool MaTag(const HraZFeedu& hra, std::string_view tag);

}  // namespace hra::selfpromo
