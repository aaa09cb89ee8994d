/*
 * Builds pop-up windows from templates and closes them again. The short overloads fill in defaults
 * and meet in the longest ZobrazDialog, which picks a template, has Vytvor copy and size it, fills
 * in the window's settings and only then calls its Zobraz. From there the window runs itself; the
 * manager keeps references so that Schovej can close those still open.
 */
#include "_Skripty/Frameworks/Dialog/DialogManager.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"

namespace hra {

void DialogManager::Awake() {
    instance = this;
    eng::DontDestroyOnLoad(&gameObject());
}

eng::Transform* DialogManager::BezManazeru(const std::string& text) {
    eng::Logf("<color=red>DialogManager neexistuje, dialog se nezobrazi:</color> {}", text);
    return nullptr;
}

eng::Transform* DialogManager::ZobrazDialog(const std::string& text) {
    return ZobrazDialog(text, delkaTrvaniZobrazeni, 0, false, nullptr, true, nullptr, true);
}

eng::Transform* DialogManager::ZobrazDialog(const std::string& text, float delka, bool okamzite) {
    return ZobrazDialog(text, delka, 0, false, nullptr, true, nullptr, okamzite);
}

eng::Transform* DialogManager::ZobrazOkDialog(const std::string& text) {
    return ZobrazDialog(text, 0, 0, true, nullptr, true, nullptr, true);
}

eng::Transform* DialogManager::ZobrazOkDialog(const std::string& text, MetodaOkDialog metoda) {
    if (!metoda) {
        eng::Logf("<color=red>DialogManager: Ok dialog bez metody se nezobrazi:</color> {}", text);
        return nullptr;
    }
    return ZobrazDialog(text, 0, 0, true, std::move(metoda), true, nullptr, true);
}

eng::Transform* DialogManager::ZobrazDialog(const std::string& text, float delka, int vyska, bool okDialog,
                                            MetodaOkDialog metoda, bool schovejInterakci,
                                            eng::GameObject* vlastniDialogOkno, bool okamzite) {
    eng::Log("DialogManager: " + text);
    eng::GameObject* sablona = Sablona(okDialog, vlastniDialogOkno);
    if (!sablona) {
        eng::Log(okDialog ? "<color=red>Dialog ok okno nebylo nastaveno!</color>"
                          : "<color=red>Dialog okno nebylo nastaveno!</color>");
        return nullptr;
    }
    DialogOkno* okno = Vytvor(*sablona, vyska > 0 ? vyska : dialogVyska);
    if (!okno) return nullptr;
    okno->schovejInterakci = schovejInterakci;
    // Without a callback the template's own stays in place; assigning the empty one would clear
    // it.
    if (metoda) okno->metodaOkDialog = std::move(metoda);
    // Set before Zobraz, whose routines read them: a delka of 2 turns autoSchovej on, while 0
    // leaves closing to the player.
    okno->delkaTrvaniZobrazeni = delka;
    okno->autoSchovej = delka > 0;
    okno->Zobraz(text, okamzite);
    return &okno->transform();
}

eng::GameObject* DialogManager::Sablona(bool okDialog, eng::GameObject* vlastniDialogOkno) const {
    // An OK request ignores vlastniDialogOkno; for a plain message it takes the place of the
    // standard template.
    if (okDialog) return dialogOKOkno;
    return vlastniDialogOkno ? vlastniDialogOkno : dialogOkno.get();
}

DialogOkno* DialogManager::Vytvor(const eng::GameObject& sablona, int vyska) {
    eng::GameObject* kopie = eng::Instantiate(sablona, &transform());
    kopie->SetActive(true);  // a template kept as an inactive child
    DialogOkno* okno = kopie->GetComponent<DialogOkno>();
    if (!okno) {
        eng::Logf("<color=red>DialogManager: sablona \"{}\" nema DialogOkno!</color>", sablona.name());
        // Without the component nothing could show or close the copy, so it must not stay under
        // the manager.
        eng::Destroy(kopie);
        return nullptr;
    }
    if (eng::RectTransform* rt = eng::RectOf(*okno))
        rt->SetSizeWithCurrentAnchors(eng::RectAxis::Vertical, float(vyska));
    // Closed windows leave null references behind; dropping them here keeps the list from growing
    // for the whole session.
    std::erase_if(dialogOknaSkripy_, [](const eng::Ref<DialogOkno>& o) { return !o; });
    dialogOknaSkripy_.push_back(okno);
    // The OK label is sized only when the template itself is an OK window. This comes before
    // Zobraz, so the VR factor of 0.7 works on this size: 40 becomes 28.
    for (eng::Text* t : {okno->dialogText.get(), okno->okDialog ? okno->dialogOKText.get() : nullptr})
        if (t) t->SetFontSize(fontVelikost);
    return okno;
}

void DialogManager::SchovejDialogyOkamzite() { Schovej(true); }

void DialogManager::SchovejDialogy() { Schovej(false); }

void DialogManager::Schovej(bool okamzite) {
    // The size is read again on each pass, so a window added meanwhile cannot invalidate the loop;
    // references to destroyed windows are skipped.
    for (std::size_t i = 0; i < dialogOknaSkripy_.size(); ++i)
        if (DialogOkno* okno = dialogOknaSkripy_[i]) okno->SchovejOkno(okamzite, false);
}

}  // namespace hra
