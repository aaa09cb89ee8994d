/*
 * Judges an address by its text alone, ignoring the scheme's case.
 */
#include "engine/net/web_address.h"

#include <algorithm>
#include <cctype>

namespace eng {

bool IsWebAddress(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Without a colon the whole text becomes the scheme, and "://" is not found.
    return url.find("://") == scheme.size() && (scheme == "http" || scheme == "https");
}

}  // namespace eng
