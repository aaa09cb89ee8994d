/*
 * Decides whether a machine is unlocked and keeps its lock object in step, with each change
 * written to the store and read back through NastavTlacitkoZiskani.
 */
#include "_Skripty/_Engine/Litatko/LitatkoKoupeni.h"

#include "_Skripty/Reklama/ReklamaManager.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/store/protected_prefs.h"

namespace hra {

void LitatkoKoupeni::Awake() {
    // Saved before ziskano can change; UzamkniLitatko and the store check later rely on the
    // scene's own value.
    ziskanoDefault = ziskano;
    klicLitatka = gameObject().name();
    bool reklamyZapnute = ReklamaManager::instance && !ReklamaManager::instance->Deaktivace();
    // A missing advert manager counts as adverts off, so outside the stand-alone headsets the
    // machine is then unlocked without reading the store.
    if (VR_System::MamStandaloneVR() || (reklamyZapnute && !PlatformyManager::MamDesktop())) {
        NastavTlacitkoZiskani();
        return;
    }
    ziskano = true;
    ZobrazZamek();
}

void LitatkoKoupeni::NastavTlacitkoZiskani() {
    klicLitatka = gameObject().name();
    if (eng::ProtectedPrefs::GetInt(klicLitatka) == 1) ziskano = true;
    else if (!ziskanoDefault) ziskano = false;
    ZobrazZamek();
}

void LitatkoKoupeni::ZiskejLitatko() {
    eng::ProtectedPrefs::SetInt(gameObject().name(), 1);
    NastavTlacitkoZiskani();
}

void LitatkoKoupeni::UzamkniLitatko() {
    if (ziskanoDefault) return;
    eng::ProtectedPrefs::SetInt(gameObject().name(), 0);
    NastavTlacitkoZiskani();
}

void LitatkoKoupeni::ZobrazZamek() {
    if (zamek) zamek->SetActive(!ziskano);
}

}  // namespace hra
