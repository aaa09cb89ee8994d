/*
 * Walks a character along a list of targets. Beh is the runner: PrvniCil picks the starting index,
 * BodCile turns a target into a point, the agent is sent there, and CekejNaDalsi holds the routine
 * until the target may be left. Past the last target, DalsiKolo decides whether the list starts
 * over. Awake starts a search for each tagged target, which fills the same position lists that
 * BodCile reads and may rebuild.
 */
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniTrasa.h"

#include <algorithm>

#include "_Skripty/NavMesh/Postava/NavMesh_Postava_V2.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace hra {

// Each search is a routine of its own, so a tag that never appears does not hold up the others.
void NavMesh_ChovaniTrasa::Awake() {
    for (int i = 0; i < int(cil.size()); ++i)
        if (!cil[std::size_t(i)].pozice.tag.empty()) StartRoutine(HledejPodleTagu(i));
}

// Once per frame until an object has the tag; then all of them become positions.
eng::Routine NavMesh_ChovaniTrasa::HledejPodleTagu(int index) {
    PoziceNastaveni* p = &cil[std::size_t(index)].pozice;
    co_await eng::WaitUntil([p] { return eng::GameObject::FindWithTag(p->tag) != nullptr; });
    p = &cil[std::size_t(index)].pozice;
    // Found objects are added to the positions already in the list; they do not replace them.
    for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag(p->tag)) p->pozice.emplace_back(&go->transform());
}

int NavMesh_ChovaniTrasa::PrvniCil() const {
    switch (prvni) {
        case CilVyber::Nahodny: return eng::Random::Range(0, int(cil.size()));
        case CilVyber::Nejblizsi:
            eng::LogError("<color=red>!!!!!!!!!!!!!!!!!!!!!! NEJBLIZSI NENI DODELANO</color>");
            return 0;
        // An index outside the list moves to the nearer end: with 3 targets, 7 becomes 2 and -4
        // becomes 0. The list must not be empty, or the upper bound would be -1; Beh checks that
        // before the call.
        case CilVyber::Konkretni: return std::clamp(indexKonkretni, 0, int(cil.size()) - 1);
        case CilVyber::Postupne: break;
    }
    return 0;
}

// hotovo counts the repeats granted, not the passes: the first pass is free, so a pocet of 2 gives
// three passes. A pocet of 0 repeats without end, a negative one not at all.
bool NavMesh_ChovaniTrasa::DalsiKolo(int& hotovo) const {
    if (!cykly.aktivni || cykly.pocet < 0) return false;
    if (cykly.pocet > 0 && hotovo >= cykly.pocet) return false;
    ++hotovo;
    return true;
}

eng::Routine NavMesh_ChovaniTrasa::Beh(NavMesh_Postava_V2& postava) {
    eng::Ref<NavMesh_ChovaniTrasa> self(this);
    int hotovo = 0;
    init.Invoke();
    if (cil.empty()) {
        eng::LogWarningf("NavMesh Trasa {}: trasa nema zadny cil", gameObject().name());
        co_return;
    }
    // The chosen start index matters for the first pass alone; later passes begin at target 0.
    for (int i = PrvniCil();; ++i) {
        if (!self) co_return;
        if (i >= int(cil.size())) {
            if (!DalsiKolo(hotovo)) co_return;
            // Without this pause, a repeating route whose targets are all skipped would loop
            // without giving control back.
            co_await eng::NextFrame();
            // The loop's own increment turns this into 0, the first target.
            i = -1;
            continue;
        }
        CilNastaveni& c = cil[std::size_t(i)];
        // A target whose tag search has found nothing yet is passed over as well; a later pass may
        // find it filled.
        if (c.deaktivuj || c.pozice.pozice.empty()) continue;
        bool mam = false;
        eng::Vector3 bod{0.f};
        co_await BodCile(postava, c, mam, bod);
        // A lost record also continues, and the check at the top of the loop then ends the routine
        // before cil is touched.
        if (!mam || !self) continue;
        eng::NavMeshAgent* a = postava.agent.navMeshAgent.get();
        if (!a) co_return;
        // Braking is forced on when the point is the same as last time, as on a repeating route
        // with one target. The stored point is the one without the random offset; with it the two
        // would hardly ever be equal.
        a->autoBraking = bod == postava.predchoziCilovaPozice || c.autoZastav;
        co_await eng::WaitWhile([a] { return a->pathPending(); });
        postava.OpravaPozice();
        if (a->isActiveAndEnabled()) {
            float o = c.pozice.offset;
            // The offset is drawn separately for the two horizontal axes, so an offset of 2 gives
            // a square 4 wide around the point. The height stays that of the point.
            a->SetDestination(bod + eng::Vector3(eng::Random::Range(-o, o), 0, eng::Random::Range(-o, o)));
            postava.cilNastaven = true;
        }
        postava.predchoziCilovaPozice = bod;
        co_await CekejNaDalsi(postava, cil[std::size_t(i)]);
    }
}

// The target's point, or none (mam false) when the runner goes on with the next target.
eng::Routine NavMesh_ChovaniTrasa::BodCile(NavMesh_Postava_V2& postava, CilNastaveni& c, bool& mam, eng::Vector3& bod) {
    std::vector<eng::Ref<eng::Transform>>& seznam = c.pozice.pozice;
    const std::string& tag = c.pozice.tag;
    eng::Vector3 kde = postava.VratTransform()->position();
    if (c.pozice.vyber == PoziceVyber::Nejblizsi) {
        // A position 9999 or farther away is never chosen. Of two equally near ones the earlier in
        // the list wins.
        float nejmene = 9999;
        for (const eng::Ref<eng::Transform>& t : seznam) {
            if (!t || eng::Distance(kde, t->position()) >= nejmene) continue;
            nejmene = eng::Distance(kde, t->position());
            bod = t->position();
            mam = true;
        }
        if (mam) co_return;
        // Without a tag nothing could ever refill the list.
        if (tag.empty()) {
            eng::LogWarningf("NavMesh Trasa {}: cil \"{}\" nema zadnou pozici ani tag", gameObject().name(), c.popis);
            co_return;
        }
        seznam.clear();
        while (eng::GameObject::FindGameObjectsWithTag(tag).empty()) co_await eng::WaitSeconds(0.3);
        for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag(tag)) seznam.emplace_back(&go->transform());
        // mam is still false, so the runner moves on to the next target and the refilled list
        // serves a later pass.
        co_return;
    }
    int k = eng::Random::Range(0, int(seznam.size()));
    if (eng::Transform* t = seznam[std::size_t(k)].get()) {
        bod = t->position();
        mam = true;
        co_return;
    }
    if (tag.empty()) {
        eng::LogWarningf("NavMesh Trasa {}: pozice cile \"{}\" zmizela", gameObject().name(), c.popis);
        co_return;
    }
    // Just the drawn entry is replaced, by one object with the tag, and its point is used in this
    // same call. The list keeps its length, and the new object may already be in it.
    seznam.erase(seznam.begin() + k);
    eng::GameObject* go = nullptr;
    while (!(go = eng::GameObject::FindWithTag(tag))) co_await eng::WaitSeconds(0.3);
    seznam.emplace_back(&go->transform());
    bod = go->transform().position();
    mam = true;
}

eng::Routine NavMesh_ChovaniTrasa::CekejNaDalsi(NavMesh_Postava_V2& postava, const CilNastaveni& c) {
    float d = eng::Random::Range(c.dalsi.hodnota.x, c.dalsi.hodnota.y);
    eng::NavMeshAgent* a = postava.agent.navMeshAgent.get();
    switch (c.dalsi.typ) {
        case CilTypDalsi::Vzdalenost:
            co_await eng::WaitWhile([a] { return a->pathPending(); });
            while (a->remainingDistance() >= d) co_await eng::WaitSeconds(0.2);
            break;
        case CilTypDalsi::Cas: co_await eng::WaitSeconds(d); break;
        case CilTypDalsi::Manualni: {
            NavMesh_Postava_V2* p = &postava;
            co_await eng::WaitUntil([p] { return p->dalsiCilManualni; });
            // One request leaves one target. A request made before this wait began still counts,
            // because the flag stays set until it is used up here.
            postava.dalsiCilManualni = false;
            break;
        }
    }
}

}  // namespace hra
