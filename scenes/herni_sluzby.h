#pragma once

namespace scenes {

// The leaderboard tables, the game-service standing and the headset platform bridge, on root
// objects of the first scene so they live for the whole process.
void BuildHerniSluzby();

}  // namespace scenes
