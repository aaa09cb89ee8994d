#pragma once
// Activates, deactivates, destroys or toggles objects on a lifecycle moment, the first touch,
// by chance and after a real-time delay.
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace hra {

class NastavGameobject : public eng::Component {
public:
    enum class AutoProvadeni { Vypnuto = 0, Awake = 1, Start = 2, Dotykem = 3, OnEnable = 4, OnDisable = 5 };
    enum class Nastav { Aktivuj = 0, Deaktivuj = 1, Destroy = 2, Prepni = 3 };

    std::string popis;
    AutoProvadeni autoProvadeni = AutoProvadeni::Vypnuto;
    float sanceNaProvedeni = 1;
    Nastav nastaveni = Nastav::Aktivuj;
    float casProvedeni = 0;
    std::vector<eng::Ref<eng::GameObject>> gameobjekty;
    std::vector<std::string> nastavPodleJmena;
    std::vector<std::string> nastavPodleTagu;

    void Proved();

    void Awake() override;
    void Start() override { Auto(AutoProvadeni::Start); }
    void OnEnable() override { Auto(AutoProvadeni::OnEnable); }
    void OnDisable() override { Auto(AutoProvadeni::OnDisable); }
    void OnDestroy() override { StopRoutine(odlozene_); }

private:
    void Auto(AutoProvadeni kdy) {
        if (autoProvadeni == kdy) Proved();
    }
    void Vyhledej();
    void Aplikuj();
    eng::Routine Odlozene();
    eng::Routine CekejNaDotyk();

    // Names and tags are looked up once: a later run acts on the same objects again instead
    // of listing them once more.
    bool vyhledano_ = false;
    eng::RoutineHandle odlozene_;
};

// Shows and hides objects by whether the device's local date has reached a day.
class NastavGameobjectDatum : public eng::Component {
public:
    int rok = 2016;
    int mesic = 9;
    int den = 20;
    std::vector<eng::Ref<eng::GameObject>> objektyProZobrazeniNesplneno, objektyProSkrytiNesplneno;
    std::vector<eng::Ref<eng::GameObject>> objektyProZobrazeniSplneno, objektyProSkrytiSplneno;

    // The local date and time the comparison reads; the device's clock unless a test sets another.
    static inline std::tm (*mistniCas)() = nullptr;

    void Start() override;
};

// Makes objects follow its own enabling and disabling.
class SynchronizujGameobject : public eng::Component {
public:
    enum class TypSpousteni { BuildEditor = 0, Build = 1, Editor = 2, EditorHraje = 3, EditorNehraje = 4 };

    std::string popis;
    TypSpousteni spousteni = TypSpousteni::BuildEditor;
    bool onEnable = true;
    bool onDisable = true;
    bool opacneChovani = false;
    std::vector<eng::Ref<eng::GameObject>> objekt;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Plati() const;
    void Nastav(bool stav);
};

}  // namespace hra
