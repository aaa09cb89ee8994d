/*
 * Declares the start-up component; its init flag is static and outlasts the instance, so a second
 * component does not repeat Init.
 */
#pragma once
// Hands the start-up over to the first real scene, once per process.
#include <string>

#include "engine/core/world.h"

namespace hra {

class NactiScenuInit : public eng::Component {
public:
    struct DebugNastaveni {
        bool deaktivuj = false;
        bool nactiJednou = false;
    };
    struct Scena {
        std::string init = "Init";
        std::string nactena = "Menu";
        // Empty means no one-time scene: nactena is then used from the first run.
        std::string nactenaJednou;
    };

    DebugNastaveni debug;
    Scena scena;

    static inline bool init = false;
    static inline NactiScenuInit* instance = nullptr;

    void Init();
    void NactiScenu();

    // The newest component takes over; OnDestroy clears the pointer only if it is still its own.
    void Awake() override { instance = this; }

    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    eng::Routine NactiPoDvouSnimcich(std::string jmeno);
};

}  // namespace hra
