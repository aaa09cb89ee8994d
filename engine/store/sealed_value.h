#pragma once
// One protected value as stored: "p1:" and the base64 of nonce, ciphertext and tag
// (XChaCha20-Poly1305), the plaintext being a kind byte and the payload, the key name bound in
// as additional data.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class SealedKind : unsigned char { Int = 1, Float = 2, String = 3 };

inline constexpr std::size_t kCipherKeySize = 32;
using CipherKey = std::array<unsigned char, kCipherKeySize>;

std::string SealValue(std::string_view name, SealedKind kind, std::string_view payload, const CipherKey& key);
// The payload of a value sealed under name and key as kind; nullopt for anything else.
std::optional<std::string> OpenSealedValue(std::string_view name, SealedKind kind, std::string_view text,
                                           const CipherKey& key);

}  // namespace eng
