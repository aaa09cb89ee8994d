#pragma once
// The scene trigger that starts a named music collection with a volume factor. Least form:
// it settles which collection and factor it asks for; the player comes with the music manager.
#include <string>

#include "engine/core/world.h"

namespace hra {

class HudbaSpoustec : public eng::Component {
public:
    std::string kolekce;
    bool predchoziHlasitostNasobicOverride = false;
    float hlasitostNasobic = 1;

    // The factor last given explicitly to any trigger; -1 = none.
    static inline float predchoziHlasitostOverride = -1;

    void Proved() { Proved("", -1); }
    void Proved(const std::string& kolekceOverride) { Proved(kolekceOverride, -1); }
    void Proved(const std::string& kolekceOverride, float hlasitostNasobicOverride);

    const std::string& SpustenaKolekce() const { return spustenaKolekce_; }
    float SpustenyNasobic() const { return spustenyNasobic_; }

private:
    std::string spustenaKolekce_;
    float spustenyNasobic_ = 0;
};

}  // namespace hra
