#include "engine/store/protected_prefs.h"

#include <sodium.h>

#include <cstring>
#include <map>
#include <optional>
#include <unordered_set>

#include "engine/store/key_file.h"
#include "engine/store/prefs.h"
#include "engine/store/sealed_value.h"
#include "engine/util/log.h"

namespace eng {
namespace {

struct KeyState {
    CipherKey key{};
    bool ready = false;
    std::unordered_set<std::string> warned;
    // Without the installation's key, writes stay here (nullopt: deleted) so that the stored
    // values, sealed with that key, are still there when its file can be read again.
    bool holdWrites = false;
    std::map<std::string, std::optional<std::string>, std::less<>> held;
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

void StartOver(KeyState& k, bool holdWrites) {
    k.warned.clear();
    k.held.clear();
    k.holdWrites = holdWrites;
}

void Refused(std::string_view key) {
    KeyState& k = K();
    // Without the key every stored value is refused; the key file's error has said why.
    if (k.holdWrites) return;
    if (k.warned.emplace(key).second)
        LogWarningf("Protected store: the value of \"{}\" is not accepted (changed outside the game?); reading 0", key);
}

void Store(std::string_view key, std::optional<std::string> sealed) {
    KeyState& k = K();
    if (k.holdWrites) {
        auto it = k.held.find(key);
        if (it != k.held.end()) it->second = std::move(sealed);
        else k.held.emplace(std::string(key), std::move(sealed));
        return;
    }
    if (sealed) Prefs::SetString(key, *sealed);
    else Prefs::DeleteKey(key);
}

// The sealed text stored under key: held in this run, else in the settings store.
std::optional<std::string> Stored(std::string_view key) {
    KeyState& k = K();
    if (auto it = k.held.find(key); it != k.held.end()) return it->second;
    if (!Prefs::HasKey(key)) return std::nullopt;
    return Prefs::GetString(key);
}

void Seal(std::string_view key, SealedKind kind, std::string_view payload) {
    Store(key, SealValue(key, kind, payload, K().key));
}

// The payload of a stored value of the given kind; nullopt when absent or refused.
std::optional<std::string> Open(std::string_view key, SealedKind kind) {
    std::optional<std::string> text = Stored(key);
    if (!text) return std::nullopt;
    std::optional<std::string> payload = OpenSealedValue(key, kind, *text, K().key);
    if (!payload) Refused(key);
    return payload;
}

template <class T>
std::string_view Raw(const T& v) { return {reinterpret_cast<const char*>(&v), sizeof v}; }

template <class T>
T FromRaw(const std::optional<std::string>& payload) {
    T v{};
    if (payload && payload->size() == sizeof v) std::memcpy(&v, payload->data(), sizeof v);
    return v;
}

}  // namespace

void ProtectedPrefs::SetInt(std::string_view key, int value) { Seal(key, SealedKind::Int, Raw(value)); }
void ProtectedPrefs::SetFloat(std::string_view key, float value) { Seal(key, SealedKind::Float, Raw(value)); }
void ProtectedPrefs::SetString(std::string_view key, std::string_view value) { Seal(key, SealedKind::String, value); }
int ProtectedPrefs::GetInt(std::string_view key) { return FromRaw<int>(Open(key, SealedKind::Int)); }
float ProtectedPrefs::GetFloat(std::string_view key) { return FromRaw<float>(Open(key, SealedKind::Float)); }
std::string ProtectedPrefs::GetString(std::string_view key) { return Open(key, SealedKind::String).value_or(""); }
bool ProtectedPrefs::HasKey(std::string_view key) { return Stored(key).has_value(); }
void ProtectedPrefs::DeleteKey(std::string_view key) { Store(key, std::nullopt); }

bool ProtectedPrefs::UseKeyFile(const std::string& path) {
    KeyState& k = K();
    KeyFileResult result = LoadOrMakeKeyFile(path, k.key);
    bool stored = result == KeyFileResult::Read || result == KeyFileResult::Made;
    StartOver(k, !stored);
    return stored;
}

void ProtectedPrefs::UseProcessKey() {
    KeyState& k = K();
    StartOver(k, false);
    crypto_aead_xchacha20poly1305_ietf_keygen(k.key.data());
}

}  // namespace eng
