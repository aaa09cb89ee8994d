#pragma once
// The persistent pop-up service: makes message and OK windows from its templates under its
// own canvas, at once or through the queue that shows queued windows one at a time.
//
// Callers that cannot be sure the manager exists use the static Zobraz / ZobrazOk, which log
// the request and do nothing without one; everything else tests `instance` first.
#include <string>
#include <utility>
#include <vector>

#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace hra {

class DialogManager : public eng::Component {
public:
    using MetodaOkDialog = DialogOkno::MetodaOkDialog;

    int dialogVyska = 300;
    int fontVelikost = 40;
    float delkaTrvaniZobrazeni = 2;
    eng::Ref<eng::GameObject> dialogOkno;
    eng::Ref<eng::GameObject> dialogOKOkno;
    eng::Ref<eng::Canvas> canvas;

    static inline DialogManager* instance = nullptr;

    // Each returns the window's transform, or null when no window was made.
    eng::Transform* ZobrazDialog(const std::string& text);
    eng::Transform* ZobrazDialog(const std::string& text, float delkaTrvaniZobrazeniOverride, bool okamzite = true);
    eng::Transform* ZobrazOkDialog(const std::string& text);
    // Without a callback nothing is shown.
    eng::Transform* ZobrazOkDialog(const std::string& text, MetodaOkDialog metoda);
    // A height of 0 or less is dialogVyska; a display time of 0 or less keeps the window up
    // until the player closes it.
    eng::Transform* ZobrazDialog(const std::string& text, float delkaTrvaniZobrazeniOverride, int vyskaOverride,
                                 bool okDialog, MetodaOkDialog metoda, bool schovejInterakci,
                                 eng::GameObject* vlastniDialogOkno, bool okamzite);

    // Every live window closes without its callback; waiting queued windows go too.
    void SchovejDialogyOkamzite();
    void SchovejDialogy();

    template <class... A>
    static eng::Transform* Zobraz(const std::string& text, A&&... a) {
        if (!instance) return BezManazeru(text);
        return instance->ZobrazDialog(text, std::forward<A>(a)...);
    }
    template <class... A>
    static eng::Transform* ZobrazOk(const std::string& text, A&&... a) {
        if (!instance) return BezManazeru(text);
        return instance->ZobrazOkDialog(text, std::forward<A>(a)...);
    }

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static eng::Transform* BezManazeru(const std::string& text);
    eng::GameObject* Sablona(bool okDialog, eng::GameObject* vlastniDialogOkno) const;
    DialogOkno* Vytvor(const eng::GameObject& sablona, int vyska);
    void Schovej(bool okamzite);

    // Every window made, in order of making.
    std::vector<eng::Ref<DialogOkno>> dialogOknaSkripy_;
};

}  // namespace hra
