/*
 * Collects the children of a parent as pages and keeps exactly one active when there are any.
 */
#include "_Skripty/GUI/Komponenty/GUIListovani.h"

#include <algorithm>

namespace hra {

void GUIListovani::Start() {
    seznamListu.clear();
    if (rodicListu)
        for (eng::Transform* dite : rodicListu->children()) seznamListu.emplace_back(&dite->gameObject());
    Zobraz(int(seznamListu.size()) - 1);
}

void GUIListovani::Zobraz(int list) {
    // With 3 pages, 3 becomes 2 and -1 becomes 0; the inner max keeps the range valid without
    // pages.
    aktualniList = std::clamp(list, 0, std::max(0, int(seznamListu.size()) - 1));
    for (int i = 0; i < int(seznamListu.size()); ++i)
        if (seznamListu[std::size_t(i)]) seznamListu[std::size_t(i)]->SetActive(i == aktualniList);
}

}  // namespace hra
