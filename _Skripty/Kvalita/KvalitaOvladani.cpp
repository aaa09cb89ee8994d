/*
 * Connects the controls of a settings panel to the stored quality values and applies each change
 * to the scene. A step handler collects the quality objects, stores the step in KvalitaSystem and
 * runs PoZmene, which updates the scene, refreshes the controls and restarts the timed hiding of
 * the interface. Both panel generations share this logic and differ in the bindings that Pole
 * returns. Two flags tell values written by a refresh from the player's input.
 */
#include "_Skripty/Kvalita/KvalitaOvladani.h"

#include <algorithm>
#include <fmt/format.h>

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "engine/input/input.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {

template <class T>
void Pridej(std::vector<eng::Ref<T>>& seznam) {
    // Emptied references go first, then found objects not yet listed are added, so repeated
    // searches neither pile up dead entries nor apply an object twice.
    std::erase_if(seznam, [](const eng::Ref<T>& r) { return !r; });
    for (T* k : eng::FindObjectsOfType<T>())
        if (std::none_of(seznam.begin(), seznam.end(), [k](const eng::Ref<T>& r) { return r.get() == k; }))
            seznam.emplace_back(k);
}

template <class T>
void ProvedVse(const std::vector<eng::Ref<T>>& seznam) {
    for (const auto& r : seznam)
        if (r) r->Proved();
}

int NejvyssiStupen() { return KvalitaSystem::instance ? KvalitaSystem::instance->PocetStupnuGrafiky() : 0; }

bool ManualniAA() { return KvalitaSystem::instance && KvalitaSystem::instance->antialiasing.aktivni; }

}  // namespace

void KvalitaOvladaniZaklad::Obnov() {
    Vazby p = Pole();
    KvalitaSystem* holder = KvalitaSystem::instance;
    int stupen = holder ? holder->StupenGrafiky() : 0;
    // While this is false, the step and resolution handlers return early, so a handler set off by
    // the writes below cannot store a value or start another refresh.
    muzuNastavit_ = false;
    if (p.tlacitkoveAktivni && p.textStupne) p.textStupne->SetText(fmt::format("{}", stupen));
    if (p.toggleAktivni && p.toggle) p.toggle->SetIsOn(stupen == 1);
    if (p.sliderAktivni && p.slider && holder) {
        p.slider->SetMinValue(0);
        // The count is really the highest step, so a table of four rows gives a slider from 0 to
        // 3.
        p.slider->SetMaxValue(float(holder->PocetStupnuGrafiky()));
        p.slider->SetWholeNumbers(true);
        p.slider->SetValue(float(stupen));
    }
    if (p.rozliseni) {
        // The range matches the steps NastavRozliseni knows: 0 is full size and -4 is half.
        p.rozliseni->SetMinValue(-4);
        p.rozliseni->SetMaxValue(0);
        p.rozliseni->SetWholeNumbers(true);
        p.rozliseni->SetValue(float(eng::Prefs::GetInt("grafikaRozliseni")));
        TextRozliseni(p);
    }
    muzuNastavit_ = true;
    if (ManualniAA() && p.aa && p.aa->slider) {
        // Anti-aliasing has its own flag because its handler still has to update the text when the
        // value comes from here.
        muzuNastavitAA_ = false;
        p.aa->slider->SetValue(float(eng::Prefs::GetInt("grafika_manualniAA")));
        muzuNastavitAA_ = true;
        TextAA(p);
    }
    PoZmeneStupne();
}

// Keeps what earlier searches found, so a quality object hidden since is still re-applied.
void KvalitaOvladaniZaklad::Sesbirej() {
    if (!kvalitaManager_) kvalitaManager_ = eng::FindObjectOfType<KvalitaManager>();
    Pridej(kObjekty_);
    if (SbiraObjektyV2()) Pridej(kObjektyV2_);
    Pridej(mObjekty_);
}

// Expects the new step to be stored in KvalitaSystem already, since the manager and the quality
// objects read it from there. Without a manager the error is logged and the objects are still
// applied.
void KvalitaOvladaniZaklad::PoZmene() {
    if (kvalitaManager_) kvalitaManager_->NastavGrafiku(-1);
    else eng::LogError("<color=red>KvalitaManager nebyl nalezen!</color>");
    ProvedVse(kObjekty_);
    ProvedVse(kObjektyV2_);
    ProvedVse(mObjekty_);
    // Every control shows the new step, not only the one that changed it.
    Obnov();
    // Stopping the running wait first means that only one routine hides and shows the interface,
    // and that its time counts from the latest change.
    StopRoutine(schovavani_);
    schovavani_ = StartRoutine(Schovavej());
}

void KvalitaOvladaniZaklad::ProvedTlacitko(int zmena) {
    // Searching again before the change brings in quality objects that appeared after Awake.
    Sesbirej();
    // Steps stop at the ends: with a highest step of 3, going up from 3 stays at 3 and going down
    // from 0 stays at 0.
    int stupen = std::clamp(eng::Prefs::GetInt("grafika") + zmena, 0, NejvyssiStupen());
    if (KvalitaSystem::instance) KvalitaSystem::instance->SetStupenGrafiky(stupen);
    Vazby p = Pole();
    if (p.tlacitkoveAktivni && p.textStupne) p.textStupne->SetText(fmt::format("{}", stupen));
    PoZmene();
}

void KvalitaOvladaniZaklad::ProvedToggle() {
    Vazby p = Pole();
    if (!muzuNastavit_ || !p.toggle) return;
    Sesbirej();
    if (KvalitaSystem::instance) KvalitaSystem::instance->SetStupenGrafiky(p.toggle->isOn() ? NejvyssiStupen() : 0);
    PoZmene();
}

void KvalitaOvladaniZaklad::ProvedSlider() {
    Vazby p = Pole();
    if (!muzuNastavit_ || !p.slider) return;
    Sesbirej();
    if (KvalitaSystem::instance) KvalitaSystem::instance->SetStupenGrafiky(int(p.slider->value()));
    PoZmene();
}

void KvalitaOvladaniZaklad::ProvedSliderRozliseni() {
    Vazby p = Pole();
    if (!muzuNastavit_ || !p.rozliseni) return;
    int stupen = int(p.rozliseni->value());
    eng::Prefs::SetInt("grafikaRozliseni", stupen);
    if (KvalitaSystem::instance) KvalitaSystem::instance->NastavRozliseni(stupen);
    // Has to follow NastavRozliseni, because the text is computed from the render scale set there.
    TextRozliseni(p);
}

void KvalitaOvladaniZaklad::ProvedSliderManualniAntialiasing() {
    Vazby p = Pole();
    if (!ManualniAA() || !p.aa || !p.aa->slider) return;
    if (muzuNastavitAA_) {
        // Stored before the call below, which reads the level back from the preferences.
        eng::Prefs::SetInt("grafika_manualniAA", int(p.aa->slider->value()));
        KvalitaSystem::instance->NastavManualniAA();
    }
    TextAA(p);
}

void KvalitaOvladaniZaklad::TextRozliseni(const Vazby& p) const {
    if (p.textRozliseni && KvalitaSystem::instance) p.textRozliseni->SetText(KvalitaSystem::instance->TextRozliseni());
}

void KvalitaOvladaniZaklad::TextAA(const Vazby& p) const {
    if (!p.aa->hodnota) return;
    // Levels 1, 2 and 3 give 2, 4 and 8 by shifting, and higher ones stay at 8; level 0 leaves the
    // text empty. The caller has already checked that aa and its slider exist.
    int uroven = int(p.aa->slider->value());
    p.aa->hodnota->SetText(uroven <= 0 ? std::string() : fmt::format("{}{}", 1 << std::min(uroven, 3), p.aa->postfix));
}

// Real time; a restart during the wait keeps what was hidden and waits the full time again.
eng::Routine KvalitaOvladaniZaklad::Schovavej() {
    // Points at a field of this component, not into the temporary returned by Pole, so it stays
    // valid across the waits below.
    const Schovej* s = Pole().schovej;
    if (!s || !s->aktivni) {
        co_await eng::NextFrame();
        co_return;
    }
    if (!initUI_) {
        // Records just the objects that are active now, so one that was already hidden is not
        // shown at the end.
        for (const auto& o : s->UI)
            if (o && o->activeSelf()) zobrazeneUI_.push_back(o);
        initUI_ = true;
    }
    for (const auto& o : zobrazeneUI_)
        if (o) o->SetActive(false);
    co_await eng::WaitRealSeconds(s->cas);
    // A finger or the mouse still on the control keeps the view open.
    co_await eng::WaitWhile([] { return eng::Input::touchCount() > 0; });
    co_await eng::WaitWhile([] { return eng::Input::GetMouseButton(0); });
    ZobrazSchovane();
}

void KvalitaOvladaniZaklad::ZobrazSchovane() {
    for (const auto& o : zobrazeneUI_)
        if (o) o->SetActive(true);
    // Clearing both the list and the flag lets the next change record the active objects anew.
    zobrazeneUI_.clear();
    initUI_ = false;
}

// A panel closed during the wait shows what it hid.
void KvalitaOvladaniZaklad::OnDisable() {
    StopRoutine(schovavani_);
    ZobrazSchovane();
}

KvalitaOvladaniZaklad::Vazby KvalitaOvladani_V2::Pole() const {
    // Filled by position, so the order must follow the fields of Vazby; two swapped sliders or two
    // swapped flags would still compile.
    return {&schovej,      &manualniAntialiasing, nasobicRozliseni.slider.get(), nasobicRozliseni.text.get(),
            tlacitkove.aktivni, tlacitkove.text.get(), toggle.aktivni, toggle.toggle.get(),
            slider.aktivni, slider.slider.get()};
}

KvalitaOvladaniZaklad::Vazby KvalitaOvladani::Pole() const {
    return {&schovej,          &manualniAntialiasing, nasobicRozliseni.get(), textRozliseni.get(),
            tlacitkoveNastaveni, textHodnoty.get(),   toggleNastaveni,        kvalitaToggle.get(),
            sliderNastaveni,     kvalitaSlider.get()};
}

void KvalitaOvladani::PoZmeneStupne() {
    if (!extreme) return;
    const KvalitaManager* m = kvalitaManager();
    // A missing manager, holder or record gives null, which counts as no desktop effects and locks
    // the toggle.
    const KvalitaManager::Stupne* s = m && KvalitaSystem::instance ? m->Zaznam(KvalitaSystem::instance->StupenGrafiky()) : nullptr;
    bool desktop = s && std::any_of(s->efekty.begin(), s->efekty.end(), [](const auto& e) {
                       return e.typGrafiky == KvalitaManager::Stupne::Efekty::TypGrafiky::Desktop;
                   });
    extreme->SetInteractable(desktop);
    // Only the control is switched off here; the stored choice is kept and read again in a step
    // that has desktop effects.
    if (!desktop) extreme->SetIsOn(false);
    else extreme->SetIsOn(eng::Prefs::GetInt("grafikaExtreme") == 1);
}

}  // namespace hra
