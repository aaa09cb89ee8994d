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

// How the device is held. Until a device reports it, it follows the screen orientation.
enum class DeviceOrientation {
    Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, FaceUp = 5, FaceDown = 6
};

class Orientation {
public:
    static ScreenOrientation current();
    static void Set(ScreenOrientation o);
    static AutoRotation& autoRotation();

    // Kept by the current world.
    static DeviceOrientation device();
    static void SetDevice(DeviceOrientation o);
};

}  // namespace eng
