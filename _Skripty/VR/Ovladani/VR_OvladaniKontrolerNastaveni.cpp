/*
 * Runs the settings page where the player picks the VR steering scheme, the tilt offset and gaze
 * selection. Awake makes sure a stored scheme exists and is one the page offers on this headset,
 * then OnEnable copies the stored values into the controls. Player changes go the other way: they
 * are written to the preferences, and the live controller, steering or rig object is told to take
 * them over. The flag muzuProvadet keeps the two directions apart.
 */
#include "_Skripty/VR/Ovladani/VR_OvladaniKontrolerNastaveni.h"

#include <cmath>

#include "_Skripty/VR/Ovladani/VR_Ovladani.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// A separate mark that a default was once written, so later starts leave the player's choice
// alone.
std::string NastavenoKey() { return VR_System::ulozeneOvladaniKey + "_Nastaveno"; }

void Zobraz(eng::Toggle* ui, bool zobraz) {
    if (ui) ui->gameObject().SetActive(zobraz);
}

}  // namespace

const char* OvladaniNazev(VR_Kontroler::VRKontrolerOvladani ovladani) {
    switch (ovladani) {
        case VR_Kontroler::VRKontrolerOvladani::Deaktivace: return "Deaktivace";
        case VR_Kontroler::VRKontrolerOvladani::Swipe: return "Swipe";
        case VR_Kontroler::VRKontrolerOvladani::NaklonVertikalni: return "NaklonVertikalni";
        case VR_Kontroler::VRKontrolerOvladani::Thumbstick: return "Thumbstick";
        case VR_Kontroler::VRKontrolerOvladani::Touch: return "Touch";
    }
    // Reached when the stored number matches no scheme, as Ulozene casts it without a check.
    return "Neznamy";
}

VR_OvladaniKontrolerNastaveni::Ovladani VR_OvladaniKontrolerNastaveni::Ulozene() {
    return Ovladani(eng::Prefs::GetInt(VR_System::ulozeneOvladaniKey));
}

// Writes the default the first time, or whenever vynutDefault is set, which overrides even a
// choice the player made.
void VR_OvladaniKontrolerNastaveni::NastavDefault(Ovladani typDefaultni, bool vynutDefault) {
    if (eng::Prefs::GetInt(NastavenoKey()) == 1 && !vynutDefault) return;
    eng::Prefs::SetInt(VR_System::ulozeneOvladaniKey, int(typDefaultni));
    eng::Prefs::SetInt(NastavenoKey(), 1);
    eng::Logf(" VR Ovladani Kontroler [Nastavuji defaultni]: {}", OvladaniNazev(Ulozene()));
    if (vynutDefault) eng::Log("<color=white>VR Ovladani Kontroler: Znova nastavuji default</color>");
}

// A scheme without a toggle could not be seen or changed on the page, so if it is the stored one
// the default replaces it. With a toggle present the stored choice is kept.
void VR_OvladaniKontrolerNastaveni::ZobrazNeboVynut(eng::Toggle* ui, bool zobraz, Ovladani ovladani, Ovladani d) {
    if (ui) Zobraz(ui, zobraz);
    else if (Ulozene() == ovladani) NastavDefault(d, true);
}

void VR_OvladaniKontrolerNastaveni::Awake() {
    if (!VR_System::instance) return;
    const bool sestDof = VR_System::MamQuestLike();
    const Ovladani d = sestDof ? defaultniRift : defaultni;
    // Comes before the checks below, because they compare against the stored scheme and need one
    // to be there.
    NastavDefault(d, false);
    if (sestDof) {
        Zobraz(swipe.get(), false);
        Zobraz(touch.get(), false);
        ZobrazNeboVynut(thumbstick.get(), true, Ovladani::Thumbstick, d);
        Zobraz(vyberPohledem.get(), false);
    } else {
        ZobrazNeboVynut(swipe.get(), true, Ovladani::Swipe, d);
        ZobrazNeboVynut(touch.get(), true, Ovladani::Touch, d);
        Zobraz(thumbstick.get(), false);
        Zobraz(vyberPohledem.get(), true);
    }
    // These two schemes do not depend on the headset kind, so their toggles are not shown or
    // hidden here and just the missing toggle is handled.
    if (!naklonVertikalni && Ulozene() == Ovladani::NaklonVertikalni) NastavDefault(d, true);
    if (!deaktivace && Ulozene() == Ovladani::Deaktivace) NastavDefault(d, true);
}

void VR_OvladaniKontrolerNastaveni::OnEnable() {
    // Setting a toggle from code may fire its change handler. While the flag is false those
    // handlers return early, so filling the page cannot overwrite the stored choice.
    muzuProvadet = false;
    NastavToggle(deaktivace.get(), Ovladani::Deaktivace);
    NastavToggle(swipe.get(), Ovladani::Swipe);
    NastavToggle(naklonVertikalni.get(), Ovladani::NaklonVertikalni);
    NastavToggle(thumbstick.get(), Ovladani::Thumbstick);
    NastavToggle(touch.get(), Ovladani::Touch);
    if (vyberPohledem) vyberPohledem->SetIsOn(eng::Prefs::GetInt(VR_System::vyberPohledemKey) == 1);
    NastavOffsetText();
    muzuProvadet = true;
    Zobrazeni(Ulozene());
}

void VR_OvladaniKontrolerNastaveni::NastavToggle(eng::Toggle* ui, Ovladani ovladani) {
    if (ui) ui->SetIsOn(Ulozene() == ovladani);
}

void VR_OvladaniKontrolerNastaveni::ZmenaOvladani(Ovladani ovladani) {
    if (!muzuProvadet) return;
    eng::Prefs::SetInt(VR_System::ulozeneOvladaniKey, int(ovladani));
    // The preference has to be written first, since the controller reloads the scheme from there.
    if (VR_Kontroler::instance) VR_Kontroler::instance->NactiUlozeneOvladani();
    Zobrazeni(ovladani);
}

// The argument is a step, not a new value: with 5 stored, -2 leaves 3. The helper transform is
// turned last, so the player feels the change at once.
void VR_OvladaniKontrolerNastaveni::ProvedNaklonVertikalniOffset(int offset) {
    VR_System::naklonVertikalniOffset += offset;
    eng::Prefs::SetInt(VR_System::naklonVertikalniOffsetKey, VR_System::naklonVertikalniOffset);
    NastavOffsetText();
    if (VR_Ovladani::instance) VR_Ovladani::instance->OffsetRotace();
}

void VR_OvladaniKontrolerNastaveni::ProvedVyberPohledem() {
    if (!muzuProvadet || !vyberPohledem) return;
    eng::Prefs::SetInt(VR_System::vyberPohledemKey, vyberPohledem->isOn() ? 1 : 0);
    if (VR_Kamera::instance) VR_Kamera::instance->NactiUlozenyVyberPohledem();
}

void VR_OvladaniKontrolerNastaveni::Zobrazeni(Ovladani ovladani) {
    // Hides first and shows second, in two passes. An object listed under several schemes would
    // otherwise end up hidden when a later entry of another scheme turned it off again.
    for (const auto& z : zobrazeni)
        if (z.ovladani != ovladani)
            for (const auto& o : z.zobraz)
                if (o) o->SetActive(false);
    for (const auto& z : zobrazeni)
        if (z.ovladani == ovladani)
            for (const auto& o : z.zobraz)
                if (o) o->SetActive(true);
}

void VR_OvladaniKontrolerNastaveni::NastavOffsetText() {
    if (!naklonVertikalniOffset || !VR_System::instance || !VR_Ovladani::instance) return;
    // Shows the sum that the tilt really uses, with the scene's part cut toward zero: -30.7 and a
    // stored 5 read as -25.
    const float zaklad = VR_Ovladani::instance->kontroler.naklonVertikalni.offset.y;
    naklonVertikalniOffset->SetText(std::to_string(VR_System::naklonVertikalniOffset + int(std::trunc(zaklad))));
}

}  // namespace hra
