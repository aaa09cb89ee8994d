/*
 * Hands the message, translated first, to DialogManager along with its display time.
 */
#include "_Skripty/Frameworks/Dialog/DialogZprava.h"

#include "_Skripty/Frameworks/Dialog/DialogManager.h"

namespace hra {

void DialogZprava::Proved() { DialogManager::Zobraz(GUILokalizaceText::Preloz(lokalizace.get(), text), delkaTrvaniOverride); }

}  // namespace hra
