#pragma once
// The persistent pop-up service. For now a window is only logged; the windows themselves
// come with the dialog templates.
#include <functional>
#include <string>

#include "engine/core/world.h"

namespace hra {

class DialogManager : public eng::Component {
public:
    using MetodaOkDialog = std::function<void()>;

    int dialogVyska = 300;
    int fontVelikost = 40;
    float delkaTrvaniZobrazeni = 2;

    static inline DialogManager* instance = nullptr;

    eng::Transform* ZobrazDialog(const std::string& text);
    eng::Transform* ZobrazDialog(const std::string& text, float delkaTrvaniZobrazeniOverride, bool okamzite = true);
    eng::Transform* ZobrazOkDialog(const std::string& text, MetodaOkDialog metoda = nullptr);
    eng::Transform* ZobrazDialog(const std::string& text, float delkaTrvaniZobrazeniOverride, int vyskaOverride,
                                 bool okDialog, MetodaOkDialog metoda, bool schovejInterakci,
                                 eng::GameObject* vlastniDialogOkno, bool okamzite);

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
