#pragma once
// One pool of a family of interchangeable template objects: lends a returned object when it
// has one (oldest first), else makes one; takes objects back when returned or when a sweep
// finds them due by condition or by age.
#include <vector>

#include "_Skripty/Poll/PollObjekt.h"
#include "engine/core/world.h"

namespace hra {

class PollManager : public eng::Component {
public:
    struct ZasobnikNastaveni {
        bool aktivni = false;
        int pocet = 1;
    };
    struct InstanceNastaveni {
        eng::Ref<eng::Transform> parent;
        std::vector<eng::Ref<eng::GameObject>> objekty;
        ZasobnikNastaveni zasobnik;
    };
    struct PoziceNastaveni {
        bool aktivni = false;
        bool aditivni = false;
        eng::Vector3 pozice{0, -1000, 0};
    };
    struct VPolluNastaveni {
        bool schovej = false;
        PoziceNastaveni pozice;
    };
    struct Podminka {
        bool aktivni = false;
        float cyklusTestovani = 1;
    };
    struct Cas {
        bool aktivni = false;
        float cyklusTestovani = 1;
        float casExistence = 3;
    };

    InstanceNastaveni instance;
    VPolluNastaveni vPollu;
    Podminka podminka;
    Cas cas;

    eng::Transform* InstantiatePoll();
    eng::Transform* InstantiatePoll(eng::Vector3 pozice, eng::Quaternion rotace);
    eng::Transform* InstantiatePoll(eng::Vector3 pozice, eng::Quaternion rotace, eng::Transform* instanceParent);
    eng::Transform* InstantiatePoll(eng::GameObject* objekt, eng::Vector3 pozice, eng::Quaternion rotace);
    eng::Transform* InstantiatePoll(eng::GameObject* objekt, eng::Vector3 pozice, eng::Quaternion rotace, float velikost);
    eng::Transform* InstantiatePoll(eng::GameObject* objekt, eng::Vector3 pozice, eng::Quaternion rotace,
                                    eng::Transform* instanceParent);
    eng::Transform* InstantiatePoll(eng::GameObject* objekt, eng::Vector3 pozice, eng::Quaternion rotace,
                                    eng::Transform* instanceParent, float velikost);

    void DoPollu(PollObjekt* objekt);
    void ProvedZasobik(int pocet);
    void ZlikvidujPollObjekty();

    int pocetVsech() const { return int(seznamVsech_.size()); }
    int pocetVolnych() const { return volnych_; }
    // Objects lent and alive.
    int pocetPujcenych() const;

    void Awake() override;
    void Start() override;

private:
    eng::GameObject* NahodnyObjekt() const;
    PollObjekt* VezmiVolny();
    void Zarad(PollObjekt* objekt);
    eng::Transform* Vyrob(eng::GameObject* objekt, eng::Vector3 pozice, eng::Quaternion rotace,
                          eng::Transform* parent, float velikost);
    eng::Routine PodminkaCyklus();
    eng::Routine CasCyklus();

    // Free objects in a ring, oldest first; it never holds more than every object made.
    std::vector<eng::Ref<PollObjekt>> fronta_;
    int zacatek_ = 0;
    int volnych_ = 0;
    std::vector<eng::Ref<PollObjekt>> seznamVsech_;
};

// Every pooled object any pool made, for the world shift; entries of destroyed objects read
// null and are pruned at each scene load.
class PollSystem : public eng::Component {
public:
    static inline PollSystem* instance = nullptr;

    const std::vector<eng::Ref<PollObjekt>>& SeznamPollObjektu() const { return seznamPollObjektu_; }
    void Pridej(PollObjekt* objekt) { seznamPollObjektu_.emplace_back(objekt); }
    void ZlikvidujPollObjekty();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void Procisti();

    std::vector<eng::Ref<PollObjekt>> seznamPollObjektu_;
    int listener_ = 0;
};

}  // namespace hra
