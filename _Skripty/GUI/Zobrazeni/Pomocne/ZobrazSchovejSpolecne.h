#pragma once
// What both generations of the condition component share: the condition tests, the formula of
// alternatives of conjunctions, the lists applied for an outcome and the load counter.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/ui/selectable.h"

namespace hra::zobraz {

// The moments at which both generations apply themselves.
enum class AutoProvadeni { Vypnuto = 0, Awake = 1, Start = 2, OnEnable = 3, OnDisable = 4 };

// Runs the component's Proved at the moment its autoProvadeni names.
template <class Komponenta>
class AutoProvadeniKomponenta : public eng::Component {
public:
    AutoProvadeni autoProvadeni = AutoProvadeni::Vypnuto;

    void Awake() override { Auto(AutoProvadeni::Awake); }
    void Start() override { Auto(AutoProvadeni::Start); }
    void OnEnable() override { Auto(AutoProvadeni::OnEnable); }
    void OnDisable() override { Auto(AutoProvadeni::OnDisable); }

private:
    void Auto(AutoProvadeni kdy) {
        if (autoProvadeni == kdy) static_cast<Komponenta*>(this)->Proved();
    }
};

// One condition by its stored value; values of no condition are false. The older generation
// knows fewer conditions: its stored values outside its list are false too.
bool TestPodminky(int hodnota, bool starsiGenerace = false);

struct Term {
    bool negace = false;
    int podminka = 0;
};

// No alternative: holds. An alternative holds when it has terms and all of them hold.
template <class Kombinace, class Test>
bool Formule(const std::vector<Kombinace>& podminky, Test test) {
    if (podminky.empty()) return true;
    for (const Kombinace& k : podminky) {
        if (k.podminky.empty()) continue;
        bool plati = true;
        for (const auto& t : k.podminky)
            if (test(int(t.podminka)) == t.negace) {
                plati = false;
                break;
            }
        if (plati) return true;
    }
    return false;
}

// The six lists of one outcome, applied in this order; missing entries are skipped.
struct Seznamy {
    const std::vector<eng::Ref<eng::GameObject>>& zobraz;
    const std::vector<eng::Ref<eng::GameObject>>& schovej;
    const std::vector<eng::Ref<eng::Selectable>>& interaktivuj;
    const std::vector<eng::Ref<eng::Selectable>>& deinteraktivuj;
    const std::vector<eng::Ref<eng::Animator>>& animatorAktivuj;
    const std::vector<eng::Ref<eng::Animator>>& animatorDeaktivuj;
};
void Aplikuj(const Seznamy& s);

// The counter key: the object's name, then "_" and the first object of each non-empty list.
// A list whose first entry is gone adds nothing (logged), so the key never names a dead object.
std::string KlicPocitadla(const std::string& jmeno, const std::vector<eng::Ref<eng::GameObject>>& zobraz,
                          const std::vector<eng::Ref<eng::GameObject>>& schovej);
// Adds one load; true once the stored count reaches `pocet`.
bool PocitadloDosazeno(const std::string& klic, int pocet);

}  // namespace hra::zobraz
