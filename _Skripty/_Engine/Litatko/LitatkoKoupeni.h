#pragma once
// Whether a machine is unlocked. On the stand-alone headsets (and where adverts are on) the
// state lives in the protected store under the machine's object name; a machine unlocked in
// the scene stays unlocked. Everywhere else every machine is unlocked.
#include <string>

#include "engine/core/world.h"

namespace hra {

class LitatkoKoupeni : public eng::Component {
public:
    bool ziskano = false;
    bool ziskanoDefault = false;
    eng::Ref<eng::GameObject> zamek;
    std::string klicLitatka;

    void NastavTlacitkoZiskani();
    void ZiskejLitatko();
    void UzamkniLitatko();

    void Awake() override;

private:
    void ZobrazZamek();
};

}  // namespace hra
