#pragma once
// The VR steering settings panel: the steering scheme that fits the headset kind, the tilt's
// neutral pitch in whole degrees and selection by gaze. Writes the headset's default scheme
// once per installation; every choice goes to the settings store.
#include <string>
#include <vector>

#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace hra {

class VR_OvladaniKontrolerNastaveni : public eng::Component {
public:
    using Ovladani = VR_Kontroler::VRKontrolerOvladani;

    struct ZobrazeniNastaveni {
        std::string popis;
        Ovladani ovladani = Ovladani::Deaktivace;
        std::vector<eng::Ref<eng::GameObject>> zobraz;
    };

    Ovladani defaultni = Ovladani::NaklonVertikalni;
    Ovladani defaultniRift = Ovladani::NaklonVertikalni;
    eng::Ref<eng::Toggle> deaktivace;
    eng::Ref<eng::Toggle> swipe;
    eng::Ref<eng::Toggle> naklonVertikalni;
    eng::Ref<eng::Toggle> thumbstick;
    eng::Ref<eng::Toggle> touch;
    eng::Ref<eng::Toggle> vyberPohledem;
    eng::Ref<eng::Text> naklonVertikalniOffset;
    std::vector<ZobrazeniNastaveni> zobrazeni;
    bool muzuProvadet = false;

    void ProvedDeaktivaci() { ZmenaOvladani(Ovladani::Deaktivace); }
    void ProvedSwipe() { ZmenaOvladani(Ovladani::Swipe); }
    void ProvedNaklonVertikalni() { ZmenaOvladani(Ovladani::NaklonVertikalni); }
    void ProvedThumbstick() { ZmenaOvladani(Ovladani::Thumbstick); }
    void ProvedTouch() { ZmenaOvladani(Ovladani::Touch); }
    void ZmenaOvladani(Ovladani ovladani);
    void ProvedNaklonVertikalniOffset(int offset);
    void ProvedVyberPohledem();
    void NastavDefault(Ovladani typDefaultni, bool vynutDefault);
    void NastavToggle(eng::Toggle* ui, Ovladani ovladani);
    void Zobrazeni(Ovladani ovladani);
    void NastavOffsetText();

    void Awake() override;
    void OnEnable() override;

private:
    static Ovladani Ulozene();
    // Shows or hides a scheme's toggle; a missing toggle of the stored scheme forces the default.
    void ZobrazNeboVynut(eng::Toggle* ui, bool zobraz, Ovladani ovladani, Ovladani d);
};

const char* OvladaniNazev(VR_Kontroler::VRKontrolerOvladani ovladani);

}  // namespace hra
