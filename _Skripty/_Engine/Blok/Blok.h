#pragma once
// One piece of the corridor: a template with a length and groups of empty slots. Each time it is
// placed the segment fills its slots with randomly chosen, sized and quarter-turned blocks, a
// few of them special, and joins the world generation's list of live segments. The blocks come
// from the world generation's pool when there is one and go back to it with their segment.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"

namespace hra {

class Blok : public eng::Component {
public:
    struct BlokyTypy {
        struct Normalni {
            // Range of the depth scale (z).
            eng::Vector2 velikost{1, 1};
            std::vector<eng::Ref<eng::GameObject>> blok;
        };
        struct Specialni {
            eng::Vector2 velikost{1, 1};
            // One factor for all three axes instead of a depth scale.
            bool velikostStejna = false;
            // Count range, both ends included.
            glm::ivec2 pocet{1, 1};
            std::vector<eng::Ref<eng::GameObject>> blok;
        };
        std::string popis;
        std::vector<eng::Ref<eng::Transform>> pozice;
        Normalni normalni;
        Specialni specialni;
    };

    // In unscaled units; the chain places the next segment delka x 1.65 further.
    float delka = 40;
    std::vector<BlokyTypy> bloky;
    // The object removed with the segment; its own object when unset.
    eng::Ref<eng::GameObject> gameobject;
    std::vector<eng::Ref<eng::GameObject>> schovej;

    // Hands the placed blocks, and the broken versions of destructible ones, back to the pool;
    // the next placing fills the slots anew.
    void VratBloky();

    void Awake() override;
    void OnEnable() override;

private:
    void Napln(const BlokyTypy& skupina);
    void PolozSpecialni(const BlokyTypy& skupina, std::vector<char>& obsazeno);
    void Poloz(const eng::GameObject* sablona, const eng::Transform& slot, eng::Vector3 velikost);

    // Copies of a template carry its components, so whether a placed block can break (and may
    // hold a broken version to hand back) is known from its template, looked at once a filling.
    bool Znicitelna(const eng::GameObject& sablona);

    struct Polozeny {
        eng::Ref<eng::GameObject> kopie;
        bool znicitelny = false;
    };
    bool naplnen_ = false;
    std::vector<Polozeny> polozene_;
    // A segment's lists name a few templates; past this many the rest are looked at each time.
    static constexpr int kZnameSablony = 8;
    std::pair<const eng::GameObject*, bool> znicitelneSablony_[kZnameSablony];
    int znamychSablon_ = 0;
};

}  // namespace hra
