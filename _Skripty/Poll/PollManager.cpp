/*
 * Lends objects and takes them back for reuse. The InstantiatePoll overloads all end in Vyrob,
 * which takes the oldest free object from a ring or instantiates and registers a new copy; DoPollu
 * marks an object as returned and queues it again. Two optional loops started in Start return lent
 * objects by their own condition or by age. PollSystem keeps a list across pools, drops dead
 * entries after a scene load and can clear every pool it reaches through that list.
 */
#include "_Skripty/Poll/PollManager.h"

#include "engine/util/random.h"

namespace hra {

void PollManager::Awake() {
    if (instance.zasobnik.aktivni) ProvedZasobik(instance.zasobnik.pocet);
}

void PollManager::Start() {
    if (podminka.aktivni) StartRoutine(PodminkaCyklus());
    if (cas.aktivni) StartRoutine(CasCyklus());
}

eng::GameObject* PollManager::NahodnyObjekt() const {
    // With no templates the pool can still lend a free object; Vyrob gives null only when none is
    // left.
    if (instance.objekty.empty()) return nullptr;
    return instance.objekty[eng::Random::Range(0, int(instance.objekty.size()))].get();
}

eng::Transform* PollManager::InstantiatePoll() {
    eng::Transform* p = instance.parent.get();
    return Vyrob(NahodnyObjekt(), p ? p->position() : eng::Vector3(0),
                 p ? p->rotation() : eng::Quaternion(1, 0, 0, 0), p, 1);
}
eng::Transform* PollManager::InstantiatePoll(eng::Vector3 pozice, eng::Quaternion rotace) {
    return Vyrob(NahodnyObjekt(), pozice, rotace, instance.parent.get(), 1);
}
eng::Transform* PollManager::InstantiatePoll(eng::Vector3 pozice, eng::Quaternion rotace, eng::Transform* parent) {
    return Vyrob(NahodnyObjekt(), pozice, rotace, parent, 1);
}
eng::Transform* PollManager::InstantiatePoll(eng::GameObject* objekt, eng::Vector3 pozice, eng::Quaternion rotace) {
    return Vyrob(objekt, pozice, rotace, nullptr, 1);
}
eng::Transform* PollManager::InstantiatePoll(eng::GameObject* objekt, eng::Vector3 pozice, eng::Quaternion rotace,
                                             float velikost) {
    return Vyrob(objekt, pozice, rotace, nullptr, velikost);
}
eng::Transform* PollManager::InstantiatePoll(eng::GameObject* objekt, eng::Vector3 pozice, eng::Quaternion rotace,
                                             eng::Transform* parent) {
    return Vyrob(objekt, pozice, rotace, parent, 1);
}
eng::Transform* PollManager::InstantiatePoll(eng::GameObject* objekt, eng::Vector3 pozice, eng::Quaternion rotace,
                                             eng::Transform* parent, float velikost) {
    return Vyrob(objekt, pozice, rotace, parent, velikost);
}

// A destroyed object at the head of the queue is skipped, so a pool keeps lending.
PollObjekt* PollManager::VezmiVolny() {
    while (volnych_ > 0) {
        PollObjekt* o = fronta_[zacatek_].get();
        fronta_[zacatek_] = nullptr;
        // Wraps at the end of the ring: with 3 slots, 2 is followed by 0. An empty ring never gets
        // here, since volnych_ is then 0.
        zacatek_ = (zacatek_ + 1) % int(fronta_.size());
        --volnych_;
        if (o) return o;
    }
    return nullptr;
}

void PollManager::Zarad(PollObjekt* objekt) {
    // First slot after the free run: with 4 slots, start 3 and 2 free, slots 3 and 0 are taken and
    // the object goes to 1. The ring must have a slot, which holds for objects this pool made and
    // still tracks.
    int konec = (zacatek_ + volnych_) % int(fronta_.size());
    fronta_[konec] = objekt;
    ++volnych_;
}

eng::Transform* PollManager::Vyrob(eng::GameObject* objekt, eng::Vector3 pozice, eng::Quaternion rotace,
                                   eng::Transform* parent, float velikost) {
    // A reused object gets only the new position and rotation; objekt, parent and velikost apply
    // just to a fresh copy.
    if (PollObjekt* volny = VezmiVolny()) {
        volny->transform().SetPositionAndRotation(pozice, rotace);
        volny->SetVPollu(false);
        return &volny->transform();
    }
    if (!objekt) return nullptr;
    eng::GameObject* kopie = eng::Instantiate(*objekt, pozice, rotace, parent);
    if (velikost != 1) kopie->transform().SetLocalScale(eng::Vector3(velikost));
    PollObjekt* po = kopie->GetComponent<PollObjekt>();
    // A copy without a PollObjekt is handed out but not tracked, so it never returns to the pool.
    if (!po) return &kopie->transform();
    // The queue is empty here, so it can grow without reordering.
    zacatek_ = 0;
    seznamVsech_.emplace_back(po);
    // One slot per tracked object, so the ring has room even when all of them are free.
    fronta_.emplace_back();
    if (PollSystem::instance) PollSystem::instance->Pridej(po);
    po->SetPollManager(this);
    return &kopie->transform();
}

void PollManager::DoPollu(PollObjekt* objekt) {
    // A second return must be ignored, or the object would sit in the ring twice and be lent to
    // two users.
    if (!objekt || objekt->VPollu()) return;
    objekt->SetVPollu(true);
    Zarad(objekt);
}

void PollManager::ProvedZasobik(int pocet) {
    // All copies are made before any is returned. Returning each at once would make the next call
    // reuse it, so a pocet of 5 would leave a single object. The second loop also takes back
    // objects lent before this call.
    for (int i = 0; i < pocet; ++i) InstantiatePoll(eng::Vector3(0), eng::Quaternion(1, 0, 0, 0));
    for (std::size_t i = 0; i < seznamVsech_.size(); ++i) DoPollu(seznamVsech_[i].get());
}

void PollManager::ZlikvidujPollObjekty() {
    for (auto& o : seznamVsech_)
        if (o) eng::Destroy(&o->gameObject());
    seznamVsech_.clear();
    fronta_.clear();
    // Start and count are reset with the ring, since VezmiVolny would otherwise index into an
    // empty vector.
    zacatek_ = volnych_ = 0;
}

int PollManager::pocetPujcenych() const {
    int n = 0;
    // Destroyed objects are left out here, though pocetVsech still counts them.
    for (const auto& o : seznamVsech_) n += o && !o->VPollu();
    return n;
}

eng::Routine PollManager::PodminkaCyklus() {
    while (true) {
        co_await eng::WaitSeconds(podminka.cyklusTestovani);
        // The size is read beforehand because a condition may lend new objects: those wait for the
        // next round, and indexing survives the vector's growth.
        std::size_t pocet = seznamVsech_.size();
        for (std::size_t i = 0; i < pocet; ++i) {
            PollObjekt* o = seznamVsech_[i].get();
            if (o && !o->VPollu() && o->doPolluPodminka && o->doPolluPodminka()) DoPollu(o);
        }
    }
}

eng::Routine PollManager::CasCyklus() {
    while (true) {
        co_await eng::WaitSeconds(cas.cyklusTestovani);
        float ted = eng::Time::time();
        for (std::size_t i = 0; i < seznamVsech_.size(); ++i) {
            PollObjekt* o = seznamVsech_[i].get();
            // CasExistence is used as a starting time: with 10 and a casExistence of 3, the object
            // is due from 13 and goes back at the first sweep after that.
            if (o && !o->VPollu() && ted >= o->CasExistence() + cas.casExistence) DoPollu(o);
        }
    }
}

// ---- registry ----

void PollSystem::Awake() {
    instance = this;
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
}

void PollSystem::OnEnable() {
    // The lambda captures this, so the handle is kept for OnDisable to remove it.
    listener_ = eng::SceneManager::sceneLoaded().AddListener([this](eng::Scene, eng::LoadSceneMode) { Procisti(); });
}

void PollSystem::OnDisable() { eng::SceneManager::sceneLoaded().RemoveListener(listener_); }

void PollSystem::Procisti() {
    std::erase_if(seznamPollObjektu_, [](const eng::Ref<PollObjekt>& o) { return !o; });
}

void PollSystem::ZlikvidujPollObjekty() {
    for (auto& o : seznamPollObjektu_)
        if (o && o->pollManager()) o->pollManager()->ZlikvidujPollObjekty();
    seznamPollObjektu_.clear();
}

}  // namespace hra
