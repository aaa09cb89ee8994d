/*
 * Tells whether a DialogOkno exists, searching anew on each call.
 */
#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/Panely/PanelManager.h"

namespace hra {

bool DialogOknoJeZobrazeno() { return eng::FindObjectOfType<DialogOkno>() != nullptr; }

}  // namespace hra
