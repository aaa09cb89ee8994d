/*
 * Populates the yard with its characters. One controller and one pair of meshes are built once and
 * shared; Clen assembles a member around them and hands back its NavMesh_Postava_V2. The functions
 * after it give that member a behaviour (a route, a random walk or a flight), and some add a
 * switch component that reacts to time, touch, sight or distance. Many settings are brace lists
 * filled by position, so reordering the fields of a settings struct can change their meaning
 * without a compile error. VyrobPosadku runs all the groups.
 */
#include "_Skripty/Nahodne/NahodnaBarva.h"
#include "_Skripty/Nahodne/NahodnaTransformace_V2.h"
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniNahodneChozeni.h"
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniTrasa.h"
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniUtek.h"
#include "_Skripty/NavMesh/OffMeshLink/NavMesh_OffMeshLink_V2.h"
#include "_Skripty/NavMesh/Postava/NavMesh_Postava_V2.h"
#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovaniCas.h"
#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovaniTrigger.h"
#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovaniViditelnost.h"
#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovaniVzdalenost.h"
#include "engine/anim/animator_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "scenes/postavy/postavy.h"

namespace scenes::dvur {
namespace {

using eng::Vector3;
using hra::NavMesh_ChovaniTrasa;
using hra::NavMesh_Postava_V2;
using Metoda = hra::NavMesh_OffMeshLink_V2::MetodaPresunu;
using TypDalsi = NavMesh_ChovaniTrasa::CilTypDalsi;

// ---- the crew's body and its animations ----

eng::AnimationBinding Krivka(eng::AnimatedProperty p, std::vector<eng::Keyframe> klice) {
    // The path must match the child object that Clen creates under the name "Telo". Animating that
    // child leaves the root's transform to the navigation agent.
    return {"Telo", p, eng::AnimationCurve(std::move(klice))};
}

eng::ClipPtr Klip(const char* jmeno, std::vector<eng::AnimationBinding> krivky, bool smycka) {
    auto c = std::make_shared<eng::AnimationClip>();
    c->name = jmeno;
    c->curves = std::move(krivky);
    c->loop = smycka;
    return c;
}

eng::AnimatorTransition Prechod(const char* kam, std::vector<eng::AnimatorCondition> podminky) {
    // Transitions made here start on their conditions. The return transitions in Ovladac are
    // written out by hand instead, with no conditions and true in the third field.
    return {kam, std::move(podminky), false, 1, 0};
}

// "Idle Walk" blends standing (a slow breath) into walking (a sway); "Smrt" falls over for good,
// "Attack" strikes one of two ways by "Attack Sort", "Skok" crouches and stretches.
eng::ControllerPtr Ovladac() {
    using P = eng::AnimatedProperty;
    using eng::ConditionMode;
    auto c = std::make_shared<eng::AnimatorController>();
    c->name = "Posadka";
    c->AddParameter("Idle Walk", eng::AnimatorParameterType::Float);
    c->AddParameter("Attack Sort", eng::AnimatorParameterType::Int);
    for (const char* t : {"Smrt", "Attack", "Skok"}) c->AddParameter(t, eng::AnimatorParameterType::Trigger);
    eng::ClipPtr stani = Klip("Stani", {Krivka(P::ScaleY, {{0, 1}, {1, 1.03f}, {2, 1}})}, true);
    // Each curve ends on the value it started with, so the loop has no jump. In 0.6 of time the
    // body sways from -5 to 5 and back, and PositionY rises twice, at 0.15 and 0.45, once for each
    // half of the sway.
    eng::ClipPtr chuze = Klip("Chuze", {Krivka(P::RotationZ, {{0, -5}, {0.3f, 5}, {0.6f, -5}}),
                                        Krivka(P::PositionY, {{0, 0}, {0.15f, 0.06f}, {0.3f, 0}, {0.45f, 0.06f}, {0.6f, 0}})},
                              true);
    // The state has no clip of its own; its motion comes from the blend tree, where "Idle Walk" at
    // 0 gives the standing clip, at 1 the walking clip and in between a mix.
    eng::AnimatorState& pohyb = c->AddState("Pohyb", nullptr);
    pohyb.blendTrees.push_back({"Idle Walk", {{stani, 0}, {chuze, 1}}});
    // Gets no transition of its own back to "Pohyb", unlike the attacks and the jump, and the clip
    // does not loop, so the body stays down at 88 degrees.
    c->AddState("Smrt", Klip("Smrt", {Krivka(P::RotationX, {{0, 0}, {0.6f, 88}}), Krivka(P::PositionY, {{0, 0}, {0.6f, 0.2f}})}, false));
    for (const char* jmeno : {"Utok 0", "Utok 1"}) {
        // Index 5 is the digit at the end of the name: "Utok 0" swings around X, "Utok 1" around
        // Y. A longer prefix would move the digit and send both to the Y branch.
        P osa = jmeno[5] == '0' ? P::RotationX : P::RotationY;
        c->AddState(jmeno, Klip(jmeno, {Krivka(osa, {{0, 0}, {0.2f, -30}, {0.5f, 0}})}, false)).transitions.push_back({"Pohyb", {}, true, 1, 0});
    }
    c->AddState("Skok", Klip("Skok", {Krivka(P::ScaleY, {{0, 1}, {0.15f, 0.7f}, {0.4f, 1.15f}, {0.6f, 1}})}, false))
        .transitions.push_back({"Pohyb", {}, true, 1, 0});
    // An attack needs both its trigger and a matching number: "Attack" with "Attack Sort" at 1
    // enters "Utok 1". A value other than 0 or 1 matches neither entry, so a third variant needs a
    // state and an entry here as well as a higher count where the variants are set.
    c->anyState = {Prechod("Smrt", {{ConditionMode::If, "Smrt", 0}}),
                   Prechod("Utok 0", {{ConditionMode::If, "Attack", 0}, {ConditionMode::Equals, "Attack Sort", 0}}),
                   Prechod("Utok 1", {{ConditionMode::If, "Attack", 0}, {ConditionMode::Equals, "Attack Sort", 1}}),
                   Prechod("Skok", {{ConditionMode::If, "Skok", 0}})};
    return c;
}

struct Telo {
    eng::MeshPtr trup, hlava;
    eng::ControllerPtr ovladac;
};

const Telo& Modely() {
    // Built on the first call and reused, so every member shares the same two meshes and one
    // controller; an edit to them at run time would show on the whole crew. The initialisers
    // follow the order of the fields in Telo.
    static const Telo t{eng::MeshBuilder()
                            .AddBox({0, 0.3f, 0}, {0.5f, 0.6f, 0.3f})
                            .AddBox({0, 0.95f, 0}, {0.6f, 0.75f, 0.36f})
                            .AddBox({0, 0.45f, 0.16f}, {0.3f, 0.15f, 0.1f})
                            .Build("Trup"),
                        eng::MeshBuilder().AddBox({0, 1.55f, 0}, {0.34f, 0.36f, 0.34f}).Build("Hlava"), Ovladac()};
    return t;
}

// A crew member: agent, animator, a body of random colour and size under "Telo".
NavMesh_Postava_V2* Clen(const char* jmeno, Vector3 kde) {
    eng::GameObject* go = eng::GameObject::Create(jmeno);
    go->SetTag("Posadka");
    go->transform().SetPosition(kde);
    auto* agent = go->AddComponent<eng::NavMeshAgent>();
    agent->speed = 2;
    agent->angularSpeed = 360;
    agent->acceleration = 6;
    // The visible parts hang under "Telo" rather than the root, because both the animation curves
    // and the random size act on this child. The agent on the root is left alone by them.
    eng::GameObject* telo = eng::GameObject::Create("Telo", &go->transform());
    eng::GameObject* trup = eng::GameObject::Create("Trup", &telo->transform());
    trup->AddComponent<eng::MeshFilter>(Modely().trup);
    // Created without a material, unlike the head, which gets a fixed colour below. This renderer
    // is handed to NahodnaBarva together with five colours to choose from.
    auto* barva = trup->AddComponent<eng::MeshRenderer>();
    eng::GameObject* hlava = eng::GameObject::Create("Hlava", &telo->transform());
    hlava->AddComponent<eng::MeshFilter>(Modely().hlava);
    hlava->AddComponent<eng::MeshRenderer>(std::make_shared<eng::Material>(eng::ShaderKind::Lit, eng::Color{0.95f, 0.78f, 0.62f, 1}));
    hra::NahodnaBarva::MaterialBarva odev;
    odev.barva = {{0.85f, 0.3f, 0.2f, 1}, {0.25f, 0.5f, 0.85f, 1}, {0.3f, 0.7f, 0.35f, 1}, {0.9f, 0.65f, 0.15f, 1}, {0.55f, 0.35f, 0.75f, 1}};
    odev.meshRenderer = {{0, barva}};
    go->AddComponent<hra::NahodnaBarva>()->materialBarva.push_back(std::move(odev));
    auto* velikost = telo->AddComponent<hra::NahodnaTransformace_V2>();
    velikost->autoProvadeni = hra::NahodnaTransformace_V2::AutoProvadeni::Awake;
    // The random size runs from 0.85 to 1.15, so the largest member is about a third bigger than
    // the smallest.
    velikost->velikost = {true, false, 0.85f, 1.15f};
    auto* animator = go->AddComponent<eng::Animator>();
    animator->SetController(Modely().ovladac);
    auto* p = go->AddComponent<NavMesh_Postava_V2>();
    // The character component works through the agent and animator given here. Preskoky later
    // reads both pointers back from it, so they must be set before a member is returned. The
    // behaviour is left for the caller to assign.
    p->agent.navMeshAgent = agent;
    p->animace.aktivni = true;
    p->animace.animator = animator;
    p->ukonceni.animator.aktivni = true;
    return p;
}

eng::Transform* Bod(const char* jmeno, Vector3 kde) {
    eng::GameObject* go = eng::GameObject::Create(jmeno);
    go->transform().SetPosition(kde);
    return &go->transform();
}

NavMesh_ChovaniTrasa* Trasa(const char* jmeno, std::initializer_list<Vector3> body, NavMesh_ChovaniTrasa::DalsiCilNastaveni dalsi,
                            int cykly) {
    eng::GameObject* go = eng::GameObject::Create(jmeno);
    auto* t = go->AddComponent<NavMesh_ChovaniTrasa>();
    // Drops whatever targets the component starts with, so the route holds just the given points.
    // An empty list is allowed: Strazny passes one and then adds its own target.
    t->cil.clear();
    int i = 0;
    for (Vector3 b : body) {
        NavMesh_ChovaniTrasa::CilNastaveni c;
        c.popis = "Cil " + std::to_string(i);
        c.pozice.pozice.emplace_back(Bod(c.popis.c_str(), b));
        // The point is placed first and attached afterwards, so that the route's targets are
        // grouped under one object. That object is never moved here.
        c.pozice.pozice.back()->SetParent(&go->transform());
        c.dalsi = dalsi;
        t->cil.push_back(std::move(c));
        ++i;
    }
    // A negative count switches the cycle setting off: 0 gives {true, 0}, while -1 gives {false,
    // -1}, which only the climber uses.
    t->cykly = {cykly >= 0, cykly};
    return t;
}

hra::NavMesh_OffMeshLink_V2* Preskoky(NavMesh_Postava_V2& p, Metoda metoda) {
    auto* l = p.gameObject().AddComponent<hra::NavMesh_OffMeshLink_V2>();
    l->komponenty.navMeshAgent = p.agent.navMeshAgent;
    l->typPrechodu = metoda;
    // "Skok" has to be the name of a trigger in Ovladac. The component is returned so that the
    // caller can set the numbers of the chosen method; a caller that ignores it keeps the
    // defaults.
    l->animace = {true, "Skok", p.animace.animator};
    return l;
}

// ---- who does what ----

void ChodciPoTrasach() {
    Clen("Obchuzka", {-16, 0, -12})->chovani.chovani =
        Trasa("Trasa Obchuzka", {{-16, 0, -12}, {-16, 0, 4}, {-6, 0, 12}, {6, 0, 12}, {4, 0, -12}}, {TypDalsi::Vzdalenost, {1, 1.5f}}, 0);
    auto* nosic = Clen("Nosic", {-8, 0, -10});
    // The next target is chosen by time here, with a range of 3 to 4, while Obchuzka goes on by
    // distance.
    nosic->chovani.chovani = Trasa("Trasa Nosic", {{-8, 0, -10}, {-2, 0, -13}, {-2, 0, -4}}, {TypDalsi::Cas, {3, 4}}, 0);
    // Hurries for a while now and then.
    auto* spech = nosic->gameObject().AddComponent<hra::NavMesh_ZmenaChovaniCas>();
    spech->komponenty.postava = nosic;
    spech->aktivni.rychlost.aktivni = true;
    // Both sides keep the current behaviour, so the switch touches the speed and never takes the
    // carrier off its route.
    spech->aktivni.chovani.nemenit = spech->neaktivni.chovani.nemenit = true;
    spech->nastaveni = {true, {true, {6, 8}}, {true, {12, 14}}};
}

void Tulak() {
    auto* w = eng::GameObject::Create("Chozeni Tulak")->AddComponent<hra::NavMesh_ChovaniNahodneChozeni>();
    w->hledani = {6, Bod("Stred Tulak", {-10, 0, 8})};
    w->dalsi = {hra::NavMesh_ChovaniNahodneChozeni::CilTypDalsi::Vzdalenost, {1, 2}, {0.5f, 1.5f}};
    Clen("Tulak", {-9, 0, 7})->chovani.chovani = w;
}

// Returns the flight behaviour because Vratny gives the same component to a second character.
// Changing its distances therefore changes how both of them run.
hra::NavMesh_ChovaniUtek* Zajic() {
    auto* u = eng::GameObject::Create("Utek")->AddComponent<hra::NavMesh_ChovaniUtek>();
    u->vzdalenost = {0.5f, 8, 2};
    Clen("Zajic", {-7, 0, -6})->chovani.chovani = u;
    return u;
}

// Wanders at its post; seeing or hearing the visitor it chases it, and where it lost it, searches.
void Strazny() {
    auto* hlidka = eng::GameObject::Create("Hlidka")->AddComponent<hra::NavMesh_ChovaniNahodneChozeni>();
    hlidka->hledani = {2, Bod("Stanoviste", {0, 0, 10})};
    hlidka->dalsi = {hra::NavMesh_ChovaniNahodneChozeni::CilTypDalsi::Cas, {3, 4}, {0, 0}};
    auto* s = Clen("Strazny", {0, 0, 10});
    s->chovani.chovani = hlidka;
    // Starts with no points, since the chase has no fixed place: the single target added below is
    // found by the tag "Player", which the visitor carries.
    auto* honba = Trasa("Honba", {}, {TypDalsi::Vzdalenost, {1.5f, 2}}, 0);
    NavMesh_ChovaniTrasa::CilNastaveni cil;
    cil.popis = "Navstevnik";
    cil.pozice.tag = "Player";
    cil.dalsi = {TypDalsi::Vzdalenost, {1.5f, 2}};
    honba->cil.push_back(cil);
    auto* zrak = s->gameObject().AddComponent<hra::NavMesh_ZmenaChovaniViditelnost>();
    zrak->komponenty.postava = s;
    // Only the active side of the switch is filled in; neaktivni keeps its defaults. The patrol
    // stays assigned on the character itself.
    zrak->aktivni.chovani = {false, true, honba};
    zrak->aktivni.rychlost.aktivni = true;
    zrak->aktivni.animace.animator.aktivni = true;
    zrak->aktivni.animace.animator.varianty.aktivni = true;
    auto& n = zrak->nastaveni;
    n.offset = {{0, 1.5f, 0}, {0, 1, 0}};
    n.rozhled.aktivni = true;
    n.dohled = {true, 10};
    n.sluch = {true, 5};
}

// Ends its movement for good when the visitor touches it.
void Obet() {
    auto* o = Clen("Obet", {0, 0, -7.5f});
    // No behaviour is assigned to this member and its automatic start is off, so it stands where
    // it was placed.
    o->spousteni.automaticky = false;
    o->ukonceni.tag.aktivni = true;
    auto* dotek = o->gameObject().AddComponent<eng::SphereCollider>();
    dotek->SetIsTrigger(true);
    dotek->SetRadius(0.7f);
    // Centred at 0.9 with a radius of 0.7, the sphere reaches from 0.2 to 1.6 above the ground,
    // around most of the body.
    dotek->SetCenter({0, 0.9f, 0});
    o->ukonceni.collider.emplace_back(dotek);
    auto* z = o->gameObject().AddComponent<hra::NavMesh_ZmenaChovaniTrigger>();
    z->komponenty.postava = o;
    z->aktivni.chovani.nemenit = z->aktivni.rychlost.nemenit = z->aktivni.animace.rychlost.nemenit = true;
    // The copy has to come before the listener is added. That way both sides leave behaviour and
    // speeds unchanged, but only the active side calls UkonciPohyb; copied afterwards, leaving the
    // sphere would call it too.
    z->neaktivni = z->aktivni;
    z->aktivni.metody.AddSceneListener(o, &NavMesh_Postava_V2::UkonciPohyb);
}

// A gate keeper that waves at whoever steps into its zone, and a curious one that runs off
// once the visitor comes near.
void Vratny(hra::NavMesh_ChovaniUtek* utek) {
    auto* v = Clen("Vratny", {9, 0, -13});
    v->spousteni.automaticky = false;
    eng::GameObject* brana = eng::GameObject::Create("Brana");
    brana->transform().SetPosition({6, 1, -12});
    auto* zona = brana->AddComponent<eng::BoxCollider>();
    zona->SetIsTrigger(true);
    // The zone spans x 4 to 8 and z -14 to -10, from the ground up to 2. The keeper at x 9 stands
    // just outside it, and the switch sits on the gate object but acts on the keeper.
    zona->SetSize({4, 2, 4});
    auto* z = brana->AddComponent<hra::NavMesh_ZmenaChovaniTrigger>();
    z->komponenty.postava = v;
    z->aktivni.chovani.nemenit = z->aktivni.rychlost.nemenit = true;
    // The count 2 matches the two "Attack Sort" values, 0 and 1, that the controller has states
    // for.
    z->aktivni.animace.animator = {true, "Attack", {true, 2, "Attack Sort"}};
    z->neaktivni.chovani.nemenit = z->neaktivni.rychlost.nemenit = true;

    auto* kolem = eng::GameObject::Create("Chozeni Zvedavec")->AddComponent<hra::NavMesh_ChovaniNahodneChozeni>();
    kolem->hledani = {2, Bod("Stred Zvedavec", {4, 0, -2})};
    kolem->dalsi = {hra::NavMesh_ChovaniNahodneChozeni::CilTypDalsi::Cas, {2, 3}, {0, 0}};
    auto* zv = Clen("Zvedavec", {4, 0, -2});
    zv->chovani.chovani = kolem;
    auto* blizko = zv->gameObject().AddComponent<hra::NavMesh_ZmenaChovaniVzdalenost>();
    blizko->komponenty.postava = zv;
    blizko->nastaveni.vzdalenost = {4, 5};
    // The flight made in Zajic is used here, so this member has its own random walk but borrows
    // the way it runs off.
    blizko->aktivni.chovani = {false, true, utek};
    blizko->aktivni.rychlost.aktivni = true;
}

// Over the links by every method: jumps over the ledge and the gap (whose override gives its
// own jump), a teleport and a straight walk down the other ledge, a slow climb up the ladder.
void Skokani() {
    auto* skokan = Clen("Skokan", {6, 0, 7});
    skokan->chovani.chovani = Trasa("Trasa Skokan", {{6, 0, 7}, {15, 1.5f, 7}}, {TypDalsi::Vzdalenost, {0.5f, 1}}, 0);
    Preskoky(*skokan, Metoda::Parabola)->parabola = {1.4f, 0.6f};
    auto* preskokan = Clen("Preskokan", {16, 1.5f, 9});
    // The first leg crosses between the raised decks, from z 9 to z -9 at the same height, and the
    // second goes down to the ground.
    preskokan->chovani.chovani =
        Trasa("Trasa Preskokan", {{16, 1.5f, 9}, {16, 1.5f, -9}, {5, 0, -4}}, {TypDalsi::Vzdalenost, {0.5f, 1}}, 0);
    Preskoky(*preskokan, Metoda::Parabola);
    auto* teleport = Clen("Teleporter", {6, 0, -8});
    teleport->chovani.chovani = Trasa("Trasa Teleporter", {{6, 0, -8}, {15, 1.5f, -8}}, {TypDalsi::Cas, {4, 5}}, 0);
    Preskoky(*teleport, Metoda::Teleport);
    auto* chodec = Clen("Chodec", {15, 1.5f, -4});
    // Starts at the second point of its route, on the deck, so heading for the first point takes
    // it down to the ground at once.
    chodec->chovani.chovani = Trasa("Trasa Chodec", {{5, 0, -10}, {15, 1.5f, -4}}, {TypDalsi::Vzdalenost, {0.5f, 1}}, 0);
    Preskoky(*chodec, Metoda::Linearni)->linearni.rychlost = 0.5f;
    auto* lezec = Clen("Lezec", {14, 0, 14.2f});
    lezec->agent.rychlost = {1, 1};
    // A single target on the deck and a count of -1, so cycling is off. The member starts on the
    // ground at z 14.2 and has to climb to reach z 8.
    lezec->chovani.chovani = Trasa("Trasa Lezec", {{14, 1.5f, 8}}, {TypDalsi::Vzdalenost, {0.5f, 0.5f}}, -1);
    auto* lezeni = Preskoky(*lezec, Metoda::Krivka);
    // The curve is 0 at both ends and 1 in the middle, so it adds nothing where the climb begins
    // and ends.
    lezeni->krivka = {eng::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}), 5};
}

}  // namespace

void VyrobPosadku() {
    ChodciPoTrasach();
    Tulak();
    // Zajic runs first as the argument, which gives Vratny a finished flight behaviour to share.
    Vratny(Zajic());
    Strazny();
    Obet();
    Skokani();
}

}  // namespace scenes::dvur
