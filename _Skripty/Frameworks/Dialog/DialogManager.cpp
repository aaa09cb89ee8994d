#include "_Skripty/Frameworks/Dialog/DialogManager.h"

#include "engine/util/log.h"

namespace hra {

void DialogManager::Awake() {
    instance = this;
    eng::DontDestroyOnLoad(&gameObject());
}

eng::Transform* DialogManager::ZobrazDialog(const std::string& text) {
    return ZobrazDialog(text, delkaTrvaniZobrazeni, 0, false, nullptr, true, nullptr, true);
}

eng::Transform* DialogManager::ZobrazDialog(const std::string& text, float delka, bool okamzite) {
    return ZobrazDialog(text, delka, 0, false, nullptr, true, nullptr, okamzite);
}

eng::Transform* DialogManager::ZobrazOkDialog(const std::string& text, MetodaOkDialog metoda) {
    return ZobrazDialog(text, 0, 0, true, std::move(metoda), true, nullptr, true);
}

eng::Transform* DialogManager::ZobrazDialog(const std::string& text, float delka, int vyska, bool okDialog,
                                            MetodaOkDialog, bool, eng::GameObject*, bool okamzite) {
    eng::Logf("DialogManager: {} [{} s, vyska {}{}{}]", text, delka, vyska > 0 ? vyska : dialogVyska,
              okDialog ? ", OK" : "", okamzite ? "" : ", fronta");
    return nullptr;
}

}  // namespace hra
