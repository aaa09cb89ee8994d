#include "engine/store/protected_prefs.h"

#include <sodium.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace eng {
namespace {

constexpr std::string_view kPrefix = "p1:";
enum class Kind : unsigned char { Int = 1, Float = 2, String = 3 };

using CipherKey = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;

struct KeyState {
    CipherKey key{};
    bool ready = false;
    std::unordered_set<std::string> warned;
};

KeyState& K() {
    static KeyState k;
    if (!k.ready) {
        if (sodium_init() < 0) LogError("Protected store: libsodium cannot start");
        crypto_aead_xchacha20poly1305_ietf_keygen(k.key.data());
        k.ready = true;
    }
    return k;
}

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

std::string Seal(std::string_view key, Kind kind, std::string_view payload) {
    std::vector<unsigned char> plain(1 + payload.size());
    plain[0] = static_cast<unsigned char>(kind);
    std::memcpy(plain.data() + 1, payload.data(), payload.size());
    constexpr std::size_t nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    std::vector<unsigned char> sealed(nonceSize + plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES);
    randombytes_buf(sealed.data(), nonceSize);
    unsigned long long length = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + nonceSize, &length, plain.data(), plain.size(),
                                               Bytes(key), key.size(), nullptr, sealed.data(), K().key.data());
    sealed.resize(nonceSize + length);
    std::string text(sodium_base64_ENCODED_LEN(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(std::strlen(text.c_str()));
    return std::string(kPrefix) + text;
}

void Refused(std::string_view key) {
    if (K().warned.emplace(key).second)
        LogWarningf("Protected store: the value of \"{}\" is not accepted (changed outside the game?); reading 0", key);
}

// The payload of a stored value of the given kind; nullopt when absent or refused.
std::optional<std::string> Open(std::string_view key, Kind kind) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    std::string text = Prefs::GetString(key);
    std::vector<unsigned char> sealed(text.size());
    std::size_t length = 0;
    constexpr std::size_t nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    bool decoded = text.starts_with(kPrefix) &&
                   sodium_base642bin(sealed.data(), sealed.size(), text.data() + kPrefix.size(),
                                     text.size() - kPrefix.size(), nullptr, &length, nullptr,
                                     sodium_base64_VARIANT_ORIGINAL) == 0 &&
                   length > nonceSize + crypto_aead_xchacha20poly1305_ietf_ABYTES;
    std::vector<unsigned char> plain(length);
    unsigned long long plainLength = 0;
    if (!decoded ||
        crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainLength, nullptr, sealed.data() + nonceSize,
                                                   length - nonceSize, Bytes(key), key.size(), sealed.data(),
                                                   K().key.data()) != 0 ||
        plainLength == 0 || plain[0] != static_cast<unsigned char>(kind)) {
        Refused(key);
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(plain.data()) + 1, plainLength - 1);
}

template <class T>
std::string_view Raw(const T& v) { return {reinterpret_cast<const char*>(&v), sizeof v}; }

template <class T>
T FromRaw(const std::optional<std::string>& payload) {
    T v{};
    if (payload && payload->size() == sizeof v) std::memcpy(&v, payload->data(), sizeof v);
    return v;
}

// Made with mode 0600 from the start, so the key is never readable by others.
bool WriteKeyFile(const std::string& path, const CipherKey& key) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    bool ok = ::write(fd, key.data(), key.size()) == ssize_t(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

void ProtectedPrefs::SetInt(std::string_view key, int value) { Prefs::SetString(key, Seal(key, Kind::Int, Raw(value))); }
void ProtectedPrefs::SetFloat(std::string_view key, float value) {
    Prefs::SetString(key, Seal(key, Kind::Float, Raw(value)));
}
void ProtectedPrefs::SetString(std::string_view key, std::string_view value) {
    Prefs::SetString(key, Seal(key, Kind::String, value));
}
int ProtectedPrefs::GetInt(std::string_view key) { return FromRaw<int>(Open(key, Kind::Int)); }
float ProtectedPrefs::GetFloat(std::string_view key) { return FromRaw<float>(Open(key, Kind::Float)); }
std::string ProtectedPrefs::GetString(std::string_view key) { return Open(key, Kind::String).value_or(""); }
bool ProtectedPrefs::HasKey(std::string_view key) { return Prefs::HasKey(key); }
void ProtectedPrefs::DeleteKey(std::string_view key) { Prefs::DeleteKey(key); }

bool ProtectedPrefs::UseKeyFile(const std::string& path) {
    KeyState& k = K();
    k.warned.clear();
    std::ifstream in(path, std::ios::binary);
    if (in) {
        CipherKey key{};
        in.read(reinterpret_cast<char*>(key.data()), key.size());
        if (in.gcount() == std::streamsize(key.size()) && in.peek() == EOF) {
            k.key = key;
            return true;
        }
        LogErrorf("Protected store: key file \"{}\" is damaged; protected values made with it cannot be read", path);
        std::rename(path.c_str(), (path + ".damaged").c_str());
    }
    crypto_aead_xchacha20poly1305_ietf_keygen(k.key.data());
    if (WriteKeyFile(path, k.key)) return true;
    LogErrorf("Protected store: key file \"{}\" cannot be written; protected values last only this run", path);
    return false;
}

void ProtectedPrefs::UseProcessKey() {
    KeyState& k = K();
    k.warned.clear();
    crypto_aead_xchacha20poly1305_ietf_keygen(k.key.data());
}

}  // namespace eng
