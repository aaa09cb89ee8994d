/*
 * Sends a character to one random point after another for as long as this record exists and the
 * character has an enabled agent. Each round draws a point and a threshold, sets the destination,
 * then waits by distance or by time.
 */
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniNahodneChozeni.h"

#include "_Skripty/NavMesh/Postava/NavMesh_Postava_V2.h"
#include "engine/util/random.h"

namespace hra {

eng::Routine NavMesh_ChovaniNahodneChozeni::Beh(NavMesh_Postava_V2& postava) {
    // The routine is started on the character, so it can outlive this record; self is how it
    // notices.
    eng::Ref<NavMesh_ChovaniNahodneChozeni> self(this);
    init.Invoke();
    while (self) {
        eng::NavMeshAgent* a = postava.AktivniAgent();
        if (!a) co_return;
        eng::Vector3 stred = hledani.pozice ? hledani.pozice->position() : postava.VratTransform()->position();
        // A distance or a number of seconds, depending on dalsi.typ.
        float d = eng::Random::Range(dalsi.hodnota.x, dalsi.hodnota.y);
        eng::Vector3 bod = postava.NahodnaPoloha(stred, hledani.rozsah);
        a->autoBraking = autoZastav;
        postava.OpravaPozice();
        a->SetDestination(bod);
        postava.cilNastaven = true;
        if (dalsi.typ == CilTypDalsi::Vzdalenost) {
            // The remaining distance says nothing about the new destination until its path is
            // computed.
            co_await eng::WaitWhile([a] { return a->pathPending(); });
            while (a->remainingDistance() >= d) co_await eng::WaitSeconds(0.2);
        } else {
            co_await eng::WaitSeconds(d);
        }
        if (!self) co_return;
        co_await eng::WaitSeconds(eng::Random::Range(dalsi.cekej.x, dalsi.cekej.y));
        co_await eng::NextFrame();
    }
}

}  // namespace hra
