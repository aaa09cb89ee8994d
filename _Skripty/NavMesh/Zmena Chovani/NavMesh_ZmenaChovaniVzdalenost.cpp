/*
 * Polls the distance to a tagged target and calls Zmena or ZmenaZpet when the comparison with the
 * threshold flips. The routine waits for the target to exist, and looks it up again if it
 * disappears; meanwhile the last state stands.
 */
#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovaniVzdalenost.h"

#include "engine/util/random.h"

namespace hra {

void NavMesh_ZmenaChovaniVzdalenost::Start() {
    Inicializace();
    StartRoutine(Sledovani());
}

eng::Routine NavMesh_ZmenaChovaniVzdalenost::Sledovani() {
    co_await eng::WaitUntil([this] { return Init(); });
    const std::string* tag = &nastaveni.tag;
    co_await eng::WaitUntil([tag] { return eng::GameObject::FindWithTag(*tag) != nullptr; });
    eng::Ref<eng::Transform> cil = &eng::GameObject::FindWithTag(*tag)->transform();
    float prah = eng::Random::Range(nastaveni.vzdalenost.x, nastaveni.vzdalenost.y);
    // Starting at false, a target outside the condition triggers nothing. With MensiNez and a
    // threshold of 7, distance 6 brings the change and 7.5 the change back.
    bool plati = false;
    while (!Ukonceno()) {
        co_await eng::WaitSeconds(nastaveni.opakovaniTestu);
        // Asked again after the wait, since Postava() below returns null once the character is
        // gone.
        if (Ukonceno()) co_return;
        if (!cil) {
            if (eng::GameObject* go = eng::GameObject::FindWithTag(*tag)) cil = &go->transform();
            co_await eng::WaitSeconds(0.3);
            continue;
        }
        float d = eng::Distance(Postava()->position(), cil->position());
        bool ted = nastaveni.porovnani == PorovnaniVzdalenost::MensiNez ? d <= prah : d >= prah;
        if (ted == plati) continue;
        plati = ted;
        if (plati)
            Zmena();
        else
            ZmenaZpet();
    }
}

}  // namespace hra
