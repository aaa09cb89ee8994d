#pragma once
// A route through targets; each target is one of its positions (a random one or the nearest),
// left after a distance, a time or when the scene asks for the next one. Cycles are optional.
#include <string>
#include <vector>

#include "_Skripty/NavMesh/Chovani/NavMesh_Chovani.h"
#include "engine/core/event.h"

namespace hra {

class NavMesh_Postava_V2;

class NavMesh_ChovaniTrasa : public NavMesh_Chovani {
public:
    enum class CilVyber { Postupne = 0, Nahodny = 1, Nejblizsi = 2, Konkretni = 3 };
    enum class CilTypDalsi { Vzdalenost = 0, Cas = 1, Manualni = 2 };
    enum class PoziceVyber { Nahodny = 0, Nejblizsi = 1 };

    struct PoziceNastaveni {
        PoziceVyber vyber = PoziceVyber::Nahodny;
        std::string tag;
        float offset = 0;
        std::vector<eng::Ref<eng::Transform>> pozice;
    };
    struct DalsiCilNastaveni {
        CilTypDalsi typ = CilTypDalsi::Vzdalenost;
        eng::Vector2 hodnota{2, 3};
    };
    struct CilNastaveni {
        std::string popis;
        bool deaktivuj = false;
        bool autoZastav = true;
        PoziceNastaveni pozice;
        DalsiCilNastaveni dalsi;
    };
    struct CyklovaniNastaveni {
        bool aktivni = false;
        int pocet = 0;
    };

    eng::Event<> init;
    CilVyber prvni = CilVyber::Postupne;
    int indexKonkretni = 0;
    std::vector<CilNastaveni> cil = std::vector<CilNastaveni>(1);
    CyklovaniNastaveni cykly;

    // The runner: the character walks the route.
    eng::Routine Beh(NavMesh_Postava_V2& postava);

    void Awake() override;

private:
    int PrvniCil() const;
    // False when the runner is past its last target and its cycles are done.
    bool DalsiKolo(int& hotovo) const;
    eng::Routine HledejPodleTagu(int index);
    eng::Routine BodCile(NavMesh_Postava_V2& postava, CilNastaveni& c, bool& mam, eng::Vector3& bod);
    eng::Routine CekejNaDalsi(NavMesh_Postava_V2& postava, const CilNastaveni& c);
};

}  // namespace hra
