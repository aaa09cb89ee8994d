// Any stored text as a protected value: the decoder must refuse what was not sealed under that
// name and key, never crash; and whatever is sealed must open to the same payload.
//
// Input: one byte of kind, one byte of name length (mod 32), the name, then the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/store/sealed_value.h"

namespace {

// A fixed key, so the seed corpus can hold values that open.
eng::CipherKey FixedKey() {
    eng::CipherKey key{};
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = std::uint8_t(i * 7 + 1);
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const eng::CipherKey key = FixedKey();
    if (size < 2) return 0;
    const auto kind = static_cast<eng::SealedKind>(data[0] % 3 + 1);
    const std::size_t nameLength = std::min<std::size_t>(data[1] % 32, size - 2);
    const std::string_view name(reinterpret_cast<const char*>(data + 2), nameLength);
    const std::string_view text(reinterpret_cast<const char*>(data + 2 + nameLength), size - 2 - nameLength);

    (void)eng::OpenSealedValue(name, kind, text, key);

    const std::string sealed = eng::SealValue(name, kind, text, key);
    const auto opened = eng::OpenSealedValue(name, kind, sealed, key);
    if (!opened || *opened != text) __builtin_trap();
    const auto otherKind = static_cast<eng::SealedKind>(int(kind) % 3 + 1);
    if (eng::OpenSealedValue(name, otherKind, sealed, key)) __builtin_trap();
    return 0;
}
