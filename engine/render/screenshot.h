#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Writes the next rendered frame as a PNG, each pixel as a square of superSize pixels (below
// 1 counts as 1). False when no renderer can capture (headless).
bool RequestScreenshot(const std::string& path, int superSize = 1);

// rgba (width x height) with each pixel repeated factor times across and down.
void ScaleUp(const std::vector<std::uint8_t>& rgba, int width, int height, int factor, std::vector<std::uint8_t>& out);

}  // namespace eng
