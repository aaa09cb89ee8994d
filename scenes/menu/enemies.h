#pragma once
namespace hra {
class Engine;
}

namespace scenes {
// The spawners ahead of the flying body and at the corridor's sides, the trap effects, the
// templates of enemies, traps, collectibles, bonus texts, shells and their explosions, and
// the bonus values. After the corridor, whose shooting resources they join.
void BuildEnemies(hra::Engine* engine);
}  // namespace scenes
