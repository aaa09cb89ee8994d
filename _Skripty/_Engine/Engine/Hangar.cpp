/*
 * Takes the hangar from waiting to take-off. Awake hides both panels, NastavMisi fills and shows
 * the mission panel, and a routine begun in Start opens the doors once Engine's startHry is set.
 * Meanwhile each frame turns the joystick value into the marker's position and the ovladacOdchylen
 * flag.
 */
#include "_Skripty/_Engine/Engine/Hangar.h"

#include "_Skripty/Level/LevelSystem.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/rect_transform.h"

namespace hra {

void Hangar::Awake() {
    instance = this;
    if (panel) panel->SetActive(false);
    if (zarovani.panel) zarovani.panel->SetActive(false);
}

void Hangar::Start() { StartRoutine(OtevriPoStartu()); }

eng::Routine Hangar::OtevriPoStartu() {
    co_await eng::WaitUntil([] { return Engine::instance && Engine::instance->startHry; });
    if (animator) animator->SetTrigger("Otevri");
    if (zvuk) zvuk->Play();
}

void Hangar::SetOvladacOdchylen(bool stav) {
    ovladacOdchylen = stav;
    if (zarovani.stred) zarovani.stred->SetActive(stav);
}

// Without the marker nothing is tested, so a start waits its full 4 s.
void Hangar::TestZarovnani() {
    if (!zarovani.stredni) return;
    eng::Vector2 smer = OvladaniJoystick::instance ? OvladaniJoystick::instance->vysledekJoysticku : eng::Vector2{0, 0};
    float invert = Engine::instance ? Engine::instance->invertControl : 1;
    // Only the vertical axis follows the invert setting. A deflection of 0.1 puts the marker 17
    // units out, which counts as centred; 0.2 gives 34, beyond the limit of 30.
    eng::Vector2 poloha{smer.x * kRozsah, smer.y * kRozsah * invert};
    zarovani.stredni->SetAnchoredPosition(poloha);
    SetOvladacOdchylen(glm::length(poloha) > kStred);
}

void Hangar::NastavMisi(const MiseNastaveni& m) {
    if (panel) panel->SetActive(true);
    if (mise.ukol && EngineMise::instance) mise.ukol->SetSprite(EngineMise::instance->grafika.Pro(m.typ));
    // Everything is hidden before anything is shown, so an object listed under several modes is
    // not switched off again by a later entry.
    for (SchopnostiNastaveni& s : schopnosti)
        for (const auto& o : s.zobraz)
            if (o) o->SetActive(false);
    // A mission without a machine of its own uses the current mode.
    Engine::Mode mod = m.litatko ? m.litatko->typ : Engine::mode;
    for (SchopnostiNastaveni& s : schopnosti) {
        if (s.mod != mod) continue;
        for (const auto& o : s.zobraz)
            if (o) o->SetActive(true);
        if (modIkonka && s.modIkonka) modIkonka->SetSprite(s.modIkonka);
        break;
    }
    int index = LevelSystem::instance ? LevelSystem::instance->SoucasnyLevelIndex() : 0;
    // The index counts from 0, so index 4 reads "#5"; without a level system the text is "#1".
    if (mise.level) mise.level->SetText("#" + std::to_string(index + 1));
}

void Hangar::Dohrano() {
    if (dohrano) dohrano->SetActive(true);
}

}  // namespace hra
