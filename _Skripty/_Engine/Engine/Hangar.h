#pragma once
// The mission hangar in front of the parked machine: shows the mission's goal, level number
// and the machine's mode, asks a VR player to centre the controller before take-off, and
// opens its doors when the flight begins.
#include <string>
#include <vector>

#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace hra {

class MiseNastaveni;

class Hangar : public eng::Component {
public:
    struct ZarovaniNastaveni {
        eng::Ref<eng::RectTransform> stredni;
        eng::Ref<eng::GameObject> stred;
        eng::Ref<eng::GameObject> panel;
    };
    struct SchopnostiNastaveni {
        std::string popis;
        Engine::Mode mod = Engine::Mode::Explorer;
        eng::Sprite modIkonka;
        std::vector<eng::Ref<eng::GameObject>> zobraz;
    };
    struct MiseGrafikaNastaveni {
        eng::Ref<eng::Image> ukol;
        eng::Ref<eng::Text> level;
    };

    eng::Ref<eng::GameObject> panel;
    ZarovaniNastaveni zarovani;
    std::vector<SchopnostiNastaveni> schopnosti;
    MiseGrafikaNastaveni mise;
    eng::Ref<eng::Image> modIkonka;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::AudioSource> zvuk;
    eng::Ref<eng::GameObject> dohrano;

    static inline Hangar* instance = nullptr;
    // Interface units from the centre within which the controller counts as centred.
    static constexpr float kRozsah = 170;
    static constexpr float kStred = 30;

    bool ovladacOdchylen = true;
    bool OvladacOdchylen() const { return ovladacOdchylen; }
    void SetOvladacOdchylen(bool stav);

    void NastavMisi(const MiseNastaveni& m);
    void Dohrano();
    // One centring test: places the marker by the steering value.
    void TestZarovnani();

    void Awake() override;
    void Start() override;
    void Update() override { TestZarovnani(); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    eng::Routine OtevriPoStartu();
};

}  // namespace hra
