/*
 * Cuts the promotion feeds into lines and fields, builds records from them and decides which games
 * are listed. The pieces are views into the caller's text, which must outlive them, while the
 * records hold their own copies.
 */
#include "_Skripty/Frameworks/Selfpromo/SelfPromoFeed.h"

#include <algorithm>

#include "engine/net/web_address.h"

namespace hra::selfpromo {
namespace {

// Empty parts are kept, so a;;b gives three parts and an empty text gives one empty part. A line
// break at the end of a feed therefore adds an empty last line, which CtiHru and CtiKampan reject
// for having too few fields.
std::vector<std::string_view> Rozdel(std::string_view text, char oddelovac) {
    std::vector<std::string_view> casti;
    for (std::size_t od = 0;;) {
        const std::size_t konec = text.find(oddelovac, od);
        casti.push_back(text.substr(od, konec == std::string_view::npos ? std::string_view::npos : konec - od));
        if (konec == std::string_view::npos) return casti;
        od = konec + 1;
    }
}

// Only A to Z change; other bytes, such as those of accented letters, must match exactly.
char Mala(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

}  // namespace

std::vector<std::string_view> Radky(std::string_view text) { return Rozdel(text, '\n'); }

std::optional<HraZFeedu> CtiHru(std::string_view radek) {
    const auto pole = Rozdel(radek, ';');
    if (pole.size() < 7) return std::nullopt;
    // Fields 4 and 5 are skipped; the tags come from field 6.
    return HraZFeedu{std::string(pole[0]), std::string(pole[1]), std::string(pole[2]), std::string(pole[3]),
                     std::string(pole[6])};
}

std::optional<KampanZFeedu> CtiKampan(std::string_view radek) {
    const auto pole = Rozdel(radek, ';');
    if (pole.size() < 5) return std::nullopt;
    return KampanZFeedu{std::string(pole[0]), std::string(pole[1]), std::string(pole[2]), std::string(pole[3]),
                        std::string(pole[4])};
}

bool StejnyNadpis(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Mala(x) == Mala(y); });
}

bool MaTag(const HraZFeedu& hra, std::string_view tag) { return hra.tagy.find(tag) != std::string::npos; }

bool Vypsat(const HraZFeedu& hra, std::string_view nezobrazujHru, Zarizeni zarizeni) {
    // Only web links: the feed is outside input, and anything else would open a local file or a script.
    if (StejnyNadpis(hra.nadpis, nezobrazujHru) || !eng::IsWebAddress(hra.odkaz)) return false;
    if (zarizeni.tv && !MaTag(hra, "TV")) return false;
    // A device that is both TV and VR needs both tags.
    return !zarizeni.vr || MaTag(hra, "VR");
}

}  // namespace hra::selfpromo
