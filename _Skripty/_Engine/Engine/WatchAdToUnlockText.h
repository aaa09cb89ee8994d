#pragma once
// The 3D text on a locked machine that says how to unlock it, in the words of the device:
// hidden on the stand-alone headsets, which unlock machines by missions.
#include <string>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "engine/core/world.h"

namespace hra {

class WatchAdToUnlockText : public eng::Component {
public:
    eng::Ref<GUILokalizaceText> guiLokalizaceMC;
    eng::Ref<GUILokalizaceText> guiLokalizaceVR;
    eng::Ref<GUILokalizaceText> guiLokalizaceNormal;
    // Not used: the headsets show no lock text.
    eng::Ref<GUILokalizaceText> guiLokalizaceStandaloneVR;

    // What a table that has no entry for the language leaves.
    static constexpr const char* kBezPrekladu = "-";

    void Start() override;

private:
    static void Prelozit(GUILokalizaceText* tabulka, eng::TextMesh& text, const std::string& zaloha);
};

}  // namespace hra
