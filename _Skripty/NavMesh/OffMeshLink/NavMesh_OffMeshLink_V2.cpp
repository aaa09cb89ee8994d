/*
 * Moves an agent's transform across off-mesh links by hand. Start launches Linky, an endless loop
 * that waits for a link, fires the animation trigger, awaits the chosen movement and then reports
 * the link as complete. A link's override is written into parabola for one jump, and Skok puts the
 * values stored by Start back.
 */
#include "_Skripty/NavMesh/OffMeshLink/NavMesh_OffMeshLink_V2.h"

#include "_Skripty/NavMesh/OffMeshLink/NavMesh_OffMeshLinkOverride_V2.h"
#include "engine/core/time.h"

namespace hra {

// Without an agent no routine starts; Linky relies on that and takes the agent unchecked.
void NavMesh_OffMeshLink_V2::Start() {
    eng::NavMeshAgent* a = komponenty.navMeshAgent.get();
    if (!a) return;
    trAgent = &a->transform();
    puvodniParabolaVyska = parabola.vyska;
    puvodniParabolaDelkaTrvani = parabola.trvani;
    StartRoutine(Linky());
}

// The agent's transform sits baseOffset above the mesh, so the link's end is raised by as much: an
// end at height 2 with an offset of 0.5 gives 2.5.
eng::Vector3 NavMesh_OffMeshLink_V2::Konec(const eng::OffMeshLinkData& data) const {
    return data.endPos + eng::kUp * komponenty.navMeshAgent->baseOffset;
}

eng::Routine NavMesh_OffMeshLink_V2::Linky() {
    eng::NavMeshAgent* a = komponenty.navMeshAgent.get();
    // Otherwise the agent would cross the link itself while the routines move its transform.
    a->autoTraverseOffMeshLink = false;
    while (true) {
        co_await eng::WaitUntil([a] { return a->isOnOffMeshLink(); });
        eng::OffMeshLinkData data = a->currentOffMeshLinkData();
        auto* prepis = data.owner ? data.owner->GetComponent<NavMesh_OffMeshLinkOverride_V2>() : nullptr;
        if (animace.aktivni && animace.animator) animace.animator->SetTrigger(animace.trigger);
        switch (typPrechodu) {
            // Nothing is moved here; completing the link below is the whole crossing.
            case MetodaPresunu::Teleport: break;
            case MetodaPresunu::Linearni: co_await Primo(Konec(data)); break;
            case MetodaPresunu::Parabola:
                if (prepis) {
                    parabola.vyska = prepis->parabola.vyska;
                    parabola.trvani = prepis->parabola.trvani;
                }
                co_await Skok(Konec(data));
                break;
            case MetodaPresunu::Krivka: co_await PoKrivce(Konec(data)); break;
        }
        a->CompleteOffMeshLink();
    }
}

// At speed 0 the character never moves, and the crossing never ends.
eng::Routine NavMesh_OffMeshLink_V2::Primo(eng::Vector3 konec) {
    // The limit is on the squared distance: 1e-10 stands for 0.00001 units.
    while (trAgent && eng::SqrMagnitude(trAgent->position() - konec) >= 1e-10f) {
        float krok = komponenty.navMeshAgent->speed * eng::Time::deltaTime() * linearni.rychlost;
        trAgent->SetPosition(eng::MoveTowards(trAgent->position(), konec, krok));
        co_await eng::NextFrame();
    }
}

eng::Routine NavMesh_OffMeshLink_V2::Skok(eng::Vector3 konec) {
    eng::Vector3 start = trAgent->position();
    // t goes from 0 to 1 in trvani seconds: at 0.5 seconds, a frame of 0.1 adds 0.2.
    for (float t = 0; t < 1; t += eng::Time::deltaTime() / parabola.trvani) {
        if (!trAgent) co_return;
        // Height above the straight line, 0 at both ends and vyska in the middle: for a vyska of
        // 2, 4 * 2 * (0.5 - 0.25) = 2.
        float vyska = 4 * parabola.vyska * (t - t * t);
        trAgent->SetPosition(start + (konec - start) * eng::Clamp01(t) + eng::kUp * vyska);
        co_await eng::NextFrame();
    }
    // Without this, the next link that has no override would be jumped with this link's values.
    parabola.vyska = puvodniParabolaVyska;
    parabola.trvani = puvodniParabolaDelkaTrvani;
    co_await eng::NextFrame();
}

eng::Routine NavMesh_OffMeshLink_V2::PoKrivce(eng::Vector3 konec) {
    eng::Vector3 start = trAgent->position();
    for (float t = 0; t < 1; t += eng::Time::deltaTime() / krivka.trvani) {
        if (!trAgent) co_return;
        // The curve's value is added as height in units, so a curve that does not begin at 0 lifts
        // the character abruptly at the start.
        trAgent->SetPosition(start + (konec - start) * eng::Clamp01(t) + eng::kUp * krivka.prubeh.Evaluate(t));
        co_await eng::NextFrame();
    }
    co_await eng::NextFrame();
}

}  // namespace hra
