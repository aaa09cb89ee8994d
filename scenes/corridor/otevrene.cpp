// The open stretches: a floor with a hole, a narrow bridge between pillars, a forest of pillars
// and a canyon without a ceiling.
#include "scenes/corridor/sablony.h"

namespace scenes::koridor {
namespace {

using Skupina = hra::Blok::BlokyTypy;

void Podlaha(SegmentStavitel& st, Skupina& s, int rada, std::initializer_list<float> sloupce) {
    for (float x : sloupce) st.Slot(s, {x, kPodlahaY, st.Rada(rada)}, eng::kUp);
}

// Two rows of the floor are missing.
hra::Blok* PodlahaSDirou(eng::Transform& koren, const Bloky& b) {
    SegmentStavitel st(koren, "Podlaha");
    Skupina podlaha = st.Skupina("Podlaha", b, {1, 1.8f});
    for (int r = 0; r < st.pocetRad(); ++r)
        if (r != 3 && r != 4) Podlaha(st, podlaha, r, {-5, 0, 5});
    Specialy(podlaha, b.znicitelna, {0, 1}, {1, 1.4f});
    st.Pridej(std::move(podlaha));
    return st.blok();
}

hra::Blok* Most(eng::Transform& koren, const Bloky& b) {
    SegmentStavitel st(koren, "Most");
    Skupina most = st.Skupina("Most", b, {1, 1.2f});
    for (int r = 0; r < st.pocetRad(); ++r) Podlaha(st, most, r, {0});
    st.Pridej(std::move(most));
    Skupina sloupy = st.Skupina("Sloupy", b, {2, 3});
    for (int r : {1, 5})
        for (float x : {-kStenaX, kStenaX}) st.Slot(sloupy, {x, -2.5f, st.Rada(r)}, eng::kUp);
    Specialy(sloupy, b.rozbitelna, {0, 1}, {2, 3});
    st.Pridej(std::move(sloupy));
    return st.blok();
}

// Pillars standing in a staggered grid; the way through winds between them.
hra::Blok* Les(eng::Transform& koren, const Bloky& b) {
    SegmentStavitel st(koren, "Les");
    Skupina podlaha = st.Skupina("Podlaha", b, {1, 1.2f});
    Skupina sloupy = st.Skupina("Sloupy", b, {2.4f, 3.6f});
    for (int r = 0; r < st.pocetRad(); ++r) {
        Podlaha(st, podlaha, r, {-5, 5});
        if (r % 2 == 0) continue;
        float x = r % 4 == 1 ? -7.5f : 7.5f;
        st.Slot(sloupy, {x, -5, st.Rada(r)}, eng::kUp);
        st.Slot(sloupy, {x * -0.33f, -5, st.Rada(r)}, eng::kUp);
    }
    Specialy(sloupy, b.znicitelna, {0, 2}, {2.4f, 3.6f});
    st.Pridej(std::move(podlaha));
    st.Pridej(std::move(sloupy));
    return st.blok();
}

// High walls and a floor under the open sky, sometimes with a speed gate.
hra::Blok* Kanon(eng::Transform& koren, const Bloky& b) {
    SegmentStavitel st(koren, "Kanon");
    Skupina podlaha = st.Skupina("Podlaha", b, {1, 1.4f});
    Skupina steny = st.Skupina("Steny", b, {1, 1.8f});
    for (int r = 0; r < st.pocetRad(); ++r) {
        Podlaha(st, podlaha, r, {-5, 0, 5});
        for (float y : {-2.5f, 2.5f, 7.5f}) {
            st.Slot(steny, {-kStenaX, y, st.Rada(r)}, eng::kRight);
            st.Slot(steny, {kStenaX, y, st.Rada(r)}, eng::kLeft);
        }
    }
    Specialy(steny, b.rozbitelna, {0, 2}, {1, 1.8f});
    Skupina brana = st.Skupina("Brana", b, {1, 1});
    brana.normalni.blok.clear();
    st.Slot(brana, {0, 0, st.Rada(4)}, eng::kForward);
    Specialy(brana, b.brana, {0, 1}, {1, 1}, true);
        st.Pridej(std::move(podlaha));
    st.Pridej(std::move(steny));
    st.Pridej(std::move(brana));
    return st.blok();
}

}  // namespace

void VyrobOtevrene(eng::Transform& koren, const Bloky& b, Segmenty& s) {
    s.podlaha = PodlahaSDirou(koren, b);
    s.most = Most(koren, b);
    s.les = Les(koren, b);
    s.kanon = Kanon(koren, b);
}

}  // namespace scenes::koridor
