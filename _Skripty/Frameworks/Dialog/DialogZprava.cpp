#include "_Skripty/Frameworks/Dialog/DialogZprava.h"

#include "_Skripty/Frameworks/Dialog/DialogManager.h"

namespace hra {

void DialogZprava::Proved() { DialogManager::Zobraz(text, delkaTrvaniOverride); }

}  // namespace hra
