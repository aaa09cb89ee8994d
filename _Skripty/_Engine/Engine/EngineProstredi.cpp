/*
 * Keeps the corridor going ahead of the body and takes it away behind. Generovani checks each
 * frame whether the next segment is due, and BlokDestroyTest hands passed ones back to the pool.
 * instancovanyBlok marks the end of the chain and jakyBlok the next entry of the look. Generation
 * waits for SetSoucasneProstredi and removal for StartHry, while Awake prepares the pool's parking
 * place and the hooks on Engine::prostredi before Start lays the garage segment.
 */
#include "_Skripty/_Engine/Engine/EngineProstredi.h"

#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace hra {
namespace {

void Obarvi(const EngineProstredi::Materialy::Objekty& objekty, eng::Color barva) {
    for (const eng::MaterialPtr& m : objekty.material)
        if (m) m->SetColor(barva);
}

eng::Transform* TeloHry() { return Engine::instance ? Engine::instance->tr.get() : nullptr; }

// A missing camera or toggle counts as a view from outside.
bool PohledZKabiny() {
    const ChovaniKamery* kamera = ChovaniKamery::instance;
    const GUIToggleNastaveni* toggle = kamera ? kamera->komponenty.toggleKabina.get() : nullptr;
    return toggle && toggle->VratToggleNastaveni();
}

}  // namespace

void EngineProstredi::Awake() {
    instance = this;
    poll.NastavParkoviste(*eng::GameObject::Create("Poll Koridoru", &transform()));
    // The hooks look up instance when called instead of capturing this, so they cannot reach a
    // destroyed component.
    Engine::prostredi.menSvetlo = [](bool men) {
        if (instance) instance->menSvetlo = men;
    };
    Engine::prostredi.blokDestroyTest = [] {
        if (instance) instance->StartHry();
    };
}

void EngineProstredi::OnDestroy() {
    // If another instance has taken over, the hooks are its own by now and must stay.
    if (instance != this) return;
    instance = nullptr;
    Engine::prostredi.menSvetlo = nullptr;
    Engine::prostredi.blokDestroyTest = nullptr;
}

void EngineProstredi::Start() {
    // Warmed before the first Poloz, so the garage segment can already come from the prepared
    // copies.
    ZahrejPoll();
    if (const eng::GameObject* prvni = garaz.prvni.get()) instancovanyBlok = Poloz(*prvni, eng::Vector3(0));
    else eng::LogError("EngineProstredi: chybi garaz.prvni, koridor zacina v pocatku");
    // KrokSvetla blends from these intensities toward the minimum, so they have to be read before
    // anything dims the lights.
    if (eng::Light* l = osvetleni.svetlo1.get()) svetlo1Puvodniintenzita = l->intensity();
    if (eng::Light* l = osvetleni.svetlo2.get()) svetlo2Puvodniintenzita = l->intensity();
    const std::vector<eng::Color>& tmava = osvetleni.tmava;
    // One dark colour is drawn for the component's life; three colours give index 0, 1 or 2.
    if (!tmava.empty()) barvaTmave = tmava[std::size_t(eng::Random::Range(0, int(tmava.size())))];
}

// The night is decided before the routine's first step, so a night run never breathes.
void EngineProstredi::SetSoucasneProstredi(ProstrediVzhled* vzhled) {
    soucasneProstredi = vzhled;
    if (vzhled) {
        NastavBarvy(*vzhled);
        // noc is a chance from 0 to 1: 0.25 makes about one run in four a night, and 0 none, as
        // the draw is never below zero.
        SetNoc(eng::Random::value() < vzhled->noc);
        // A look without its own multiplier puts back (1, 1), or the previous look's value would
        // linger.
        if (EnemyVytvor* vytvor = EnemyVytvor::instance)
            vytvor->hledaniPozice = vzhled->hledaniPozice.aktivni ? vzhled->hledaniPozice.nasobic : eng::Vector2(1, 1);
    }
    // A second loop left running would step the light twice a frame.
    StopRoutine(generovani);
    generovani = StartRoutine(Generovani());
}

int EngineProstredi::PocetSegmentu() const {
    int pocet = 0;
    for (const eng::Ref<Blok>& b : seznamBloku) pocet += b != nullptr;
    return pocet;
}

eng::Routine EngineProstredi::Generovani() {
    while (true) {
        eng::Transform* telo = TeloHry();
        // With the last segment at z 300 and a size unit of 2, the next one is due once the body
        // passes 200. At most one is laid per frame, so a gap is caught up over several frames.
        float hranice = PosledniPozice().z - predstih * Engine::nasobicVelikost;
        if (soucasneProstredi && telo && telo->position().z > hranice) VyrobNoveBloky();
        if (menSvetlo && !noc) KrokSvetla();
        co_await eng::NextFrame();
    }
}

void EngineProstredi::VyrobNoveBloky() {
    ProstrediVzhled* vzhled = soucasneProstredi.get();
    if (!vzhled || vzhled->prostredi.empty()) return;
    int pocet = int(vzhled->prostredi.size());
    // The first round starts at entry 0 and later rounds at startCyklovani: five entries with a
    // start of 2 run 0 1 2 3 4 2 3 4. An index beyond a shorter new look restarts the same way.
    if (jakyBlok < 0 || jakyBlok >= pocet) jakyBlok = eng::Clamp(vzhled->startCyklovani, 0, pocet - 1);
    const ProstrediVzhled::Prostredi& polozka = vzhled->prostredi[std::size_t(jakyBlok)];
    if (const Blok* sablona = polozka.blok.get()) {
        eng::Vector2 o = Offset(*vzhled, polozka) * Engine::nasobicVelikost;
        // The step runs from the last segment's origin by the new segment's own length: from z
        // 100, a length of 20 at size unit 2 lands on 140.
        eng::Vector3 krok(o.x, o.y, sablona->delka * Engine::nasobicVelikost);
        instancovanyBlok = Poloz(sablona->gameObject(), PosledniPozice() + krok);
    }
    // Advances past an entry without a template too, otherwise the corridor would stop at it for
    // good.
    ++jakyBlok;
}

// The entry's own range when it has one, else the look's; a straight corridor for the AR cube.
eng::Vector2 EngineProstredi::Offset(const ProstrediVzhled& vzhled, const ProstrediVzhled::Prostredi& polozka) const {
    const ProstrediVzhled::OffsetNastaveni* rozsah = polozka.offset.aktivni ? &polozka.offset
                                                     : vzhled.offset.aktivni ? &vzhled.offset
                                                                             : nullptr;
    if (!rozsah || VR_System::MamMergeCube()) return {0, 0};
    float x = eng::Random::Range(rozsah->horizontalni.x, rozsah->horizontalni.y);
    float y = eng::Random::Range(rozsah->vertikalni.x, rozsah->vertikalni.y);
    return {x, y};
}

eng::Vector3 EngineProstredi::PosledniPozice() const {
    return instancovanyBlok ? instancovanyBlok->position() : eng::Vector3(0);
}

eng::Transform* EngineProstredi::Poloz(const eng::GameObject& sablona, eng::Vector3 pozice) {
    eng::Transform* rodic = Engine::instance ? Engine::instance->komponenty.instanceParent.get() : nullptr;
    return &poll.Pujc(sablona, rodic, pozice, eng::Euler(rotaceSegmentu, 0, 0))->transform();
}

void EngineProstredi::StartHry() {
    // Stopping the earlier routine keeps a repeated call from running two removal passes side by
    // side.
    StopRoutine(odstranovani);
    odstranovani = StartRoutine(BlokDestroyTest());
}

eng::Routine EngineProstredi::BlokDestroyTest() {
    while (true) {
        if (eng::Transform* telo = TeloHry()) OdstranProleteneBloky(telo->position().z);
        co_await eng::WaitSeconds(1);
    }
}

// A segment goes once the body is more than its plain length past it; dead entries go too.
void EngineProstredi::OdstranProleteneBloky(float zTela) {
    // Compacts the list in place, keeping its order: when A of A, B, C is passed, B moves to 0, C
    // to 1 and the size becomes 2.
    std::size_t zustava = 0;
    for (std::size_t i = 0; i < seznamBloku.size(); ++i) {
        Blok* blok = seznamBloku[i].get();
        if (!blok) continue;
        if (blok->transform().position().z + blok->delka < zTela) {
            VratSegment(*blok);
            continue;
        }
        // Skipped when the entry is already in place, as moving a reference onto itself could
        // empty it.
        if (zustava != i) seznamBloku[zustava] = std::move(seznamBloku[i]);
        ++zustava;
    }
    seznamBloku.resize(zustava);
}

void EngineProstredi::VratSegment(Blok& blok) {
    // The blocks go back before the segment, so it is not parked with blocks the pool may lend
    // elsewhere.
    blok.VratBloky();
    poll.Vrat(blok.gameobject ? *blok.gameobject : blok.gameObject());
}

// A look without colours borrows the environment colour of a random look and leaves the machine's
// materials as they are.
void EngineProstredi::NastavBarvy(const ProstrediVzhled& vzhled) {
    if (!vzhled.barvy.aktivni) {
        NahodnaBarvaProstredi();
        return;
    }
    // The machine is seen in the look's colour only from its cockpit.
    if (PohledZKabiny()) Obarvi(materialy.litatko, vzhled.barvy.litatko);
    Obarvi(materialy.prostredi, vzhled.barvy.prostredi);
}

// Drawing among the looks with colours gives what drawing among all of them until one has
// colours would, without the chance of never ending.
void EngineProstredi::NahodnaBarvaProstredi() {
    std::vector<ProstrediVzhled*> vzhledy = eng::FindObjectsOfType<ProstrediVzhled>(true);
    std::erase_if(vzhledy, [](const ProstrediVzhled* v) { return !v->barvy.aktivni; });
    // Has to precede the draw, since an empty list has no index to pick.
    if (vzhledy.empty()) {
        eng::LogWarning("EngineProstredi: zadny vzhled nema zapnute barvy, barvy zustavaji");
        return;
    }
    const ProstrediVzhled* vybrany = vzhledy[std::size_t(eng::Random::Range(0, int(vzhledy.size())))];
    Obarvi(materialy.prostredi, vybrany->barvy.prostredi);
}


}  // namespace hra
