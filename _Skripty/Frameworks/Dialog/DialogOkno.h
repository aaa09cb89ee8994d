#pragma once
// One pop-up window made by DialogManager: it grows in, stays for its display time or until
// the player interacts, shrinks out and is destroyed. Queued windows show one at a time.
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_mesh.h"

namespace hra {

class DialogOkno : public eng::Component {
public:
    using MetodaOkDialog = std::function<void()>;

    eng::Ref<eng::Text> dialogText;
    bool okDialog = false;
    eng::Ref<eng::Text> dialogOKText;
    eng::Ref<eng::GameObject> dialogOKButton;
    // The window's own rectangle; taken from the window itself when left empty.
    eng::Ref<eng::RectTransform> rectTransform;
    bool autoSchovej = false;
    float delkaTrvaniZobrazeni = 0;
    bool schovejInterakci = true;

    // No queued window is showing: the next queued window may show.
    static inline bool muzuDalsiDialog = true;
    MetodaOkDialog metodaOkDialog;

    void Zobraz(const std::string& text, bool okamzite);
    // Animated, with the callback: what the OK button runs.
    void SchovejOkno() { SchovejOkno(false, true); }
    void SchovejOkno(bool okamzite, bool provedMetodu);

    void Awake() override;
    void OnDestroy() override;

private:
    void VyberOK();
    void VratVyber();
    void UpravProVR();
    void ZacniZobrazeni();
    void SpustAnimaci(float rychlost);
    void NastavMeritko(float meritko);
    // Which close, if any, the player's input this frame asks for.
    enum class Zavreni { Zadne, SMetodou, BezMetody };
    Zavreni ZavreniVstupem() const;

    eng::Routine Fronta();
    eng::Routine Animace(float rychlost);
    eng::Routine AutoSchovani();
    eng::Routine ZnicPo(double sekundy);

    float pocitadlo_ = 0;
    eng::Ref<eng::GameObject> guiVybranePredtim_;
    eng::OwnRoutine autoSchovani_;
    eng::OwnRoutine fronta_;
    eng::OwnRoutine animace_;
    bool cekamVeFronte_ = false;
    // This window took the queue flag and gives it back when it goes.
    bool drzimFrontu_ = false;
    bool zaviram_ = false;
};

}  // namespace hra
