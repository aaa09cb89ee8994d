// The cannon's tunnel: a cannon hangs from a beam under a gap in the ceiling and fires at the
// machine as it comes.
#include "_Skripty/Zvuk/Zvuk.h"
#include "_Skripty/_Engine/Delo/Delo.h"
#include "engine/audio/clip.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "scenes/corridor/sablony.h"

namespace scenes::koridor {
namespace {

using eng::Color;
using Skupina = hra::Blok::BlokyTypy;

// The row the cannon hangs in; the ceiling gap is derived from it, so moving the cannon moves the
// gap too.
constexpr int kRadaDela = 4;
constexpr float kVyskaDrzaku = 6.6f;
constexpr Color kKov{0.25f, 0.27f, 0.3f, 1};
constexpr Color kCervena{0.8f, 0.15f, 0.1f, 1};

// The colours come with the builder's shapes, so the renderer is given no material. No collider is
// added here; that is left to the caller.
void Teleso(eng::GameObject& go, const eng::MeshBuilder& b, const char* jmeno) {
    go.AddComponent<eng::MeshFilter>(b.Build(jmeno));
    go.AddComponent<eng::MeshRenderer>();
}

// The recoil shifts the barrel back and brings it forward again, a quarter second in all.
eng::AnimationCurve Zpetny() {
    // The flat tangents make -0.08 and 0.05 the true extremes: back by a fifth of the curve,
    // slightly past rest at 0.6, and at rest again at 1.
    return eng::AnimationCurve({{0, 0, 0, 0}, {0.2f, -0.08f, 0, 0}, {0.6f, 0.05f, 0, 0}, {1, 0, 0, 0}});
}

void Delo(SegmentStavitel& st) {
    eng::GameObject* drzak = st.Dil("Delo Drzak", {0, kVyskaDrzaku, st.Rada(kRadaDela)});
    eng::MeshBuilder nosnik;
    nosnik.AddBox({0, 0.3f, 0}, {2 * kStenaX, 0.6f, 1.2f}, kKov).AddCylinder({0, -0.3f, 0}, 0.8f, 0.9f, 8, kCervena);
    Teleso(*drzak, nosnik, "Delo Drzak");
    drzak->AddComponent<eng::BoxCollider>()->SetSize({2 * kStenaX, 0.6f, 1.2f});

    // The barrel is an object of its own under the beam, so the recoil can shift it while the beam
    // stays still.
    eng::GameObject* hlaven = eng::GameObject::Create("Delo", &drzak->transform());
    hlaven->transform().SetLocalPosition({0, -1.1f, 0});
    eng::MeshBuilder b;
    b.AddSphere({0, 0, 0}, 0.55f, 4, kKov).AddCylinder({0, 0, 1}, 0.22f, 2, 6, kKov, eng::Euler(90, 0, 0));
    Teleso(*hlaven, b, "Delo");
    eng::GameObject* usti = eng::GameObject::Create("Strela Pozice", &hlaven->transform());
    // The barrel's cylinder is turned to lie along z and ends at 2, so shots start 0.6 in front of
    // it.
    usti->transform().SetLocalPosition({0, 0, 2.6f});
    auto* zdroj = hlaven->AddComponent<eng::AudioSource>();
    zdroj->SetPlayOnAwake(false);
    auto* zvuk = hlaven->AddComponent<hra::Zvuk>();
    zvuk->zvuk = {eng::Clips::Load("vystrel")};
    zvuk->hlasitostOneShot = {0.7f, 0.9f};
    zvuk->audioSource = zdroj;
    auto* delo = hlaven->AddComponent<hra::Delo>();
    delo->strelaPozice = &usti->transform();
    delo->zvukDelo = zvuk;
    delo->krivkaPosunu = Zpetny();
}

hra::Blok* TunelDelo(eng::Transform& koren, const Bloky& b) {
    SegmentStavitel st(koren, "Tunel Delo");
    Skupina podlahaAStrop = st.Skupina("Podlaha a strop", b, {1, 1.3f});
    Skupina steny = st.Skupina("Steny", b, {1, 1.3f});
    for (int r = 0; r < st.pocetRad(); ++r) {
        SegmentStavitel::Prurez p;
        // The ceiling is left out one row either side of the cannon as well: with row 4, rows 3, 4
        // and 5 are open.
        p.strop = r < kRadaDela - 1 || r > kRadaDela + 1;
        st.Tunel(podlahaAStrop, steny, r, p);
    }
    // This has to come before Pridej, since the group is moved away there and can't be used
    // afterwards.
    Specialy(podlahaAStrop, b.znicitelna, {0, 2}, {1, 1.3f});
    st.Pridej(std::move(podlahaAStrop));
    st.Pridej(std::move(steny));
    Delo(st);
    return st.blok();
}

}  // namespace

void VyrobDela(eng::Transform& koren, const Bloky& b, Segmenty& s) { s.tunelDelo = TunelDelo(koren, b); }

}  // namespace scenes::koridor
