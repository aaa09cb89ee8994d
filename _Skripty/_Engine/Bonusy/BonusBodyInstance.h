#pragma once
// A floating bonus-points text, lent from a pool: it fades to nothing in about 2.2 s and the
// pool takes it back by its age.
#include "_Skripty/Poll/PollObjekt.h"
#include "engine/core/world.h"
#include "engine/render/text_mesh.h"

namespace hra {

class BonusBodyInstance : public eng::Component {
public:
    eng::Ref<eng::TextMesh> textMesh;
    eng::Ref<PollObjekt> pollObjekt;
    float alfa = 1;

    static constexpr float rychlostMizeni = 0.45f;

    void ZPollu() { alfa = 1; }

    void Awake() override {
        if (!textMesh) textMesh = GetComponentInChildren<eng::TextMesh>(true);
        if (!pollObjekt) pollObjekt = GetComponent<PollObjekt>();
    }
    void Start() override {
        if (pollObjekt) pollObjekt->metodaZPollu = [this] { ZPollu(); };
    }
    void Update() override {
        alfa -= rychlostMizeni * eng::Time::deltaTime();
        if (textMesh) textMesh->SetColor({0, 0, 0, alfa});
    }
};

}  // namespace hra
