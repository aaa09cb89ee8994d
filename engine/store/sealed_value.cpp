/*
 * Turns one named value into text that can be stored, and back again, returning a payload only
 * when every check passes. Sealing puts a kind byte before the payload, enciphers both under a
 * fresh random nonce and encodes the result behind a prefix. Opening undoes these steps in reverse
 * order. No state is kept between calls, so the caller must supply the same name, kind and key
 * both times.
 */
#include "engine/store/sealed_value.h"

#include <sodium.h>

#include <cstring>
#include <vector>

namespace eng {
namespace {

constexpr std::string_view kPrefix = "p1:";
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
static_assert(kCipherKeySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

std::string SealValue(std::string_view name, SealedKind kind, std::string_view payload, const CipherKey& key) {
    std::vector<unsigned char> plain(1 + payload.size());
    plain[0] = static_cast<unsigned char>(kind);
    if (!payload.empty()) std::memcpy(plain.data() + 1, payload.data(), payload.size());
    // A 4-byte payload makes 5 bytes of plaintext and 24 + 5 + 16 = 45 sealed bytes, which become
    // 60 base64 characters after the prefix.
    std::vector<unsigned char> sealed(kNonceSize + plain.size() + kTagSize);
    randombytes_buf(sealed.data(), kNonceSize);
    unsigned long long length = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + kNonceSize, &length, plain.data(), plain.size(),
                                               Bytes(name), name.size(), nullptr, sealed.data(), key.data());
    sealed.resize(kNonceSize + length);
    std::string text(sodium_base64_ENCODED_LEN(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), sodium_base64_VARIANT_ORIGINAL);
    // The encoded length counts a terminating zero, which must not end up in the stored text.
    text.resize(std::strlen(text.c_str()));
    return std::string(kPrefix) + text;
}

std::optional<std::string> OpenSealedValue(std::string_view name, SealedKind kind, std::string_view text,
                                           const CipherKey& key) {
    if (!text.starts_with(kPrefix)) return std::nullopt;
    text.remove_prefix(kPrefix.size());
    if (text.empty()) return std::nullopt;
    std::vector<unsigned char> sealed(text.size());
    std::size_t length = 0;
    // Requiring more than nonce and tag keeps the subtraction below from wrapping and leaves room
    // for the kind byte.
    if (sodium_base642bin(sealed.data(), sealed.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length <= kNonceSize + kTagSize)
        return std::nullopt;
    std::vector<unsigned char> plain(length - kNonceSize - kTagSize);
    unsigned long long plainLength = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainLength, nullptr, sealed.data() + kNonceSize,
                                                   length - kNonceSize, Bytes(name), name.size(), sealed.data(),
                                                   key.data()) != 0 ||
        plainLength == 0 || plain[0] != static_cast<unsigned char>(kind))
        return std::nullopt;
    // An empty payload leaves plainLength at 1 and yields an empty string, which is distinct from
    // nullopt.
    return std::string(reinterpret_cast<const char*>(plain.data()) + 1, plainLength - 1);
}

}  // namespace eng
