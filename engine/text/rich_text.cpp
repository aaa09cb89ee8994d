/*
 * Turns angle-bracket tags in text into Tag values and picks out those that take effect. ParseTag
 * cuts out what stands between the brackets and hands it to ParseBody, which checks name and value
 * and leaves kind None for what it does not accept. FindActiveTags runs ParseTag at each '<' and
 * pairs openers with closers of the same kind. EscapeRichText alters text so that ParseTag
 * recognises nothing in it.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace eng::text {
namespace {

// Longer than any valid tag; keeps a stray '<' from scanning the rest of a long text.
constexpr std::size_t kMaxTagLength = 24;

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF0000},   {"green", 0x008000},  {"blue", 0x0000FF}, {"white", 0xFFFFFF},
    {"black", 0x000000}, {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"grey", 0x808080},
    {"gray", 0x808080},  {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF},
};

// Lowers only a, and only ASCII letters, so b must already be lower case: ("RED", "red") matches,
// ("red", "RED") does not.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? char(x - 'A' + 'a') : x) == y;
           });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        value = value << 4 | std::uint32_t(d);
    }
    return value;
}

Color FromRgba(std::uint32_t rgba) {
    auto channel = [rgba](int shift) { return float((rgba >> shift) & 0xFF) / 255.f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> ParseColor(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        if (value.size() != 7 && value.size() != 9) return std::nullopt;
        const auto hex = ParseHex(value.substr(1));
        if (!hex) return std::nullopt;
        // Six digits carry no alpha, so they move up a byte and get 0xFF: #FF8000 becomes
        // 0xFF8000FF, fully opaque.
        return FromRgba(value.size() == 7 ? *hex << 8 | 0xFF : *hex);
    }
    for (const NamedColor& named : kNamedColors)
        if (EqualsNoCase(value, named.name)) return FromRgba(named.rgb << 8 | 0xFF);
    return std::nullopt;
}

std::optional<int> ParseSize(std::string_view value) {
    // At most three digits keep the result within 1 to 999 and far from overflow.
    if (value.empty() || value.size() > 3) return std::nullopt;
    int size = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        size = size * 10 + (c - '0');
    }
    if (size == 0) return std::nullopt;
    return size;
}

// Reads "name" or "name=value" between the angle brackets.
Tag ParseBody(std::string_view body) {
    Tag tag;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const std::size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const bool hasValue = equals != std::string_view::npos;
    const std::string_view value = hasValue ? body.substr(equals + 1) : std::string_view{};
    if (tag.closing && hasValue) return {};
    if (EqualsNoCase(name, "b") && !hasValue) {
        tag.kind = TagKind::Bold;
    } else if (EqualsNoCase(name, "br") && !hasValue && !tag.closing) {
        tag.kind = TagKind::LineBreak;
    } else if (EqualsNoCase(name, "color")) {
        const auto color = ParseColor(value);
        // A closing tag has no value to parse, so a failed parse rejects only an opening one, such
        // as a bare <color>.
        if (!tag.closing && !color) return {};
        tag.kind = TagKind::Color;
        tag.color = color.value_or(Color{});
    } else if (EqualsNoCase(name, "size")) {
        const auto size = ParseSize(value);
        if (!tag.closing && !size) return {};
        tag.kind = TagKind::Size;
        tag.size = size.value_or(0);
    }
    return tag;
}

}  // namespace

Tag ParseTag(std::string_view text, std::size_t pos) {
    const std::string_view rest = text.substr(pos + 1, kMaxTagLength);
    // Stopping at either bracket makes a stray '<' fail without hiding a later tag: in "a < <b>"
    // the first search ends at the second '<'.
    const std::size_t end = rest.find_first_of("<>");
    if (end == std::string_view::npos || rest[end] != '>') return {};
    Tag tag = ParseBody(rest.substr(0, end));
    // end counts from just after the '<', so both brackets are added: <b> has end 1 and length 3.
    if (tag.kind != TagKind::None) tag.length = std::uint32_t(end + 2);
    return tag;
}

std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        // The inserted bytes become part of the tag name, which then matches none.
        if (c == '<') out += "\xE2\x80\x8B";  // U+200B in UTF-8
    }
    return out;
}

void FindActiveTags(std::string_view text, std::vector<std::uint32_t>& offsets) {
    offsets.clear();
    struct OpenTags {
        std::array<std::uint32_t, kMaxTagDepth> offsets;
        int depth = 0;
    };
    OpenTags open[3];  // colour, size, bold
    for (std::size_t pos = text.find('<'); pos != std::string_view::npos; pos = text.find('<', pos + 1)) {
        const Tag tag = ParseTag(text, pos);
        if (tag.kind == TagKind::None) continue;
        if (tag.kind == TagKind::LineBreak) {
            offsets.push_back(std::uint32_t(pos));
            continue;
        }
        // One stack per kind lets kinds overlap, as in <b><size=9></b></size>. The index relies on
        // Color, Size and Bold being consecutive in TagKind, with LineBreak handled above.
        OpenTags& stack = open[int(tag.kind) - int(TagKind::Color)];
        if (!tag.closing) {
            if (stack.depth < kMaxTagDepth) stack.offsets[stack.depth++] = std::uint32_t(pos);
        } else if (stack.depth > 0) {
            offsets.push_back(stack.offsets[--stack.depth]);
            offsets.push_back(std::uint32_t(pos));
        }
    }
    // An opener is recorded only when its closer turns up, so offsets arrive out of order:
    // <b><br></b> gives 3, 0, 7 before sorting.
    std::sort(offsets.begin(), offsets.end());
}

}  // namespace eng::text
