/*
 * Turns positions given in corridor coordinates into slot objects below a segment and gathers them
 * in groups of blocks. The constructor creates the segment; a caller then makes a group with
 * Skupina, fills it through Slot or Tunel, sets its special blocks with Specialy and hands it over
 * with Pridej. Until that last call the group is a plain value held by the caller, and changing it
 * afterwards no longer reaches the segment.
 */
#include <cmath>

#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "scenes/corridor/sablony.h"

namespace scenes::koridor {
namespace {

// What the placement's turn about x undoes, so slots are written in corridor coordinates.
const eng::Quaternion kZpetDoSegmentu = eng::Inverse(eng::Euler(hra::EngineProstredi::rotaceSegmentu, 0, 0));

// A floor slot of row 0 at {5, -7.5, -2.5} becomes {5, 2.5, -7.5}: the flight axis goes to local y
// with its sign turned, and the height goes to local z.
eng::Vector3 DoSegmentu(eng::Vector3 kde) { return {kde.x, -kde.z, kde.y}; }

}  // namespace

SegmentStavitel::SegmentStavitel(eng::Transform& koren, std::string jmeno, float delka) {
    eng::GameObject* segment = eng::GameObject::Create(std::move(jmeno), &koren);
    segment->transform().SetLocalScale(eng::Vector3(hra::Engine::nasobicVelikost));
    blok_ = segment->AddComponent<hra::Blok>();
    blok_->delka = delka;
    // Hidden at game over while the placed blocks drive off.
    sloty_ = &eng::GameObject::Create("Offset", &segment->transform())->transform();
}

hra::Blok::BlokyTypy SegmentStavitel::Skupina(std::string popis, const Bloky& bloky, eng::Vector2 hloubka) const {
    hra::Blok::BlokyTypy skupina;
    skupina.popis = std::move(popis);
    skupina.normalni.velikost = hloubka;
    skupina.normalni.blok = {bloky.kostka};
    skupina.specialni.pocet = {0, 0};
    return skupina;
}

void SegmentStavitel::Slot(hra::Blok::BlokyTypy& skupina, eng::Vector3 kde, eng::Vector3 dovnitr) {
    eng::Transform& slot = eng::GameObject::Create("Pozice", sloty_)->transform();
    slot.SetLocalPosition(DoSegmentu(kde));
    // The up direction must not be parallel to the look direction, so floor and ceiling slots,
    // which look along y, take z as their up.
    eng::Vector3 nahoru = std::fabs(dovnitr.y) > 0.5f ? eng::kForward : eng::kUp;
    slot.SetLocalRotation(kZpetDoSegmentu * eng::LookRotation(dovnitr, nahoru));
    skupina.pozice.emplace_back(&slot);
}

eng::GameObject* SegmentStavitel::Dil(std::string jmeno, eng::Vector3 kde) const {
    eng::GameObject* dil = eng::GameObject::Create(std::move(jmeno), &blok_->transform());
    dil->transform().SetLocalPosition(DoSegmentu(kde));
    dil->transform().SetLocalRotation(kZpetDoSegmentu);
    return dil;
}

void SegmentStavitel::Pridej(hra::Blok::BlokyTypy skupina) { blok_->bloky.push_back(std::move(skupina)); }

// The default length of 40 gives 8 rows, numbered 0 to 7. A remainder shorter than one cube is cut
// off and gets no row.
int SegmentStavitel::pocetRad() const { return int(blok_->delka / kKostka); }

void SegmentStavitel::Tunel(hra::Blok::BlokyTypy& podlahaAStrop, hra::Blok::BlokyTypy& steny, int rada, Prurez prurez) {
    float z = Rada(rada);
    for (float x : kSloupce) {
        if (prurez.podlaha) Slot(podlahaAStrop, {x, kPodlahaY, z}, eng::kUp);
        if (prurez.strop) Slot(podlahaAStrop, {x, kStropY, z}, eng::kDown);
    }
    if (!prurez.steny) return;
    for (float y : kVrstvyStens) {
        Slot(steny, {-kStenaX, y, z}, eng::kRight);
        Slot(steny, {kStenaX, y, z}, eng::kLeft);
    }
}

// Replaces the group's earlier specials instead of adding to them, so the last call on a group
// decides.
void Specialy(hra::Blok::BlokyTypy& skupina, eng::GameObject* blok, glm::ivec2 pocet, eng::Vector2 velikost,
              bool stejna) {
    skupina.specialni.blok = {blok};
    skupina.specialni.pocet = pocet;
    skupina.specialni.velikost = velikost;
    skupina.specialni.velikostStejna = stejna;
}

}  // namespace scenes::koridor
