/*
 * Holds the settings that decide when the layout runs, on which platforms, and what it writes.
 * autoProvadeni picks the engine event that triggers it, the platform switches are joined by OR,
 * and typAnchoru decides how pozice is read. The public methods let other code run it by hand.
 */
#pragma once
// The older layout component: moves, resizes or turns one rectangle when any of its switched-on
// platform conditions holds (always when none is switched on).
#include <vector>

#include "_Skripty/VR/VR_System.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace hra {

class GUITransform : public eng::Component {
public:
    enum class AutoProvadeni { Vypnuto = 0, Start = 1, OnEnable = 2 };
    enum class TypAnchoru { Absolute = 0, AbsoluteWithOffset = 1, Stretched = 2, Relative = 3 };
    enum class TypRotace { Globalni = 0, Lokalni = 1 };
    struct DebugNastaveni {
        bool vynutAktivaci = false;
    };

    DebugNastaveni debug;
    AutoProvadeni autoProvadeni = AutoProvadeni::Vypnuto;
    bool VR = false;
    // An empty list accepts any VR type; otherwise the current one must be listed.
    std::vector<VR_System::VR> typVR;
    bool TV = false;
    bool ovladac = false;
    bool desktop = false;
    bool windowsStore = false;
    bool shield = false;
    bool nastavPozici = false;
    TypAnchoru typAnchoru = TypAnchoru::Absolute;
    eng::Vector2 pozice{0.f};
    float poziceZ = 0;
    float sirka = 0, vyska = 0;
    bool nastavRotaci = false;
    TypRotace typRotace = TypRotace::Globalni;
    eng::Vector3 rotace{0.f};
    // When unset, the object's own rectangle is used.
    eng::Ref<eng::RectTransform> rectTransform;

    void Proved(bool testuj);
    void ZmenPozici();
    bool TestPodminek() const;

    void Start() override;
    void OnEnable() override;

private:
    void Auto(AutoProvadeni kdy);
    eng::RectTransform* Cil() const;
};

}  // namespace hra
