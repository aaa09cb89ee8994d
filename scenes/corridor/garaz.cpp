// The garage hall the machines wait in: the first segment, behind the start, closed at its back.
#include "scenes/corridor/sablony.h"

namespace scenes::koridor {

void VyrobGaraz(eng::Transform& koren, const Bloky& b, Segmenty& s) {
    SegmentStavitel st(koren, "Garaz");
    hra::Blok::BlokyTypy obal = st.Skupina("Podlaha a strop", b, {1, 1});
    hra::Blok::BlokyTypy steny = st.Skupina("Steny", b, {1, 1.2f});
    for (int r = 0; r < st.pocetRad(); ++r) st.Tunel(obal, steny, r, {});
    float zadni = -st.blok()->delka - kKostka / 2;
    for (float x : kSloupce)
        for (float y : kVrstvyStens) st.Slot(steny, {x, y, zadni}, eng::kForward);
    st.Pridej(std::move(obal));
    st.Pridej(std::move(steny));
    s.garaz = st.blok();
}

}  // namespace scenes::koridor
