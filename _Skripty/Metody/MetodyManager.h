/*
 * Declares a component whose four lifecycle hooks all pass through Auto, which calls Proved only
 * for the moment chosen in autoProvadeni. The delay and the run limit are separate switches and
 * can be combined.
 */
#pragma once
// Runs a scene-bound call list, optionally after a real-time delay and a limited number of times.
#include <string>

#include "engine/core/world.h"

namespace hra {

class MetodyManager : public eng::Component {
public:
    enum class AutoProvadeni { Vypnuto = 0, Awake = 1, Start = 2, OnEnable = 3, OnDisable = 4 };
    struct PocetProvedeniNastaveni {
        bool aktivni = false;
        // With a limit of 0 and aktivni set, the list does not run at all.
        int maximalni = 1;
    };
    struct CekaniNastaveni {
        bool aktivni = false;
        float cas = 0;
    };

    std::string popis;
    AutoProvadeni autoProvadeni = AutoProvadeni::Vypnuto;
    PocetProvedeniNastaveni pocetProvedeni;
    CekaniNastaveni cekani;
    eng::Event<> metoda;

    // Counts only runs made while the limit is active; unlimited runs leave it unchanged.
    int KolikratProvedeno() const { return kolikratProvedeno_; }
    bool CekamNaProvedeni() const { return cekamNaProvedeni_; }
    void Proved();

    void Awake() override { Auto(AutoProvadeni::Awake); }
    void Start() override { Auto(AutoProvadeni::Start); }
    void OnEnable() override { Auto(AutoProvadeni::OnEnable); }
    void OnDisable() override { Auto(AutoProvadeni::OnDisable); }

private:
    void Auto(AutoProvadeni kdy) {
        if (autoProvadeni == kdy) Proved();
    }
    void Zavolej();
    eng::Routine Cekej();

    int kolikratProvedeno_ = 0;
    // True from the start of a delay until its call returns; meanwhile further Proved calls are
    // dropped.
    bool cekamNaProvedeni_ = false;
};

}  // namespace hra
