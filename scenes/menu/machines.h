#pragma once
namespace eng {
class Transform;
}

namespace scenes {
// The machines of the garage row, under `parent` (the flying body's machine holder).
void BuildMachines(eng::Transform* parent);
}  // namespace scenes
