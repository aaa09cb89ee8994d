#pragma once
// The maker's other games: a list built from the promotion server's feed, one icon per game in
// feed order, and once in a while a campaign banner for one of them. The feeds' contents and
// the campaign's flags live for the process, so a reloaded menu downloads nothing again.
#include <optional>
#include <string>
#include <vector>

#include "_Skripty/Frameworks/Selfpromo/SelfPromoFeed.h"
#include "engine/core/world.h"
#include "engine/net/web_request.h"
#include "engine/ui/text.h"

namespace eng {
class Button;
class CanvasScaler;
class RawImage;
class Text;
}  // namespace eng

namespace hra {

class PanelManager;

namespace selfpromo {
// What a process keeps of the feeds and the campaign.
struct Proces {
    std::vector<std::string> radky;
    bool dataNactena = false;
    eng::WebRequestPtr seznam;
    eng::WebRequestPtr banner;
    std::string idKampane, downloadAndroid;
    bool nactiKampan = true;
    bool kampanZobrazena = false;
    std::vector<std::string> vypsane;
    std::string zobrazenaKampan;
};
}  // namespace selfpromo

class SelfPromoIkonka : public eng::Component {
public:
    std::string webAdresa;
    eng::Ref<eng::RawImage> ikonka;
    eng::Ref<eng::GameObject> ikonkaVR;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::Button> tlacitko;

    void OtevriWeb();
    // The title as shown, named in the analytics event of a press.
    void NastavNadpis(std::string nadpis) { nadpis_ = std::move(nadpis); }
    const std::string& Nadpis() const { return nadpis_; }

    // Every icon can be chosen by a gaze dwell, in every VR mode.
    void Awake() override;
    void Start() override;

private:
    std::string nadpis_;
};

class SelfPromoManager : public eng::Component {
public:
    enum class ChovaniProvedeni { SeznamHer = 0, ZobrazWeb = 1 };
    struct DebugNastaveni {
        bool vynutKampan = false;
        bool zakazKampan = false;
    };

    DebugNastaveni debug;
    ChovaniProvedeni chovaniMobilni = ChovaniProvedeni::SeznamHer;
    ChovaniProvedeni chovaniDesktop = ChovaniProvedeni::SeznamHer;
    std::string nezobrazujHru = "Litatko";
    std::string webAndroid = "https://example.org/games/android";
    std::string webIphone = "https://example.org/games/ios";
    std::string webDesktop = "https://example.org/games";
    eng::Font font = eng::Font::Regular;
    bool nadpisUpper = false;
    int velikostNadpisu = 30;
    bool popisUpper = false;
    int velikostPopisku = 20;
    eng::Ref<eng::GameObject> panelZpet;
    eng::Ref<eng::GameObject> panelZobrazeniKampaneOverride;
    eng::Ref<eng::Button> kampanManualneTlacitko;
    float kampanNasobic = 1;
    int kampanKdyProvest = 1;
    eng::Ref<eng::GameObject> panelKampan;
    eng::Ref<eng::RawImage> kampanObrazek;
    eng::Ref<eng::GameObject> kampanDownloadAndroid, kampanDownloadApple;
    eng::Ref<eng::CanvasScaler> scaler;
    eng::Ref<PanelManager> panelManager;
    eng::Ref<eng::GameObject> panelSelfpromo;
    std::vector<eng::Ref<eng::GameObject>> schovejPriZobrazeni;
    eng::Ref<eng::GameObject> kvortaGamesTlacitko;
    const eng::GameObject* ikonkaSablona = nullptr;
    eng::Ref<eng::Transform> ikonkyParent;
    eng::Ref<eng::Text> textLoading;

    // The promotion server's base address (the --promo-server option); empty: a server that
    // never answers.
    static inline std::string adresaServeru;
    static inline SelfPromoManager* instance = nullptr;

    void Proved();
    void ProvedZpet();
    void KampanNastav();
    void ProvedKampan();
    void ProvedKampanZpet();
    void ProvedKampanPozdeji();
    void ProvedKampanManualne();

    // The titles listed so far, in feed order; the campaign shown in this process ("" for none).
    static const std::vector<std::string>& VypsaneHry() { return proces_.vypsane; }
    static const std::string& ZobrazenaKampan() { return proces_.zobrazenaKampan; }
    // A new process, for tests.
    static void NovyProces() { proces_ = {}; }

    // Sets the campaign up before the panel manager shows its first panel.
    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline selfpromo::Proces proces_;

    static bool SitDostupna();
    void StahniSeznam();
    // Takes a finished list download in; true once the list is loaded.
    static bool SeznamNacten();
    void ZobrazSeznam();
    void ZobrazStore();
    void Upozorneni(const std::string& text);
    eng::Routine Ikonky();
    eng::Routine Radek(int n);
    void VytvorIkonku(const selfpromo::HraZFeedu& hra, const eng::TexturePtr& obrazek);
    std::string TextIkonky(const selfpromo::HraZFeedu& hra) const;

    eng::GameObject* HostitelKampane() const;
    void KampanZobraz();
    eng::Routine Kampan();
    std::optional<selfpromo::KampanZFeedu> VyberKampan(const std::string& feed);
    eng::Routine Banner(std::string adresa);
    void NastavBanner(const eng::TexturePtr& obrazek);

    int jakouIkonkuVyrabim_ = 0;
    bool nacitaniIkonekVolano_ = false;
    bool kampanManualneKliknuto_ = false;
};

}  // namespace hra
