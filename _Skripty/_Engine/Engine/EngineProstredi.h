#pragma once
// World generation: chains block segments ahead of the flying body in the order of the current
// environment look, removes the passed ones once a second, colours the environment, may make
// the run a night run, breathes the light and fog colour while a run flies and, at game over,
// lets the placed blocks drive off or hides them. Segments, their blocks and the broken pieces
// come from one pool, warmed at the first frame for the looks of the scene: passed segments go
// back to it instead of being destroyed.
#include <vector>

#include "_Skripty/_Engine/Blok/Blok.h"
#include "_Skripty/_Engine/Blok/PollKopii.h"
#include "_Skripty/_Engine/Blok/ProstrediVzhled.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/util/curve.h"

namespace hra {

class EngineProstredi : public eng::Component {
public:
    struct Materialy {
        struct Objekty {
            std::vector<eng::MaterialPtr> material;
        };
        Objekty litatko;
        Objekty prostredi;
    };
    struct Garaz {
        eng::Ref<eng::GameObject> prvni;
        eng::Ref<eng::GameObject> zaPrvnim;
    };
    struct Osvetleni {
        float rychlostZmeny = 0.02f;
        eng::AnimationCurve prubeh;
        eng::Color bila;
        std::vector<eng::Color> tmava;
        float minimalniOsvetleni = 0.8f;
        eng::Ref<eng::Light> svetlo1;
        eng::Ref<eng::Light> svetlo2;
        eng::Ref<eng::Camera> kamera;
    };
    struct BlokyRychlosti {
        eng::Ref<eng::Transform> blok;
        float blokRychlost = 0;
    };

    Materialy materialy;
    Garaz garaz;
    Osvetleni osvetleni;
    bool menSvetlo = false;
    float svetlo1Puvodniintenzita = 0;
    float svetlo2Puvodniintenzita = 0;
    float animaceLerp = 0;
    float animaceLerpKrivka = 0;
    bool snizuji = true;
    eng::Color barvaProstrediAnimace;
    eng::Color barvaTmave;
    eng::Ref<eng::Transform> instancovanyBlok;
    eng::Ref<ProstrediVzhled> soucasneProstredi;
    eng::RoutineHandle generovani;
    eng::RoutineHandle odstranovani;
    int jakyBlok = 0;
    bool noc = false;
    std::vector<eng::Ref<Blok>> seznamBloku;
    PollKopii poll;
    // Speed gates the flying body entered in this scene's run, for the state dump.
    int pocetBran = 0;

    static inline EngineProstredi* instance = nullptr;
    static PollKopii* PollKoridoru() { return instance ? &instance->poll : nullptr; }
    // Live segments a run holds at most, for the warm-up; a faster run grows the pool.
    static constexpr int segmentuNaraz = 6;
    // Segments are placed rotated this way about x.
    static constexpr float rotaceSegmentu = -90;
    // A new segment is placed once the body comes this close (times the size unit) to the last.
    static constexpr float predstih = 50;

    ProstrediVzhled* SoucasneProstredi() const { return soucasneProstredi.get(); }
    void SetSoucasneProstredi(ProstrediVzhled* vzhled);
    eng::Transform* InstancovanyBlok() const { return instancovanyBlok.get(); }
    void SetInstancovanyBlok(eng::Transform* t) { instancovanyBlok = t; }
    const std::vector<eng::Ref<Blok>>& SeznamBloku() const { return seznamBloku; }
    void SetSeznamBloku(std::vector<eng::Ref<Blok>> seznam) { seznamBloku = std::move(seznam); }
    bool MenSvetlo() const { return menSvetlo; }
    void SetMenSvetlo(bool men) { menSvetlo = men; }
    bool Noc() const { return noc; }
    // Only switches the night on; once on it stays for the scene.
    void SetNoc(bool zapnout);

    // Live segments, for the state dump.
    int PocetSegmentu() const;

    void VyrobNoveBloky();
    // Removes the passed segments once a second of game time, for the scene's life.
    eng::Routine BlokDestroyTest();
    // One pass of it: back to the pool with every segment the body at zTela has passed.
    void OdstranProleteneBloky(float zTela);
    void StartHry();
    void KonecHry();
    void SchovejBloky();
    void NahodnaBarvaProstredi();
    void NastavGOProNoc(eng::GameObject* objekt);
    eng::Routine AnimujSvetlo(eng::Light* svetlo, float cil);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ZahrejPoll();
    eng::Routine Generovani();
    void KrokSvetla();
    void NastavBarvy(const ProstrediVzhled& vzhled);
    eng::Vector2 Offset(const ProstrediVzhled& vzhled, const ProstrediVzhled::Prostredi& polozka) const;
    eng::Vector3 PosledniPozice() const;
    eng::Transform* Poloz(const eng::GameObject& sablona, eng::Vector3 pozice);
    void VratSegment(Blok& blok);
    void ZkopirujSvetloProNoc(eng::Light* svetlo, int vrstvaNoci);
    eng::Routine AnimaceOdjezduBloku();
    void ZaznamenejOdjezd(Blok& blok, std::vector<BlokyRychlosti>& bloky);
};

}  // namespace hra
