#pragma once
// The scene trigger of the music: starts a named collection (or a random one) with a volume
// factor, or stops the music at once or with a fade-out in scaled time.
#include <string>

#include "engine/core/world.h"

namespace hra {

class HudbaSpoustec : public eng::Component {
public:
    bool zastavHudbu = false;
    // Volume per scaled second; 0 or less stops at once.
    float zastavovaniRychlost = 0;
    // Empty: a random collection.
    std::string kolekce;
    bool nactiPosledniKolekci = false;
    bool autoStart = true;
    bool predchoziHlasitostNasobicOverride = false;
    bool opetovneSpusteni = false;
    float hlasitostNasobic = 1;

    // The factor last given explicitly to any trigger; -1 = none.
    static inline float predchoziHlasitostOverride = -1;

    void Proved() { Proved("", -1); }
    void Proved(const std::string& kolekceOverride) { Proved(kolekceOverride, -1); }
    void Proved(const std::string& kolekceOverride, float hlasitostNasobicOverride);

    void Start() override;

private:
    float Nasobic(float hlasitostNasobicOverride) const;
    eng::Routine Zastavuj();

    eng::RoutineHandle zastavovani_;
};

}  // namespace hra
