#pragma once
// The protected store's cipher key file in the data directory: the raw key bytes, mode 0600.
#include <span>
#include <string>

namespace eng {

enum class KeyFileResult {
    Read,        // the stored key was read
    Made,        // there was none: a new key was made and stored whole
    Unreadable,  // a file is there but cannot be read: it is left as it is
    Unwritable,  // there was none and none can be stored
};

// Reads the key at path, or makes and stores one when no file is there. A key file of the wrong
// size is damaged: moved aside under a dated name, and a new key made. A key file readable by
// others is made private (0600). Every failure is logged; after Unreadable and Unwritable, key
// holds a random key for this process only.
KeyFileResult LoadOrMakeKeyFile(const std::string& path, std::span<unsigned char> key);

}  // namespace eng
