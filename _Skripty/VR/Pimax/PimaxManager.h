#pragma once
// The holder for a second headset vendor's platform: an active switch and two development
// tests of the device id. The developer device lists ship empty, so both tests answer false.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace hra {

class PimaxManager : public eng::Component {
public:
    enum class Typ { Vypnuto = 0, VR = 1, Normal = 2 };
    struct DebugNastaveni {
        Typ typ = Typ::Vypnuto;
    };

    DebugNastaveni debug;
    bool aktivni = true;
    static inline PimaxManager* instance = nullptr;
    // 32 hex digits each; a developer adds their own device here, never in a release.
    static inline std::vector<std::string> vyvojarOculus;
    static inline std::vector<std::string> vyvojarPimaxCrystal;

    static bool DebugMujOculus() { return MaId(vyvojarOculus); }
    static bool DebugMujPimaxCrystal() { return MaId(vyvojarPimaxCrystal); }

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static bool MaId(const std::vector<std::string>& ids);
};

}  // namespace hra
