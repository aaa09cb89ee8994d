#include "_Skripty/_Engine/Engine/WatchAdToUnlockText.h"

#include "_Skripty/VR/VR_System.h"

namespace hra {

void WatchAdToUnlockText::Start() {
    if (VR_System::MamStandaloneVR()) {
        gameObject().SetActive(false);
        return;
    }
    auto* text = GetComponent<eng::TextMesh>();
    if (!text) return;
    if (VR_System::MamMergeCube()) Prelozit(guiLokalizaceMC.get(), *text, "SHOW MERGECUBE\nTO UNLOCK");
    else if (VR_System::MamVR()) Prelozit(guiLokalizaceVR.get(), *text, "WATCH AD IN NON-VR\nMODE TO UNLOCK");
    else Prelozit(guiLokalizaceNormal.get(), *text, "WATCH AD\nTO UNLOCK");
}

// The table is lent this text only for the one run; a missing table leaves the fallback.
void WatchAdToUnlockText::Prelozit(GUILokalizaceText* tabulka, eng::TextMesh& text, const std::string& zaloha) {
    if (tabulka) {
        tabulka->textMesh = &text;
        tabulka->Proved();
        tabulka->textMesh = nullptr;
    }
    if (!tabulka || text.text() == kBezPrekladu) text.SetText(zaloha);
}

}  // namespace hra
