#pragma once
// Link buttons: a web address for the desktop's browser, or another application's page in the
// headset store. Both remember that their link was opened and can then hide themselves.
#include <cstdint>
#include <string>

#include "engine/core/world.h"

namespace hra {

// What the two generations of the web button share.
namespace odkaz {
// "<prefix>" + the object's name + "_" + its parent's name.
std::string Klic(const char* prefix, const eng::Component& tlacitko);
// Opens the address and remembers it; an empty or refused address does nothing.
void OtevriWeb(eng::Component& tlacitko, const std::string& adresa, const std::string& popisAnalytika,
               bool schovejPoOtevreni);
// Web links are never offered in VR or on a TV, nor once opened when they hide afterwards.
void SchovejWeb(eng::Component& tlacitko, bool schovejPoOtevreni);
}  // namespace odkaz

class GUIOtevriWeb_V2 : public eng::Component {
public:
    struct Nastaveni {
        bool schovejPoOtevreni = false;
    };
    struct MobilyNastaveni {
        std::string android = "https://example.org/litatko/android";
        std::string iOS = "https://example.org/litatko/ios";
        std::string WSA = "https://example.org/litatko/windows";
    };
    struct DesktopNastaveni {
        std::string browser = "https://example.org/";
        std::string standalone = "https://example.org/";
    };

    Nastaveni nastaveni;
    MobilyNastaveni mobily;
    DesktopNastaveni desktop;

    void Proved() { OtevriWeb(mobily.android, "Android"); }
    void OtevriWeb(const std::string& adresa, const std::string& popisAnalytika) {
        odkaz::OtevriWeb(*this, adresa, popisAnalytika, nastaveni.schovejPoOtevreni);
    }
    void SchovejTlacitko() { odkaz::SchovejWeb(*this, nastaveni.schovejPoOtevreni); }
    std::string GenerujKlic() const { return odkaz::Klic("GUIOtevriWeb_", *this); }

    void Awake() override { SchovejTlacitko(); }
};

class GUIOtevriWeb : public eng::Component {
public:
    bool schovejPoOtevreni = false;
    std::string webAndroid = "https://example.org/litatko/android";
    std::string webIphone = "https://example.org/litatko/ios";
    std::string webWSA = "https://example.org/litatko/windows";
    std::string webBrowser = "https://example.org/";
    std::string webStandalone = "https://example.org/";

    void Proved() { OtevriWeb(webAndroid, "Android"); }
    void OtevriWeb(const std::string& adresa, const std::string& popisAnalytika) {
        odkaz::OtevriWeb(*this, adresa, popisAnalytika, schovejPoOtevreni);
    }
    void SchovejTlacitko() { odkaz::SchovejWeb(*this, schovejPoOtevreni); }
    std::string GenerujKlic() const { return odkaz::Klic("GUIOtevriWeb_", *this); }

    void Awake() override { SchovejTlacitko(); }
};

class GUIOtevriStore : public eng::Component {
public:
    struct DebugNastaveni {
        bool znovaZobraz = false;
    };
    struct OculusNastaveni {
        enum class AkceNastaveni { SpusteniAplikace = 0, OtevriWeb = 1 };
        AkceNastaveni akce = AkceNastaveni::SpusteniAplikace;
        std::uint64_t ID = 0;
    };

    std::string popis;
    DebugNastaveni debug;
    OculusNastaveni oculusGO, oculusQuest, oculusRift;
    bool schovejPoOtevreni = true;

    void Proved();
    std::string GenerujKlic() const { return odkaz::Klic("GUIOtevriStore_", *this); }

    void Start() override;

private:
    struct Zaznam {
        const OculusNastaveni* nastaveni;
        const char* cesta;
        const char* jmeno;
        const char* analytika;
    };
    // The record of the headset the game runs on, when it names an application.
    Zaznam ZaznamHeadsetu() const;
};

}  // namespace hra
