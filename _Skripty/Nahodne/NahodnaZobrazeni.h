#pragma once
// One-time random visibility: groups shown or hidden by a chance, and exactly N objects of a
// group switched.
#include <string>
#include <vector>

#include "_Skripty/Nahodne/NahodnaAkce.h"

namespace hra {

enum class ZobrazSchovej { Zobraz = 0, Schovej = 1 };

class NahodnaZobrazeni : public NahodnaAkce<NahodnaZobrazeni> {
public:
    struct Objekty {
        std::string popis;
        ZobrazSchovej zobrazSchovej = ZobrazSchovej::Zobraz;
        float sanceProvedeni = 1;
        bool sanceNaObjekt = false;
        std::vector<eng::Ref<eng::GameObject>> objekt;
        std::vector<eng::Ref<eng::GameObject>> objektPrehozeni;
    };
    std::vector<Objekty> objekty;

    void Proved();
};

class NahodnaZobrazeniPocet : public NahodnaAkce<NahodnaZobrazeniPocet> {
public:
    struct Objekty {
        std::string popis;
        ZobrazSchovej zobrazSchovej = ZobrazSchovej::Zobraz;
        int pocet = 0;
        std::vector<eng::Ref<eng::GameObject>> objekt;
    };
    std::vector<Objekty> objekty;

    // The objects switched, in the order they were switched.
    std::vector<eng::GameObject*> Proved();

private:
    void Vyber(const Objekty& skupina, std::vector<eng::GameObject*>& prepnute);
};

}  // namespace hra
