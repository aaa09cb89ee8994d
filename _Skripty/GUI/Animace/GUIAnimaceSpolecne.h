#pragma once
// What the interface animations share: the UI renderers of an item, a curve's length and end.
#include <vector>

#include "engine/core/object.h"
#include "engine/util/curve.h"

namespace eng {
class Graphic;
class Transform;
}  // namespace eng

namespace hra {

// The item's own graphic and those of its active children at any depth, appended.
void SeberRenderery(const eng::Transform& polozka, std::vector<eng::Ref<eng::Graphic>>& renderery);
void NastavAlfu(const std::vector<eng::Ref<eng::Graphic>>& renderery, float alfa);

inline float DelkaKrivky(const eng::AnimationCurve& k) { return k.keys.empty() ? 0.f : k.keys.back().time; }
inline float KonecKrivky(const eng::AnimationCurve& k) { return k.keys.empty() ? 0.f : k.keys.back().value; }

}  // namespace hra
