/*
 * Carries the stored volume to the engine's listener and handles muting and shortcut keys. The
 * preference is the source: changes go there first, and NastavHlasitost reads it back.
 */
#include "_Skripty/Zvuk/AudioListenerNastaveni.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/store/prefs.h"

namespace hra {

eng::Slider* AudioListenerNastaveni::Slider() const {
    return GUISliderNastaveni ? GUISliderNastaveni->komponenty.slider.get() : nullptr;
}

void AudioListenerNastaveni::NastavHlasitost() {
    // With nothing stored, the listener keeps its current volume.
    if (eng::Prefs::HasKey(klic_)) eng::AudioListener::SetVolume(eng::Prefs::GetFloat(klic_));
    if (mute.tlacitko && mute.unmuted && mute.muted)
        mute.tlacitko->SetSprite(eng::AudioListener::volume() > 0 ? mute.unmuted : mute.muted);
}

void AudioListenerNastaveni::Proved() {
    if (GUISliderNastaveni) GUISliderNastaveni->Proved();
    NastavHlasitost();
}

void AudioListenerNastaveni::ProvedMute() {
    float hlasitost = 0;
    // Muting at 0.7 keeps 0.7 under the second key and stores 0; the next call finds the listener
    // silent and brings 0.7 back.
    if (eng::AudioListener::volume() > 0) {
        eng::Prefs::SetFloat(klicPredMute_, eng::Prefs::GetFloat(klic_));
    } else {
        hlasitost = eng::Prefs::GetFloat(klicPredMute_);
    }
    // Must precede Proved, which would otherwise apply the old volume again.
    eng::Prefs::SetFloat(klic_, hlasitost);
    if (eng::Slider* s = Slider()) s->SetValue(hlasitost);
    Proved();
}

void AudioListenerNastaveni::OnEnable() {
    // The flag is read only here, so switching it on later takes effect at the next enable.
    if (klavesoveZkratky.aktivni) klavesy_ = StartRoutine(Klavesy());
}

// The slider clamps the value and its change stores and applies it.
eng::Routine AudioListenerNastaveni::Klavesy() {
    while (true) {
        eng::Slider* s = Slider();
        if (s && eng::Input::GetKeyDown(klavesoveZkratky.zvysit)) s->SetValue(s->value() + klavesoveZkratky.zmena);
        if (s && eng::Input::GetKeyDown(klavesoveZkratky.snizit)) s->SetValue(s->value() - klavesoveZkratky.zmena);
        co_await eng::NextFrame();
    }
}

}  // namespace hra
