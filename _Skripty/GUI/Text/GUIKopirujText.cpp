/*
 * Proved does the copying, and aktualizaceTextu picks which lifecycle call runs it; with Vypnuto
 * only a direct call does. The per-frame mode is a routine started at enabling.
 */
#include "_Skripty/GUI/Text/GUIKopirujText.h"

namespace hra {

void GUIKopirujText::Proved() {
    if (!zdrojovyText || !cilovyText) return;
    // Setting the same text again would still rebuild its glyphs.
    if (cilovyText->text() != zdrojovyText->text()) cilovyText->SetText(zdrojovyText->text());
    // Reached even when the content was equal, so a change of size alone still gets through.
    if (!zkopirujVelikost) return;
    cilovyText->SetFontSize(zdrojovyText->fontSize());
    cilovyText->SetAlignment(zdrojovyText->alignment());
    cilovyText->SetLineSpacing(zdrojovyText->lineSpacing());
}

void GUIKopirujText::Awake() {
    if (aktualizaceTextu == AktualizaceTextu::Awake) Proved();
}

void GUIKopirujText::Start() {
    if (aktualizaceTextu == AktualizaceTextu::Start) Proved();
}

void GUIKopirujText::OnEnable() {
    if (aktualizaceTextu == AktualizaceTextu::OnEnable) Proved();
    if (aktualizaceTextu != AktualizaceTextu::KazdySnimek) return;
    // Enabling again replaces the earlier loop, so two never run side by side.
    StopRoutine(rutina_);
    rutina_ = StartRoutine(KazdySnimek());
}

eng::Routine GUIKopirujText::KazdySnimek() {
    while (true) {
        Proved();
        co_await eng::NextFrame();
    }
}

}  // namespace hra
