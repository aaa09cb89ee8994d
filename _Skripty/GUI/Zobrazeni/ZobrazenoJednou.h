#pragma once
// What show-once hints and tutorial pages share: the test aid that counts them all as shown,
// and the press that a desktop standing in for the headset gives.

namespace hra {

// LITATKO_SEEN_ONCE=1 in the environment: every show-once hint and tutorial page counts as
// already shown, so scripted runs and outside checks go straight through the flows they test.
bool VseUzZobrazeno();

// In the headset mode on a desktop: a left mouse click, Return or the pad's south button
// pressed this frame count as the rig's press.
bool StiskMistoVR();

}  // namespace hra
