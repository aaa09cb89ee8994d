// The promotion feeds and their pictures come from a server: any bytes must be read as feed
// lines, or refused as a picture, without a crash; a decoded picture has all its pixels, and
// escaped feed text never reads as a tag.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "_Skripty/Frameworks/Selfpromo/SelfPromoFeed.h"
#include "engine/net/picture_decode.h"
#include "engine/text/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::uint32_t> tags;
    for (std::string_view radek : hra::selfpromo::Radky(text)) {
        if (auto hra = hra::selfpromo::CtiHru(radek)) {
            (void)hra::selfpromo::Vypsat(*hra, "Litatko", {false, true});
            eng::text::FindActiveTags(eng::text::EscapeRichText(hra->nadpis), tags);
            if (!tags.empty()) __builtin_trap();
        }
        (void)hra::selfpromo::CtiKampan(radek);
    }
    const eng::DecodedPicture picture = eng::DecodePicture(text, 512ll * 512ll);
    if (picture.error.empty() && picture.rgba.size() != std::size_t(picture.width) * std::size_t(picture.height) * 4)
        __builtin_trap();
    return 0;
}
