/*
 * Holds the settings and running state of both animators. Speeds, curves and end points are read
 * afresh in Update, so changing them acts on the next frame, while the random flips and the target
 * transform are settled once in Awake. The private clocks and weights carry progress from frame to
 * frame.
 */
#pragma once
// Moves a transform between two points (back and forth or once), spins it and pulses its size.
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/util/curve.h"

namespace hra {

class AnimaceTransform_V2 : public eng::Component {
public:
    enum class TypPosunu { PingPong = 0, Jednou = 1 };
    enum class TypProstoru { World = 0, Local = 1 };

    struct DebugNastaveni {
        float velikost = 0.075f;
    };
    struct PoziceNastaveni {
        bool aktivni = false;
        TypPosunu posun = TypPosunu::PingPong;
        TypProstoru prostor = TypProstoru::World;
        // Weight per second: at 0.1 the weight needs ten seconds from 0 to 1, and twenty for a
        // full ping-pong cycle.
        float rychlost = 0.1f;
        // Maps the weight to the share of the way from A to B.
        eng::AnimationCurve prubeh;
        // The starting weight for Jednou; for PingPong a phase added to the clock.
        float offset = 0;
        eng::Vector3 A{0};
        eng::Vector3 B{0};
    };
    struct NahodnaStrana {
        bool X = false, Y = false, Z = false;
    };
    struct RotaceNastaveni {
        bool aktivni = false;
        NahodnaStrana nahodnaStrana;
        // Turn per second about the object's own axes; Awake may flip the signs.
        eng::Vector3 rotace{200, 0, 0};
    };
    struct VelikostNastaveni {
        bool aktivni = false;
        eng::AnimationCurve krivka;
        float rychlost = 1;
    };

    std::string popis;
    DebugNastaveni debug;
    bool aktivni = true;
    bool animujPriPauze = false;
    PoziceNastaveni pozice;
    RotaceNastaveni rotace;
    VelikostNastaveni velikost;
    // Empty means the component's own transform. Awake copies the choice into tr_, so a later
    // change here has no effect.
    eng::Ref<eng::Transform> transformace;

    // Restarts the animation through a disable and enable.
    void Proved();
    // Resets the weights and the starting size but does not move the object; the position follows
    // at the next Update.
    void NastavPocatecni();
    void PrehodAktivaci() { aktivni = !aktivni; }
    bool Aktivni() const { return aktivni; }
    void SetAktivni(bool stav) { aktivni = stav; }
    void NastavOffsetPozici();
    eng::Transform* VratTransformaci() const { return tr_.get(); }

    float vahaPozice() const { return vahaPozice_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void NastavPozici(float vaha);
    void Posun(float dt);

    eng::Ref<eng::Transform> tr_;
    float deltaTimePouzity_ = 0;
    float pingPongHodnota_ = 0;
    float vahaPozice_ = 0;
    float vahaVelikost_ = 0;
};

// The older generation: always on, one rotation speed for the chosen axes.
class AnimaceTransform : public eng::Component {
public:
    // Numbered differently from the newer enum: Jednou is 2 here and 1 there, so values cannot be
    // carried over by number.
    enum class TypPosunu { Vypnuto = 0, PingPong = 1, Jednou = 2 };
    using TypProstoru = AnimaceTransform_V2::TypProstoru;

    bool animujPriPauze = false;
    TypPosunu typPosunu = TypPosunu::Vypnuto;
    TypProstoru typProstoru = TypProstoru::World;
    float rychlostPosunu = 0.1f;
    eng::AnimationCurve prubehPozice;
    float offsetPosunu = 0;
    // Awake then puts the object at its offset point, unless typPosunu is Vypnuto.
    bool offsetNastav = true;
    eng::Vector3 poziceA{0};
    eng::Vector3 poziceB{0};
    float rychlostOtaceni = 200;
    bool nahodnaStrana = false;
    bool rotX = false, rotY = false, rotZ = false;

    void Awake() override;
    void Update() override;

private:
    void NastavPozici(float vaha);

    float pingPongHodnota_ = 0;
    float deltaTimePouzity_ = 0;
    float vaha_ = 0;
};

}  // namespace hra
