#pragma once
// Saves a screenshot with a time stamp in the data directory, raising anti-aliasing for the
// shot; scene events hide and show what should not be in it.
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace hra {

class ScreenshotManager : public eng::Component {
public:
    enum class DiskUkladani { C = 0, D = 1, E = 2 };
    struct Nastaveni {
        DiskUkladani diskUkladani = DiskUkladani::D;
        std::string nazevSouboru = "Screen";
        bool autoAntialiasing = true;
        int velikost = 1;
    };
    // Stored only: no key is read.
    struct Klavesa {
        std::string screenShot = "Keypad0";
        std::string antiAliasing = "KeypadPeriod";
    };
    struct MetodyNastaveni {
        eng::Event<> predScreenshotem, poScreenshotu;
    };

    Nastaveni nastaveni;
    Klavesa klavesa;
    MetodyNastaveni metody;
    eng::Ref<eng::Text> cestaVystup;

    // Every file the screenshots of this process wrote, oldest first.
    static inline std::vector<std::string> ulozene;
    // The local time the stamp reads; the device's clock unless a test sets another.
    static inline std::tm (*mistniCas)() = nullptr;

    void Proved();
    void Antialiasing();
    // The file a shot taken now goes to.
    std::string Cesta();

private:
    eng::Routine Zachyt();
};

}  // namespace hra
