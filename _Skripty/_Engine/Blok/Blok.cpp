#include "_Skripty/_Engine/Blok/Blok.h"

#include <algorithm>

#include "_Skripty/_Engine/Blok/BlokZnicitelny.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "engine/core/exact_component.h"
#include "engine/util/random.h"

namespace hra {
namespace {

// Which slots of the group being filled still wait for a block; reused from segment to segment.
std::vector<char>& Obsazenost(const std::vector<eng::Ref<eng::Transform>>& pozice) {
    static std::vector<char> obsazeno;
    obsazeno.resize(pozice.size());
    for (std::size_t i = 0; i < pozice.size(); ++i) obsazeno[i] = pozice[i] != nullptr;
    return obsazeno;
}

float Rozsah(eng::Vector2 r) { return eng::Random::Range(r.x, r.y); }

const eng::GameObject* Nahodny(const std::vector<eng::Ref<eng::GameObject>>& sablony) {
    return sablony[std::size_t(eng::Random::Range(0, int(sablony.size())))].get();
}

// x and y vary a little around the template's size, z by the group's depth range.
eng::Vector3 VelikostHloubkou(eng::Vector2 hloubka) {
    float x = eng::Random::Range(0.8f, 1.1f);
    float y = eng::Random::Range(0.8f, 1.1f);
    return {x, y, Rozsah(hloubka)};
}

}  // namespace

// Room for a block in every slot, so refilling never allocates.
void Blok::Awake() {
    if (!gameobject) gameobject = &gameObject();
    std::size_t slotu = 0;
    for (const BlokyTypy& skupina : bloky) slotu += skupina.pozice.size();
    polozene_.reserve(slotu);
}

void Blok::OnEnable() {
    if (naplnen_) return;
    naplnen_ = true;
    znamychSablon_ = 0;
    for (const BlokyTypy& skupina : bloky) Napln(skupina);
    if (EngineProstredi::instance) EngineProstredi::instance->seznamBloku.emplace_back(this);
}

// Last placed first: each leaves the end of the segment's list of children.
void Blok::VratBloky() {
    PollKopii* poll = EngineProstredi::PollKoridoru();
    for (auto it = polozene_.rbegin(); it != polozene_.rend(); ++it) {
        eng::GameObject* kopie = it->kopie.get();
        if (!kopie) continue;
        if (it->znicitelny)
            if (auto* znicitelny = eng::ExactComponent<BlokZnicitelny>(*kopie)) znicitelny->VratRozbity();
        VratKopii(poll, *kopie);
    }
    polozene_.clear();
    naplnen_ = false;
}

void Blok::Napln(const BlokyTypy& skupina) {
    std::vector<char>& obsazeno = Obsazenost(skupina.pozice);
    PolozSpecialni(skupina, obsazeno);
    if (skupina.normalni.blok.empty()) return;
    for (std::size_t i = 0; i < obsazeno.size(); ++i) {
        if (!obsazeno[i]) continue;
        const eng::GameObject* sablona = Nahodny(skupina.normalni.blok);
        Poloz(sablona, *skupina.pozice[i], VelikostHloubkou(skupina.normalni.velikost));
    }
}

// Specials go to random slots first; the slots they take stay empty for the normal pass.
void Blok::PolozSpecialni(const BlokyTypy& skupina, std::vector<char>& obsazeno) {
    const BlokyTypy::Specialni& p = skupina.specialni;
    int pocet = eng::Random::Range(p.pocet.x, p.pocet.y + 1);
    if (pocet <= 0 || p.blok.empty()) return;
    int zbyva = std::min(pocet, int(std::count(obsazeno.begin(), obsazeno.end(), 1)));
    while (zbyva > 0) {
        auto i = std::size_t(eng::Random::Range(0, int(obsazeno.size())));
        if (!obsazeno[i]) continue;
        const eng::GameObject* sablona = Nahodny(p.blok);
        eng::Vector3 velikost = p.velikostStejna ? eng::Vector3(Rozsah(p.velikost)) : VelikostHloubkou(p.velikost);
        Poloz(sablona, *skupina.pozice[i], velikost);
        obsazeno[i] = 0;
        --zbyva;
    }
}

// The slot's rotation, a tilt below a degree taken from it and a random quarter turn about z.
void Blok::Poloz(const eng::GameObject* sablona, const eng::Transform& slot, eng::Vector3 velikost) {
    int ctvrtOtocky = eng::Random::Range(0, 4);
    if (!sablona) return;
    eng::Quaternion q = slot.rotation();
    eng::Quaternion rotace = q * eng::Euler(q.x, q.y, 90.f * float(ctvrtOtocky));
    PollKopii* poll = EngineProstredi::PollKoridoru();
    eng::GameObject* kopie = VezmiKopii(poll, *sablona, &transform(), slot.position(), rotace);
    kopie->transform().SetLocalScale(velikost);
    polozene_.push_back({kopie, Znicitelna(*sablona)});
}

// The template met last moves to the front: most of a segment's blocks share one.
bool Blok::Znicitelna(const eng::GameObject& sablona) {
    auto* znama = znicitelneSablony_;
    for (int i = 0; i < znamychSablon_; ++i) {
        if (znama[i].first != &sablona) continue;
        std::swap(znama[i], znama[0]);
        return znama[0].second;
    }
    bool znicitelna = eng::ExactComponent<BlokZnicitelny>(sablona) != nullptr;
    if (znamychSablon_ == kZnameSablony) return znicitelna;
    znama[znamychSablon_] = znama[0];
    znama[0] = {&sablona, znicitelna};
    ++znamychSablon_;
    return znicitelna;
}

}  // namespace hra
