#pragma once
// The older touch stick: it reads the screen's touches itself and keeps its own value, which
// nothing sums. Touches that begin in the lower left part of the screen drive it.
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/pointer_event.h"

namespace eng {
class Graphic;
class RectTransform;
struct Touch;
}  // namespace eng

namespace hra {

class OvladaniJoystickTouch : public eng::Component {
public:
    // Note the order: not the same as the current stick's.
    enum class TypJoysticku { Dynamicky = 0, Staticky = 1, Tapaci = 2 };
    enum class RozsahTyp { Pixely = 0, Procenta = 1 };
    enum class ZmizeniJoysticku { Okamzite = 0, Alfa = 1 };
    struct LerpRychlost {
        float tam = 16;
        float zpet = 5;
    };

    bool rawAxis = false;
    TypJoysticku typJoysticku = TypJoysticku::Dynamicky;
    float tapaciCitlivost = 1;
    RozsahTyp rozsahTyp = RozsahTyp::Pixely;
    float rozsahJoysticku = 100;
    float procentaHorizontalne = 70;
    float procentaVertikalne = 70;
    ZmizeniJoysticku zmizeniJoysticku = ZmizeniJoysticku::Okamzite;
    float casAlfa = 0.5f;
    eng::Ref<eng::RectTransform> joystickStatickyPodklad, joystickDynamickyZacatek, joystickPacka;
    bool vysledekAnimujPacku = false;
    LerpRychlost lerpRychlost;
    eng::Vector2 vysledekJoysticku{0, 0};

    // The stick's radius in screen pixels; 0 until set up (and for a static stick without a base).
    float Rozsah() const { return rozsah_; }

    void Start() override;
    void Update() override;

private:
    void KrokTouch(const eng::Touch& t);
    void KrokHodnota(float dt);
    void KrokTapaci(float dt);
    void Zacni(const eng::Touch& t);
    void NastavCil(eng::Vector2 dotyk);
    void Zobraz(eng::RectTransform* rt, bool zobraz);
    void Pauza();
    bool NadRozhranim(eng::Vector2 pozice);
    bool VOblasti(eng::Vector2 p) const { return p.x < sirka_ * oblastX_ && p.y < vyska_ * oblastY_; }

    bool nastaven_ = false;
    bool pauza_ = false;
    float sirka_ = 0, vyska_ = 0, oblastX_ = 0, oblastY_ = 0, rozsah_ = 0;
    eng::Ref<eng::Graphic> obrazekZacatek_, obrazekPacka_;
    eng::Vector2 start_{0, 0};
    eng::Vector2 posun_{0, 0};  // the finger's offset from the start, held and limited
    eng::Vector2 cil_{0, 0};
    eng::Vector2 tapBod_{0, 0};
    int prst_ = -1;
    bool zapnuto_ = false, ovladam_ = false, vracim_ = false;
    std::vector<eng::RaycastResult> zasahy_;
};

}  // namespace hra
