#include "_Skripty/Frameworks/Hudba/HudbaSpoustec.h"

namespace hra {

void HudbaSpoustec::Proved(const std::string& kolekceOverride, float hlasitostNasobicOverride) {
    spustenaKolekce_ = kolekceOverride.empty() ? kolekce : kolekceOverride;
    if (hlasitostNasobicOverride > 0) {
        predchoziHlasitostOverride = hlasitostNasobicOverride;
        spustenyNasobic_ = hlasitostNasobicOverride;
    } else if (predchoziHlasitostNasobicOverride && predchoziHlasitostOverride > 0) {
        spustenyNasobic_ = predchoziHlasitostOverride;
    } else {
        spustenyNasobic_ = hlasitostNasobic;
    }
}

}  // namespace hra
