#pragma once
// Copies of templates kept for reuse: the corridor's segments, their blocks and the broken
// blocks' pieces. A returned copy waits deactivated under the pool's inactive parking object
// and is lent again before any new copy is made, so once the pool is warm a run makes and
// destroys no objects. A lent copy starts as the template is: its transforms, active flags,
// layers, component switches and body velocities are put back first. A copy destroyed by
// other means (the eraser) simply drops out: the free lists skip dead entries.
#include <vector>

#include "engine/core/world.h"

namespace hra {

// Which template of its pool a copy came from.
class KopieSablony final : public eng::Component {
public:
    int druh = -1;
};

class PollKopii {
public:
    // The free copies' objects, one per template, go under `parkoviste`, which is deactivated.
    void NastavParkoviste(eng::GameObject& parkoviste);

    // A copy of `sablona` under `rodic` at the given world pose, activated there.
    eng::GameObject* Pujc(const eng::GameObject& sablona, eng::Transform* rodic, eng::Vector3 pozice,
                          eng::Quaternion rotace);
    // Deactivates and parks the copy; one this pool did not make is destroyed, and one already
    // parked stays as it is.
    void Vrat(eng::GameObject& kopie);
    // Makes dormant copies until `pocet` of the template wait free.
    void Zahrej(const eng::GameObject& sablona, int pocet);

    int PocetVolnych(const eng::GameObject& sablona) const;

private:
    struct Druh {
        const eng::GameObject* sablona = nullptr;
        eng::Ref<eng::Transform> parkoviste;
        int vyrobeno = 0;
        std::vector<eng::Ref<eng::GameObject>> volne;
        // Whether the template's tree holds a body: most hold none, and their copies then skip
        // the per-component search for one.
        bool tela = false;
    };

    std::size_t DruhSablony(const eng::GameObject& sablona);
    void Vyrob(std::size_t druh);
    // Puts the copy's tree back to the template's, for the parts the template has.
    static void Obnov(const eng::GameObject& sablona, eng::GameObject& kopie, bool tela);

    eng::Ref<eng::GameObject> parkoviste_;
    std::vector<Druh> druhy_;
};

// From the pool when there is one, else a plain new copy.
eng::GameObject* VezmiKopii(PollKopii* poll, const eng::GameObject& sablona, eng::Transform* rodic,
                            eng::Vector3 pozice, eng::Quaternion rotace);
// Back to the pool when there is one, else destroyed.
void VratKopii(PollKopii* poll, eng::GameObject& kopie);

}  // namespace hra
