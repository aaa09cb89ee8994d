#include "_Skripty/_Engine/Blok/PollKopii.h"

#include <algorithm>

#include "engine/core/exact_component.h"
#include "engine/physics/rigidbody.h"

namespace hra {
namespace {

// A body lent again starts at rest, as the template's.
void ObnovTelo(const eng::Component& puvodni, eng::Component& kopie) {
    auto* telo = dynamic_cast<eng::Rigidbody*>(&kopie);
    if (!telo) return;
    const auto& vzor = static_cast<const eng::Rigidbody&>(puvodni);
    telo->SetVelocity(vzor.velocity());
    telo->SetAngularVelocity(vzor.angularVelocity());
}

// The marker a copy of this pool carries, which it added last.
const KopieSablony* Znacka(const eng::GameObject& kopie) {
    const eng::Component& posledni = *kopie.components().back();
    if (typeid(posledni) == typeid(KopieSablony)) return static_cast<const KopieSablony*>(&posledni);
    return eng::ExactComponent<KopieSablony>(kopie);
}

}  // namespace

void PollKopii::NastavParkoviste(eng::GameObject& parkoviste) {
    parkoviste.SetActive(false);
    parkoviste_ = &parkoviste;
}

// An index, not a reference: lending wakes a copy that may lend copies of new templates. Each
// template parks under an object of its own, where the copy lent next is the last child.
std::size_t PollKopii::DruhSablony(const eng::GameObject& sablona) {
    for (std::size_t i = 0; i < druhy_.size(); ++i)
        if (druhy_[i].sablona == &sablona) return i;
    eng::Transform* spolecne = parkoviste_ ? &parkoviste_->transform() : nullptr;
    eng::GameObject* vlastni = eng::GameObject::Create(sablona.name(), spolecne);
    vlastni->SetActive(false);
    const bool tela = !sablona.GetComponentsInChildren<eng::Rigidbody>(true).empty();
    druhy_.push_back({&sablona, &vlastni->transform(), 0, {}, tela});
    return druhy_.size() - 1;
}

// Made under the inactive parking object, a copy wakes only when it is lent.
void PollKopii::Vyrob(std::size_t i) {
    Druh& druh = druhy_[i];
    eng::GameObject* kopie = eng::Instantiate(*druh.sablona, druh.parkoviste.get());
    kopie->SetActive(false);
    kopie->AddComponent<KopieSablony>()->druh = int(i);
    // Room for every copy, so a return never allocates.
    if (int(druh.volne.capacity()) <= druh.vyrobeno) druh.volne.reserve(std::size_t(2 * druh.vyrobeno + 8));
    ++druh.vyrobeno;
    druh.volne.emplace_back(kopie);
}

eng::GameObject* PollKopii::Pujc(const eng::GameObject& sablona, eng::Transform* rodic, eng::Vector3 pozice,
                                 eng::Quaternion rotace) {
    std::size_t i = DruhSablony(sablona);
    eng::GameObject* kopie = nullptr;
    while (!kopie) {
        if (druhy_[i].volne.empty()) Vyrob(i);
        kopie = druhy_[i].volne.back().get();
        druhy_[i].volne.pop_back();
    }
    Obnov(sablona, *kopie, druhy_[i].tela);
    kopie->transform().SetParent(rodic, false);
    kopie->transform().SetPositionAndRotation(pozice, rotace);
    kopie->SetActive(true);
    return kopie;
}

void PollKopii::Vrat(eng::GameObject& kopie) {
    const KopieSablony* znacka = Znacka(kopie);
    if (!znacka || znacka->druh < 0 || znacka->druh >= int(druhy_.size())) {
        eng::Destroy(&kopie);
        return;
    }
    Druh& druh = druhy_[std::size_t(znacka->druh)];
    if (druh.parkoviste && kopie.transform().parent() == druh.parkoviste.get()) return;
    kopie.SetActive(false);
    kopie.transform().SetParent(druh.parkoviste.get(), false);
    druh.volne.emplace_back(&kopie);
}

void PollKopii::Zahrej(const eng::GameObject& sablona, int pocet) {
    std::size_t i = DruhSablony(sablona);
    while (int(druhy_[i].volne.size()) < pocet) Vyrob(i);
}

int PollKopii::PocetVolnych(const eng::GameObject& sablona) const {
    for (const Druh& d : druhy_)
        if (d.sablona == &sablona)
            return int(std::count_if(d.volne.begin(), d.volne.end(), [](const auto& k) { return bool(k); }));
    return 0;
}

// Component lists match up to the template's length: the marker comes last.
void PollKopii::Obnov(const eng::GameObject& sablona, eng::GameObject& kopie, bool tela) {
    const eng::Transform& t = sablona.transform();
    eng::Transform& k = kopie.transform();
    k.SetLocalPosition(t.localPosition());
    k.SetLocalRotation(t.localRotation());
    k.SetLocalScale(t.localScale());
    kopie.SetLayer(sablona.layer());
    const auto& vzory = sablona.components();
    const auto& komponenty = kopie.components();
    for (std::size_t i = 1; i < std::min(vzory.size(), komponenty.size()); ++i) {
        komponenty[i]->SetEnabled(vzory[i]->enabled());
        if (tela) ObnovTelo(*vzory[i], *komponenty[i]);
    }
    std::size_t deti = std::min(t.children().size(), k.children().size());
    for (std::size_t i = 0; i < deti; ++i) {
        eng::GameObject& dite = k.children()[i]->gameObject();
        dite.SetActive(t.children()[i]->gameObject().activeSelf());
        Obnov(t.children()[i]->gameObject(), dite, tela);
    }
}

eng::GameObject* VezmiKopii(PollKopii* poll, const eng::GameObject& sablona, eng::Transform* rodic,
                            eng::Vector3 pozice, eng::Quaternion rotace) {
    if (poll) return poll->Pujc(sablona, rodic, pozice, rotace);
    return eng::Instantiate(sablona, pozice, rotace, rodic);
}

void VratKopii(PollKopii* poll, eng::GameObject& kopie) {
    if (poll) poll->Vrat(kopie);
    else eng::Destroy(&kopie);
}

}  // namespace hra
