#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"

#include <algorithm>

namespace hra {

void GUILokalizaceText::Proved() {
    using Jazyk = GUILokalizaceManager::Jazyk;
    const Jazyk soucasny = GUILokalizaceManager::soucasnyJazyk;
    for (const Lokalizace& l : lokalizace) {
        if (std::find(l.jazyk.begin(), l.jazyk.end(), soucasny) != l.jazyk.end()) {
            Aplikuj(l);
            prelozeno = true;
            return;
        }
        for (Jazyk j : l.jazyk)
            if (j == Jazyk::Unknown) Aplikuj(l);
    }
    prelozeno = true;
}

std::string GUILokalizaceText::NastavText() const {
    if (text) return text->text();
    if (textMesh) return textMesh->text();
    return {};
}

void GUILokalizaceText::SetNastavText(const std::string& t) {
    if (text) text->SetText(t);
    if (textMesh) textMesh->SetText(t);
}

}  // namespace hra
