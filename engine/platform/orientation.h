#pragma once
// Screen orientation and the auto-rotation permissions. A desktop window has one
// orientation; the values are kept so that the game's lock and restore round-trip.
namespace eng {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

struct AutoRotation {
    bool toLandscapeLeft = true;
    bool toLandscapeRight = true;
    bool toPortrait = false;
    bool toPortraitUpsideDown = false;
};

class Orientation {
public:
    static ScreenOrientation current();
    static void Set(ScreenOrientation o);
    static AutoRotation& autoRotation();
};

}  // namespace eng
