#pragma once
// The corridor's templates: the blocks that segments fill their slots with and the segment
// templates of each family. Templates live outside every scene, are made once per world and
// are copied by Instantiate.
//
// Slots are laid out in corridor coordinates: x right, y up, z forward, a segment running from
// its front end at z 0 back to z -delka, in unscaled units. The segment is placed rotated -90
// degrees about x and scaled by the size unit, so its local y runs backwards along the flight.
#include <string>
#include <vector>

#include "_Skripty/_Engine/Blok/Blok.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace scenes::koridor {

// Edge of a plain cube block, in unscaled units.
inline constexpr float kKostka = 5;

// Few shared materials keep the whole corridor in a few instanced draws; the two environment
// materials take each look's colour.
struct Materialy {
    eng::MaterialPtr prostredi;
    eng::MaterialPtr prostrediSvit;
    eng::MaterialPtr seda;
    eng::MaterialPtr tmava;
    eng::MaterialPtr znicitelny;
    eng::MaterialPtr znicitelnyLevny;  // unlit, for the low graphics steps
    eng::MaterialPtr rozbitelny;
    eng::MaterialPtr brana;
};

struct Bloky {
    eng::MeshPtr kostkaMesh;
    eng::GameObject* kostka = nullptr;
    eng::GameObject* znicitelna = nullptr;
    eng::GameObject* rozbitelna = nullptr;
    eng::GameObject* brana = nullptr;
};

// Every segment template by family, for the environment looks to choose from.
struct Segmenty {
    hra::Blok* garaz = nullptr;
    hra::Blok* tunel = nullptr;
    hra::Blok* tunelOkna = nullptr;
    hra::Blok* tunelSloupy = nullptr;
    hra::Blok* tunelBrana = nullptr;
    hra::Blok* tunelZuzeni = nullptr;
    hra::Blok* podlaha = nullptr;
    hra::Blok* most = nullptr;
    hra::Blok* les = nullptr;
    hra::Blok* kanon = nullptr;
    hra::Blok* tunelDelo = nullptr;
};

// Builds one segment template: its slot groups and slots in corridor coordinates.
class SegmentStavitel {
public:
    SegmentStavitel(eng::Transform& koren, std::string jmeno, float delka = 40);

    hra::Blok* blok() const { return blok_; }
    // A new group whose slots get the plain block with this depth range and no specials yet;
    // it joins the segment with Pridej.
    hra::Blok::BlokyTypy Skupina(std::string popis, const Bloky& bloky, eng::Vector2 hloubka) const;
    // A slot at `kde` whose block grows along `dovnitr`, into the corridor.
    void Slot(hra::Blok::BlokyTypy& skupina, eng::Vector3 kde, eng::Vector3 dovnitr);
    void Pridej(hra::Blok::BlokyTypy skupina);

    // The rows of the segment along z (their centres), one block long each.
    int pocetRad() const;
    float Rada(int i) const { return -kKostka * (float(i) + 0.5f); }

    // Floor, walls and ceiling of one row; a row may leave out some of them.
    struct Prurez {
        bool podlaha = true;
        bool steny = true;
        bool strop = true;
    };
    void Tunel(hra::Blok::BlokyTypy& podlahaAStrop, hra::Blok::BlokyTypy& steny, int rada, Prurez prurez);
    // A fixed part of the segment at `kde`, upright in corridor coordinates.
    eng::GameObject* Dil(std::string jmeno, eng::Vector3 kde) const;

private:
    hra::Blok* blok_;
    eng::Transform* sloty_;
};

// Cross-section of the tunnel: floor and ceiling centres, wall centres, block columns.
inline constexpr float kPodlahaY = -7.5f;
inline constexpr float kStropY = 7.5f;
inline constexpr float kStenaX = 10;
inline constexpr float kSloupce[] = {-5, 0, 5};
inline constexpr float kVrstvyStens[] = {-2.5f, 2.5f};

// The group's special blocks: one template, a count range and a size range (uniform when `stejna`).
void Specialy(hra::Blok::BlokyTypy& skupina, eng::GameObject* blok, glm::ivec2 pocet, eng::Vector2 velikost,
              bool stejna = false);

Materialy VyrobMaterialy();
Bloky VyrobBloky(eng::Transform& koren, const Materialy& m);
void VyrobTunely(eng::Transform& koren, const Bloky& b, Segmenty& s);
void VyrobOtevrene(eng::Transform& koren, const Bloky& b, Segmenty& s);
void VyrobGaraz(eng::Transform& koren, const Bloky& b, Segmenty& s);
void VyrobDela(eng::Transform& koren, const Bloky& b, Segmenty& s);
// Each template's preview picture for the custom track's slots, drawn from its slots.
void VyrobNahledy(const Segmenty& s);

}  // namespace scenes::koridor
