// The closed tunnels: floor, walls and ceiling of cubes, some with openings, pillars, a speed
// gate or a narrowing, with destructible and breakable blocks among the plain ones.
#include "scenes/corridor/sablony.h"

namespace scenes::koridor {
namespace {

using Skupina = hra::Blok::BlokyTypy;

struct Tunel {
    Skupina podlahaAStrop;
    Skupina steny;
};

// Every row closed unless `otevreno` says which parts of a row stay open.
Tunel ZakladTunelu(SegmentStavitel& st, const Bloky& b, eng::Vector2 hloubkaSten,
                   SegmentStavitel::Prurez (*otevreno)(int rada) = nullptr) {
    Tunel t{st.Skupina("Podlaha a strop", b, {1, 1.5f}), st.Skupina("Steny", b, hloubkaSten)};
    for (int r = 0; r < st.pocetRad(); ++r) st.Tunel(t.podlahaAStrop, t.steny, r, otevreno ? otevreno(r) : SegmentStavitel::Prurez{});
    Specialy(t.podlahaAStrop, b.znicitelna, {0, 2}, {1, 1.3f});
    Specialy(t.steny, b.rozbitelna, {0, 1}, {1, 1.4f});
    return t;
}

void Pridej(SegmentStavitel& st, Tunel t) {
    st.Pridej(std::move(t.podlahaAStrop));
    st.Pridej(std::move(t.steny));
}

hra::Blok* Plny(eng::Transform& koren, const Bloky& b) {
    SegmentStavitel st(koren, "Tunel");
    Pridej(st, ZakladTunelu(st, b, {1, 1.6f}));
    return st.blok();
}

// Windows in the walls and a skylight: the outside shows through.
hra::Blok* Okna(eng::Transform& koren, const Bloky& b) {
    SegmentStavitel st(koren, "Tunel Okna");
    Pridej(st, ZakladTunelu(st, b, {1, 1.3f}, [](int rada) {
        SegmentStavitel::Prurez p;
        p.steny = rada % 3 != 1;
        p.strop = rada != 5 && rada != 6;
        return p;
    }));
    return st.blok();
}

// Pillars rise from the floor and hang from the ceiling in turn, never in the same row.
hra::Blok* Sloupy(eng::Transform& koren, const Bloky& b) {
    SegmentStavitel st(koren, "Tunel Sloupy");
    Pridej(st, ZakladTunelu(st, b, {1, 1.4f}));
    Skupina sloupy = st.Skupina("Prekazky", b, {1.4f, 2.2f});
    st.Slot(sloupy, {-5, -5, st.Rada(1)}, eng::kUp);
    st.Slot(sloupy, {5, 5, st.Rada(3)}, eng::kDown);
    st.Slot(sloupy, {5, -5, st.Rada(5)}, eng::kUp);
    st.Slot(sloupy, {-5, 5, st.Rada(7)}, eng::kDown);
    Specialy(sloupy, b.znicitelna, {0, 1}, {1.4f, 2.2f});
    st.Pridej(std::move(sloupy));
    return st.blok();
}

hra::Blok* Brana(eng::Transform& koren, const Bloky& b) {
    SegmentStavitel st(koren, "Tunel Brana");
    Pridej(st, ZakladTunelu(st, b, {1, 1.3f}));
    Skupina brana = st.Skupina("Brana", b, {1, 1});
    brana.normalni.blok.clear();
    st.Slot(brana, {0, 0, st.Rada(4)}, eng::kForward);
    Specialy(brana, b.brana, {1, 1}, {1, 1}, true);
        st.Pridej(std::move(brana));
    return st.blok();
}

// Deep wall blocks squeeze the way; the red ones can be shot open.
hra::Blok* Zuzeni(eng::Transform& koren, const Bloky& b) {
    SegmentStavitel st(koren, "Tunel Zuzeni");
    Tunel t = ZakladTunelu(st, b, {1.6f, 2.4f});
    Specialy(t.steny, b.znicitelna, {1, 3}, {1.6f, 2.4f});
    Pridej(st, std::move(t));
    return st.blok();
}

}  // namespace

void VyrobTunely(eng::Transform& koren, const Bloky& b, Segmenty& s) {
    s.tunel = Plny(koren, b);
    s.tunelOkna = Okna(koren, b);
    s.tunelSloupy = Sloupy(koren, b);
    s.tunelBrana = Brana(koren, b);
    s.tunelZuzeni = Zuzeni(koren, b);
}

}  // namespace scenes::koridor
