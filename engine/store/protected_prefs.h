#pragma once
// The protected form of the settings store: the same key space, each value enciphered and
// authenticated (XChaCha20-Poly1305, libsodium) with its key name as additional data, so a
// value edited outside the game, or copied under another key, is refused. Refused, absent and
// unreadable values read as 0 (one warning per key and process for refused ones).
//
// The cipher key is per installation: 32 random bytes in a file of mode 0600 in the data
// directory. Without a key file (tests) a random key lives for the process only. When the key
// file is there but cannot be read, or none can be made, the values set in this run are held
// in memory and the stored ones are left alone, to be read again once the key file can be.
#include <string>
#include <string_view>

namespace eng {

class ProtectedPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static std::string GetString(std::string_view key);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // Loads the installation's key from path, or makes it there when no file is there; false
    // (logged) when it can be neither read nor made, and this run's values are held in memory.
    static bool UseKeyFile(const std::string& path);
    static void UseProcessKey();
};

}  // namespace eng
