#pragma once

namespace eng {

// Where content sits in a rectangle; the order is row by row from the top left.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0, 0.5 or 1 along x (left to right) and y (top to bottom).
inline float AnchorFractionX(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
inline float AnchorFractionY(TextAnchor a) { return float(int(a) / 3) * 0.5f; }

}  // namespace eng
