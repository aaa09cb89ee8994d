#pragma once
#include <string>

namespace eng {

// Writes the next rendered frame as a PNG. False when no renderer can capture (headless).
bool RequestScreenshot(const std::string& path);

}  // namespace eng
