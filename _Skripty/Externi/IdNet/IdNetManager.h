#pragma once
// The web game portals' adapters. No portal runs here: their calls are accepted and do nothing.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace eng {
class Text;
}

namespace hra {

class IdNetManager : public eng::Component {
public:
    // The portal's application id: a setting that ships empty (the portal is not ours).
    std::string appId;
    bool reklamaPriLoadingu = false;

    static inline IdNetManager* instance = nullptr;

    void NastavSkore(int /*skore*/, bool /*vetsiJeLepsi*/, const std::string& /*jmenoTabulky*/) {}
    void SchovejGUI() {}
    void PosliSkore() {}
    void PosliSkoreZobrazTabulku() {}
    // Only on the portal's platform, which this is not.
    void PosliAchievementNaServer(const std::string& jmenoAchievementu, const std::string& klic);

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

class IdNet_BrandingTlacitko : public eng::Component {
public:
    enum class TypTlacitka { IdNet = 0, Y8 = 1, MoreGames = 2 };
    TypTlacitka typTlacitka = TypTlacitka::IdNet;
    void Proved() {}
};

class IdNet_PrihlaseniTlacitko : public eng::Component {
public:
    enum class AkcePoPrihlaseni { Vypnuto = 0, PosliSkore = 1, PosliSkoreAZobrazTabulku = 2, SchovejTlacitko = 3 };
    enum class DebugJmeno { Vypnuto = 0, Kratke = 1, Stredni = 2, Dlouhe = 3 };
    std::vector<AkcePoPrihlaseni> akcePoPrihlaseni;
    bool umozniOdhlaseni = true;
    bool schovejKdyzJePrihlasen = false;
    DebugJmeno debugJmeno = DebugJmeno::Vypnuto;
    eng::Ref<eng::Text> textJmeno;
    int kratkeJmeno = 46, stredniJmeno = 30, dlouheJmeno = 20;
    void Proved() {}
};

class IdNet_ZobrazAchievementyTlacitko : public eng::Component {
public:
    void Proved() {}
};

class IdNet_ZobrazTabulkuTlacitko : public eng::Component {
public:
    bool vetsiJeLepsi = true;
    std::string jmenoTabulky = "Best score";
    void Proved() {}
};

class KongregateManager : public eng::Component {
public:
    static inline KongregateManager* instance = nullptr;

    void PosliNaServer(const std::string& /*jmenoStatistiky*/, int /*hodnotaStatistiky*/) {}
    void OnKongregateAPILoaded(const std::string& /*userInfoString*/) {}

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

class GameArterManager : public eng::Component {
public:
    std::vector<std::string> reklamaPanel;
    std::vector<std::string> vylouceneSceny{"Init", "Menu"};
};

// Install attribution: not connected; its keys are settings that ship empty.
class AppsFlyerManager : public eng::Component {
public:
    bool debugMode = false;
    std::string key, appleID, androidID, androidDevKey;
};

// Bandwidth sharing: not connected; its client ids are settings that ship empty.
class OxylabsManager : public eng::Component {
public:
    std::string androidCID, windowsCID;
    void Awake() override { eng::DontDestroyOnLoadWhenRoot(&gameObject()); }
};

}  // namespace hra
