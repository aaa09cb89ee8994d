#pragma once
#include <string>

namespace eng {

// True for an address whose scheme is http or https.
bool IsWebAddress(const std::string& url);

}  // namespace eng
