// The blocks segments fill their slots with: the plain cube in a random shade, the block that
// shots break into pieces, the breakable one with lives and the speed gate.
#include "_Skripty/Kvalita/KvalitaObjekt.h"
#include "_Skripty/_Engine/Blok/BlokNastaveniBarvy.h"
#include "_Skripty/_Engine/Blok/BlokZnicitelny.h"
#include "_Skripty/_Engine/Blok/BlokZrychleni.h"
#include "_Skripty/_Engine/Blok/Rozbitelne.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes.h"
#include "scenes/corridor/sablony.h"

namespace scenes::koridor {
namespace {

// Each call makes a separate material, but the blocks then share it by pointer, so changing its
// colour later shows on every block that uses it. Without a glow the emission is set to black
// explicitly.
eng::MaterialPtr NovyMaterial(eng::ShaderKind shader, eng::Color barva, eng::Color zar = eng::Color::black()) {
    auto m = std::make_shared<eng::Material>(shader, barva);
    m->SetColor(eng::ShaderProperty::kEmissionColor, zar);
    return m;
}

// Needs b.kostkaMesh to be set already. The collider has the mesh's size in local units, so
// scaling the object keeps the two matched. The renderer is returned for callers that hand it to a
// component.
eng::MeshRenderer* Teleso(eng::GameObject& go, const Bloky& b, eng::MaterialPtr material) {
    go.AddComponent<eng::MeshFilter>(b.kostkaMesh);
    auto* r = go.AddComponent<eng::MeshRenderer>(std::move(material));
    go.AddComponent<eng::BoxCollider>()->SetSize(eng::Vector3(kKostka));
    return r;
}

// The renderer starts with the plain look, and the same renderer goes to the component that
// recolours it. Under an even draw the seven entries give the plain look 3 in 7, the glowing one 2
// in 7, and grey and dark 1 in 7 each.
eng::GameObject* Kostka(eng::Transform& koren, const Bloky& b, const Materialy& m) {
    eng::GameObject* kostka = eng::GameObject::Create("Kostka", &koren);
    auto* barva = kostka->AddComponent<hra::BlokNastaveniBarvy>();
    barva->render = Teleso(*kostka, b, m.prostredi);
    // Repeated entries weigh the draw toward the look's own colour.
    barva->material = {m.prostredi, m.prostredi, m.prostredi, m.prostrediSvit, m.prostrediSvit, m.seda, m.tmava};
    return kostka;
}

// Eight pieces of the broken block. It is placed under the segments' parent with the block's
// local scale, so the pieces carry the size unit that the block had from its segment.
eng::GameObject* RozbitaKostka(eng::Transform& koren, const Bloky& b) {
    eng::GameObject* rozbita = eng::GameObject::Create("Rozbita Kostka", &koren);
    eng::Transform& kusy = eng::GameObject::Create("Kusy", &rozbita->transform())->transform();
    kusy.SetLocalScale(eng::Vector3(hra::Engine::nasobicVelikost));
    // A piece is half the block's edge, so centres a quarter edge from the middle make the eight
    // fill the cube with no gap or overlap. For an edge of 4 the centres lie at -1 and 1, and each
    // piece is 2 wide.
    const float ctvrt = kKostka / 4;
    for (float x : {-ctvrt, ctvrt})
        for (float y : {-ctvrt, ctvrt})
            for (float z : {-ctvrt, ctvrt}) {
                eng::GameObject* kus = eng::GameObject::Create("Kus", &kusy);
                kus->transform().SetLocalPosition({x, y, z});
                kus->transform().SetLocalScale(eng::Vector3(0.5f));
                // The pieces get no material here, only the mesh and collider.
                Teleso(*kus, b, nullptr);
                // Each piece has its own body, so they fly apart independently; the eight together
                // weigh 240.
                auto* rb = kus->AddComponent<eng::Rigidbody>();
                rb->SetMass(30);
                rb->SetDrag(0.5f);
            }
    return rozbita;
}

eng::GameObject* ZnicitelnaKostka(eng::Transform& koren, const Bloky& b, const Materialy& m) {
    eng::GameObject* kostka = eng::GameObject::Create("Znicitelna Kostka", &koren);
    auto* znicitelny = kostka->AddComponent<hra::BlokZnicitelny>();
    znicitelny->mesh = Teleso(*kostka, b, m.znicitelny);
    // Below step 2 the cheaper unlit material.
    auto* kvalita = kostka->AddComponent<hra::KvalitaMaterial>();
    // This is the same renderer the destructible component holds, so the quality switch and the
    // block act on one object.
    kvalita->meshRenderer = znicitelny->mesh.get();
    kvalita->stupenGrafiky = 2;
    kvalita->novyMaterial = m.znicitelnyLevny;
    // The broken version is a sibling under the root, not a child, so it doesn't depend on the
    // block's own object staying active.
    znicitelny->novyObjekt = RozbitaKostka(koren, b);
    znicitelny->bonusBodyPozice = &kostka->transform();
    auto* rb = kostka->AddComponent<eng::Rigidbody>();
    // A kinematic body isn't pushed by collisions, so the block stays where its slot puts it.
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    return kostka;
}

eng::GameObject* RozbitelnaKostka(eng::Transform& koren, const Bloky& b, const Materialy& m) {
    eng::GameObject* kostka = eng::GameObject::Create("Rozbitelna Kostka", &koren);
    Teleso(*kostka, b, m.rozbitelny);
    auto* rozbitelne = kostka->AddComponent<hra::Rozbitelne>();
    rozbitelne->zivoty = 3;
    // Two explosion points, a quarter edge before and behind the centre. As children they move,
    // turn and scale with the block.
    for (float z : {-kKostka / 4, kKostka / 4}) {
        eng::GameObject* vybuch = eng::GameObject::Create("Vybuch", &kostka->transform());
        vybuch->transform().SetLocalPosition({0, 0, z});
        rozbitelne->poziceVybuchu.emplace_back(&vybuch->transform());
    }
    return kostka;
}

// A square frame across the corridor with a trigger inside; its z axis looks along the flight.
eng::GameObject* Brana(eng::Transform& koren, const Bloky& b, const Materialy& m) {
    // The opening is 7 wide and the beams 1 thick, which gives okraj = 4 and delka = 9. The top
    // beam fills y from 3.5 to 4.5 across the full width, and the side beams fill only y from -3.5
    // to 3.5 between, so the corners are closed without overlapping.
    constexpr float kVnitrek = 7, kTram = 1;
    eng::GameObject* brana = eng::GameObject::Create("Brana Zrychleni", &koren);
    // The machine flies through the trigger unharmed; only the frame is deadly.
    brana->SetTag("Zrychleni");
    auto* spoust = brana->AddComponent<eng::BoxCollider>();
    spoust->SetIsTrigger(true);
    // The trigger fills the opening and is 2 deep against the frame's 1, so it reaches half a unit
    // out on both sides.
    spoust->SetSize({kVnitrek, kVnitrek, 2});
    brana->AddComponent<hra::BlokZrychleni>();
    const float okraj = (kVnitrek + kTram) / 2, delka = kVnitrek + 2 * kTram;
    struct Tram {
        eng::Vector3 kde, velikost;
    };
    for (Tram t : {Tram{{0, okraj, 0}, {delka, kTram, kTram}}, Tram{{0, -okraj, 0}, {delka, kTram, kTram}},
                   Tram{{okraj, 0, 0}, {kTram, kVnitrek, kTram}}, Tram{{-okraj, 0, 0}, {kTram, kVnitrek, kTram}}}) {
        eng::GameObject* tram = eng::GameObject::Create("Tram", &brana->transform());
        tram->transform().SetLocalPosition(t.kde);
        // The shared mesh already has an edge of kKostka, so dividing by it turns the wanted size
        // into a scale. The collider scales along with it.
        tram->transform().SetLocalScale(t.velikost / kKostka);
        Teleso(*tram, b, m.brana);
    }
    return brana;
}

}  // namespace

// The set is made once and passed to all the block builders. The plain and glowing looks share one
// blue and differ only in emission.
Materialy VyrobMaterialy() {
    using eng::ShaderKind;
    Materialy m;
    eng::Color modra{0.35f, 0.6f, 0.95f, 1};
    m.prostredi = NovyMaterial(ShaderKind::Lit, modra);
    m.prostrediSvit = NovyMaterial(ShaderKind::Lit, modra, {0.14f, 0.14f, 0.14f, 1});
    m.seda = NovyMaterial(ShaderKind::Lit, {0.62f, 0.64f, 0.68f, 1});
    m.tmava = NovyMaterial(ShaderKind::Lit, {0.2f, 0.22f, 0.27f, 1});
    m.znicitelny = NovyMaterial(ShaderKind::Lit, {0.95f, 0.25f, 0.2f, 1}, {0.35f, 0.05f, 0.03f, 1});
    m.znicitelnyLevny = NovyMaterial(ShaderKind::Unlit, {0.85f, 0.22f, 0.18f, 1});
    m.rozbitelny = NovyMaterial(ShaderKind::Lit, {1, 0.6f, 0.1f, 1}, {0.2f, 0.1f, 0, 1});
    m.brana = NovyMaterial(ShaderKind::Unlit, {0.2f, 1, 0.9f, 1});
    return m;
}

Bloky VyrobBloky(eng::Transform& koren, const Materialy& m) {
    Bloky b;
    // The mesh comes first, because every builder below reads it from b through Teleso.
    b.kostkaMesh = eng::Meshes::Box(eng::Vector3(kKostka));
    b.kostka = Kostka(koren, b, m);
    b.znicitelna = ZnicitelnaKostka(koren, b, m);
    b.rozbitelna = RozbitelnaKostka(koren, b, m);
    b.brana = Brana(koren, b, m);
    return b;
}

}  // namespace scenes::koridor
