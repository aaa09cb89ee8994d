/*
 * Hides the tip display at Awake, waits until the chosen panel is the current one, then shows one
 * tip not yet marked as seen. Marks live in the preferences under a key made from the tip's index
 * and length.
 */
#include "_Skripty/Managery/TipManager.h"

#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/System/PlatformyManager.h"
#include "engine/store/prefs.h"

namespace hra {
namespace {

// UTF-8 code points.
std::size_t Znaku(const std::string& text) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "čaj" has four bytes but
    // counts as 3.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

std::string TipManager::Klic(int index, const std::string& text) {
    return kKlic + std::to_string(index) + "_" + std::to_string(Znaku(text));
}

bool TipManager::MuzeZobrazit(const OmezeniNastaveni& o) {
    // A switched-off restriction fits every device; a switched-on one with neither flag set fits
    // none.
    if (!o.aktivni) return true;
    const bool vr = PlatformyManager::MamVR();
    return (o.VR && vr) || (o.ostatni && !vr);
}

void TipManager::Awake() {
    if (komponenty.text) komponenty.text->gameObject().SetActive(false);
    if (komponenty.panel) komponenty.panel->SetActive(false);
}

void TipManager::Start() {
    if (aktivni) StartRoutine(Cekej());
}

eng::Routine TipManager::Cekej() {
    const bool maPanelManager = PanelManager::instance != nullptr;
    co_await eng::WaitRealSeconds(casCekani);
    if (!maPanelManager) co_return;
    co_await eng::WaitUntil([this] {
        // The instance is read again at each check, so a manager that is replaced or gone during
        // the wait leaves no stale pointer.
        PanelManager* pm = PanelManager::instance;
        PanelManager::Panely* p = pm ? pm->SoucasnyPanel() : nullptr;
        return p && p->panel && p->panel.get() == panelZobrazeniTipu.get();
    });
    Zobraz();
}

void TipManager::Zobraz() {
    eng::Text* text = komponenty.text.get();
    if (!text) return;
    for (int i = 0; i < int(tip.size()); ++i) {
        const TipNastaveni& t = tip[i];
        // The key uses the untranslated text, so changing the language does not bring a seen tip
        // back.
        const std::string klic = Klic(i, t.tip);
        if (!MuzeZobrazit(t.omezeni) || eng::Prefs::GetInt(klic) == 1) continue;
        text->gameObject().SetActive(true);
        if (komponenty.panel) komponenty.panel->SetActive(true);
        text->SetText(GUILokalizaceText::Preloz(t.lokalizace.get(), t.tip));
        if (t.lokalizace && t.lokalizace->VratVelikost() > 0) text->SetFontSize(t.lokalizace->VratVelikost());
        zobrazeny_ = text->text();
        eng::Prefs::SetInt(klic, 1);
        return;
    }
}

}  // namespace hra
