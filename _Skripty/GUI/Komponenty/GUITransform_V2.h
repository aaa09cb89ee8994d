#pragma once
// Lays source rectangles over target rectangles (parent, anchors, position, rotation, size and
// scale) when its platform conditions hold, so one layout can take another's places.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_anchor.h"

namespace hra {

class GUITransform_V2 : public eng::Component {
public:
    enum class AutoProvadeni { Vypnuto = 0, Start = 1, OnEnable = 2 };
    struct DebugNastaveni {
        bool vynutAktivaci = false;
    };
    struct PodminkyNastaveni {
        bool aktivni = false;
        bool VR = false, TV = false, ovladac = false, desktop = false;
    };
    struct DvojiceNastaveni {
        std::string popis;
        eng::Ref<eng::RectTransform> zdroj, cil;
        bool schovej = false;
    };
    struct TextNastaveni {
        struct Velikost {
            bool aktivni = false;
            int velikost = 40;
        } velikost;
        struct Zarovnani {
            bool aktivni = false;
            eng::TextAnchor zarovnani = eng::TextAnchor::UpperLeft;
        } zarovnani;
    };

    DebugNastaveni debug;
    AutoProvadeni autoProvadeni = AutoProvadeni::Vypnuto;
    PodminkyNastaveni podminky;
    std::vector<DvojiceNastaveni> dvojice;
    TextNastaveni text;
    eng::Event<> metody;

    void Proved();
    bool TestPodminky() const;

    // The editor's force is only for authoring.
    void Awake() override { debug.vynutAktivaci = false; }
    void Start() override {
        if (autoProvadeni == AutoProvadeni::Start) Proved();
    }
    void OnEnable() override {
        if (autoProvadeni == AutoProvadeni::OnEnable) Proved();
    }

private:
    void Poloz(const DvojiceNastaveni& d) const;
};

}  // namespace hra
