/*
 * Shows a list of promoted games and a campaign banner, both described by text feeds from one
 * server. For the list, Proved starts the download and opens the panel, Ikonky waits for the
 * parsed lines, and one Radek per line builds the icons. The campaign starts from a callback on
 * its host panel and runs through Kampan, VyberKampan, Banner and NastavBanner, until one of the
 * ProvedKampan methods answers it. Feed lines, requests and campaign progress sit in proces_,
 * which is shared by all instances, so a new manager carries on where the last one was.
 */
#include "_Skripty/Frameworks/Selfpromo/SelfPromoManager.h"

#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/GUI/VR_SelectableNastaveni.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/net/reachability.h"
#include "engine/platform/links.h"
#include "engine/store/prefs.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/util/format.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// The feeds are small texts; pictures are icons and one banner.
const eng::WebLimits kFeedLimity{256u << 10, 15, 5, 0};
const eng::WebLimits kObrazekLimity{1u << 20, 15, 5, 1024ll * 1024ll};
const eng::WebLimits kBannerLimity{4u << 20, 20, 5, 2048ll * 2048ll};

void Analytika(const std::string& parametr, const std::string& hodnota) {
    if (OzmoAnalyticsManager::instance) OzmoAnalyticsManager::instance->Udalost("Selfpromo", parametr, hodnota);
}

// The description is for English readers and for languages the game has no texts in.
bool ZobrazPopis() {
    const auto jazyk = GUILokalizaceManager::soucasnyJazyk;
    // Without a localization manager the supported languages are unknown, so the description is
    // shown.
    if (jazyk == eng::SystemLanguage::English || !GUILokalizaceManager::instance) return true;
    const auto& podporovane = GUILokalizaceManager::instance->systemovyJazyk;
    return std::find(podporovane.begin(), podporovane.end(), jazyk) == podporovane.end();
}

}  // namespace

void SelfPromoManager::Awake() {
    instance = this;
    if (textLoading) {
        textLoading->SetFont(font);
        textLoading->gameObject().SetActive(false);
        // The notice must not catch touches meant for what lies beneath it.
        textLoading->SetRaycastTarget(false);
    }
    if (kvortaGamesTlacitko) kvortaGamesTlacitko->SetActive(false);
    if (kampanManualneTlacitko) kampanManualneTlacitko->gameObject().SetActive(false);
    KampanNastav();
}

bool SelfPromoManager::SitDostupna() {
    return eng::InternetReachability() != eng::NetworkReachability::NotReachable;
}

void SelfPromoManager::Proved() {
    // SeznamNacten also collects a finished download, so a list that has just arrived is parsed
    // here instead of being requested again, and one that has just failed is requested anew.
    if (SitDostupna() && !SeznamNacten()) StahniSeznam();
    const ChovaniProvedeni chovani = PlatformyManager::MamDesktop() ? chovaniDesktop : chovaniMobilni;
    if (chovani == ChovaniProvedeni::SeznamHer) ZobrazSeznam();
    else ZobrazStore();
    Analytika("Kliknuto", "Seznam her");
}

// One download at a time: a press during the download waits for the same one.
void SelfPromoManager::StahniSeznam() {
    if (proces_.seznam && !proces_.seznam->isDone()) return;
    proces_.seznam = eng::WebRequest::GetText(adresaServeru + "/selfpromo/selfpromo.txt", kFeedLimity);
}

bool SelfPromoManager::SeznamNacten() {
    eng::WebRequestPtr& stazeni = proces_.seznam;
    // With no request, or one still under way, the answer is false; once a list has been parsed it
    // stays true and is not parsed again.
    if (proces_.dataNactena || !stazeni || !stazeni->isDone()) return proces_.dataNactena;
    if (stazeni->success()) {
        // The lines are copied into strings because the views point into the response text, which
        // goes away with the request below.
        for (std::string_view radek : selfpromo::Radky(stazeni->text())) proces_.radky.emplace_back(radek);
        proces_.dataNactena = true;
        eng::Log("SelfPromo: Nacteno");
    } else {
        eng::LogWarningf("SelfPromo: the list feed failed: {}", stazeni->error());
        if (instance && GUILokalizaceManager::instance)
            instance->Upozorneni(GUILokalizaceManager::instance->LokalizaceSelfpromoServerUnavailable());
    }
    // Dropped after a failure too, so the next Proved starts a new download. An Ikonky still
    // waiting then gets its lines from that one.
    stazeni.reset();
    return proces_.dataNactena;
}

void SelfPromoManager::Upozorneni(const std::string& text) {
    if (!textLoading) return;
    textLoading->SetText(text);
    textLoading->gameObject().SetActive(true);
}

void SelfPromoManager::ZobrazSeznam() {
    if (panelManager && panelSelfpromo) panelManager->ZobrazPanel(panelSelfpromo.get());
    if (ikonkyParent) ikonkyParent->gameObject().SetActive(true);
    // ProvedZpet shows these objects again.
    for (auto& o : schovejPriZobrazeni)
        if (o) o->SetActive(false);
    const GUILokalizaceManager* jazyk = GUILokalizaceManager::instance;
    if (!SitDostupna()) {
        if (jazyk) Upozorneni(jazyk->LokalizaceSelfpromoNoInternet());
        return;
    }
    if (nacitaniIkonekVolano_) return;
    // Set only once the network is there, so a press while offline can be repeated later. After
    // that it stays set, or a second press would build every icon twice.
    nacitaniIkonekVolano_ = true;
    if (jazyk) Upozorneni(jazyk->LokalizaceSelfpromoLoading());
    StartRoutine(Ikonky());
}

void SelfPromoManager::ZobrazStore() {
    eng::Log("SelfPromo: Oteviram store Android");
    eng::Links::OpenURL(webAndroid);
}

void SelfPromoManager::ProvedZpet() {
    if (ikonkyParent) ikonkyParent->gameObject().SetActive(false);
    if (textLoading) textLoading->gameObject().SetActive(false);
    if (panelManager) {
        if (panelZpet) panelManager->ZobrazPanel(panelZpet.get());
        else panelManager->ZobrazMinulyPanel(true);
    }
    for (auto& o : schovejPriZobrazeni)
        if (o) o->SetActive(true);
}

eng::Routine SelfPromoManager::Ikonky() {
    co_await eng::WaitUntil([] { return SeznamNacten(); });
    if (textLoading) textLoading->gameObject().SetActive(false);
    // All lines start together; Radek puts the icons back in feed order.
    for (int n = 0; n < int(proces_.radky.size()); ++n) StartRoutine(Radek(n));
}

// The pictures download side by side; the icons appear in feed order, one a frame, so a long
// list is built over frames instead of in one.
eng::Routine SelfPromoManager::Radek(int n) {
    // The record is a copy held by this routine, so it stays valid across the waits below.
    const std::optional<selfpromo::HraZFeedu> hra = selfpromo::CtiHru(proces_.radky[n]);
    const selfpromo::Zarizeni zarizeni{PlatformyManager::MamTV(), VR_System::MamVR()};
    // A line that is malformed or filtered out downloads nothing but still takes its turn below.
    const bool vypsat = hra && selfpromo::Vypsat(*hra, nezobrazujHru, zarizeni);
    eng::WebRequestPtr obrazek;
    if (vypsat) {
        obrazek = eng::WebRequest::GetTexture(hra->obrazek, kObrazekLimity);
        // The lambda holds a bare pointer; obrazek owns the request and keeps it alive through the
        // wait.
        const eng::WebRequest* stazeni = obrazek.get();
        co_await eng::WaitUntil([stazeni] { return stazeni->isDone(); });
    }
    const int* rada = &jakouIkonkuVyrabim_;
    co_await eng::WaitUntil([rada, n] { return *rada == n; });
    if (vypsat) {
        VytvorIkonku(*hra, obrazek->success() ? obrazek->texture() : nullptr);
        co_await eng::NextFrame();
    }
    // Reached by unlisted lines as well; if one left without counting, every line after it would
    // wait forever.
    ++jakouIkonkuVyrabim_;
}

std::string SelfPromoManager::TextIkonky(const selfpromo::HraZFeedu& hra) const {
    const std::string nadpis = nadpisUpper ? eng::ToUpper(hra.nadpis) : hra.nadpis;
    // Only the feed's text is escaped, after any change of case, and the size tags are put round
    // it afterwards so that they keep working as markup.
    std::string text = fmt::format("<size={}>{}</size>\n", velikostNadpisu, eng::text::EscapeRichText(nadpis));
    if (ZobrazPopis()) {
        const std::string popis = popisUpper ? eng::ToUpper(hra.popis) : hra.popis;
        text += fmt::format("<size={}>{}</size>", velikostPopisku, eng::text::EscapeRichText(popis));
    }
    return text;
}

// A picture that failed keeps the template's own as a placeholder.
void SelfPromoManager::VytvorIkonku(const selfpromo::HraZFeedu& hra, const eng::TexturePtr& obrazek) {
    if (!ikonkaSablona || !ikonkyParent) return;
    eng::GameObject* objekt = eng::Instantiate(*ikonkaSablona, ikonkyParent.get(), false);
    objekt->SetName(hra.nadpis);
    eng::Vector3 misto = objekt->transform().localPosition();
    // Keeps the template's x and y but puts the icon at depth 0.
    objekt->transform().SetLocalPosition({misto.x, misto.y, 0});
    auto* ikonka = objekt->GetComponent<SelfPromoIkonka>();
    if (!ikonka) return;
    if (ikonka->ikonka && obrazek) ikonka->ikonka->SetTexture(obrazek);
    if (ikonka->ikonkaVR) ikonka->ikonkaVR->SetActive(selfpromo::MaTag(hra, "VR"));
    if (ikonka->text) {
        ikonka->text->SetFont(font);
        ikonka->text->SetText(TextIkonky(hra));
    }
    ikonka->NastavNadpis(nadpisUpper ? eng::ToUpper(hra.nadpis) : hra.nadpis);
    // OtevriWeb opens this address on a press; Vypsat has let through only web links.
    ikonka->webAdresa = hra.odkaz;
    // Keeps the title as the feed wrote it, while the icon may have received it in upper case.
    proces_.vypsane.push_back(hra.nadpis);
    eng::Logf("SelfPromo: Nacitam {}", hra.odkaz);
}

// The override wins over the manager's first panel; the result is null when there is neither. The
// same panel triggers the campaign, must be showing when the banner is ready, and is returned to
// afterwards.
eng::GameObject* SelfPromoManager::HostitelKampane() const {
    if (panelZobrazeniKampaneOverride) return panelZobrazeniKampaneOverride.get();
    return panelManager ? panelManager->prvniPanel.get() : nullptr;
}

void SelfPromoManager::KampanNastav() {
    if (kampanManualneTlacitko) kampanManualneTlacitko->gameObject().SetActive(false);
    const bool cinsky = GUILokalizaceManager::instance && GUILokalizaceManager::instance->CinskyJazyk();
    // In any of these cases no callback is registered, so the campaign feed is not requested
    // either.
    if (!panelKampan || !panelManager || VR_System::MamVR() || PlatformyManager::MamDesktop() || cinsky) {
        eng::Log("SelfPromo: Kampan nebude zobrazena");
        return;
    }
    // The callback holds this object, so it must not run after the manager is destroyed.
    panelManager->NastavMetoduPriZobrazeni(HostitelKampane(), [this] { KampanZobraz(); }, true);
    if (kampanDownloadAndroid || kampanDownloadApple)
        eng::LogError("<color=red>Smaz tlacitka storu ze SelfProma Kampane! Uz je nepouzivam</color>");
}

void SelfPromoManager::KampanZobraz() {
    // The count is kept between runs. With kampanKdyProvest at 3, the first two calls only count,
    // and the third and later ones go on.
    const int kolikrat = eng::Prefs::GetInt("kampanKdyProvest") + 1;
    eng::Prefs::SetInt("kampanKdyProvest", kolikrat);
    if (kolikrat < kampanKdyProvest) {
        eng::Log("Kampan se jeste nebude provadet");
        return;
    }
    if (SitDostupna()) StartRoutine(Kampan());
}

// Three cases: the campaign is finished and nothing happens; an earlier call took the feed and
// this one waits for its banner; or this is the first call and it downloads the feed.
eng::Routine SelfPromoManager::Kampan() {
    if (proces_.kampanZobrazena) {
        eng::Log("SPKampan: Kampan uz byla zobrazena drive");
        co_return;
    }
    if (!proces_.nactiKampan) {
        eng::Log("SPKampan: Nactena, ale jeste nezobrazena");
        // The banner of the chosen campaign is (or is being) downloaded already.
        co_await eng::WaitUntil([] { return proces_.banner || proces_.kampanZobrazena; });
        // The empty address is not used, because Banner makes a request only when none exists, and
        // the wait above ended with one.
        if (!proces_.kampanZobrazena) co_await Banner({});
        co_return;
    }
    // Cleared before the first wait, so a second call during the download takes the branch above
    // instead of fetching the feed again.
    proces_.nactiKampan = false;
    eng::WebRequestPtr feed = eng::WebRequest::GetText(adresaServeru + "/selfpromo/kampan/kampan.txt", kFeedLimity);
    const eng::WebRequest* stazeni = feed.get();
    co_await eng::WaitUntil([stazeni] { return stazeni->isDone(); });
    // A failed download is treated as an empty feed, which holds no campaign.
    const std::optional<selfpromo::KampanZFeedu> kampan = VyberKampan(feed->success() ? feed->text() : std::string());
    if (!kampan) {
        // Also releases any routine waiting above for a banner that will not come.
        proces_.kampanZobrazena = true;
        co_return;
    }
    co_await Banner(kampan->banner);
}

// The first campaign of the feed that is not this game and was not answered yet.
std::optional<selfpromo::KampanZFeedu> SelfPromoManager::VyberKampan(const std::string& feed) {
    for (std::string_view radek : selfpromo::Radky(feed)) {
        const std::optional<selfpromo::KampanZFeedu> k = selfpromo::CtiKampan(radek);
        if (!k || selfpromo::StejnyNadpis(k->nadpis, nezobrazujHru)) continue;
        // ProvedKampanZpet writes the 1. ProvedKampanPozdeji does not, so a postponed campaign can
        // be chosen again in a later run.
        if (eng::Prefs::GetInt("SelfpromoKampan_" + k->id) != 1) {
            // Kept for the buttons: ProvedKampan opens the download address and ProvedKampanZpet
            // marks the id as answered.
            proces_.idKampane = k->id;
            proces_.downloadAndroid = k->downloadAndroid;
            eng::Logf("SelfpromoKampan: {} | {} | Nacitam", eng::Excerpt(k->id), eng::Excerpt(k->banner));
            return k;
        }
        eng::Logf("SelfpromoKampan: {} | {} | Jiz bylo zobrazeno", eng::Excerpt(k->id), eng::Excerpt(k->banner));
    }
    return std::nullopt;
}

// The address is taken by value, so the routine has its own copy while it waits for the button.
eng::Routine SelfPromoManager::Banner(std::string adresa) {
    if (kampanManualneTlacitko) {
        kampanManualneTlacitko->gameObject().SetActive(true);
        const bool* kliknuto = &kampanManualneKliknuto_;
        // With a manual button, nothing is downloaded until ProvedKampanManualne sets this flag.
        co_await eng::WaitUntil([kliknuto] { return *kliknuto; });
    }
    // A banner requested earlier is used again, for instance when the player had left the host
    // panel before it could be shown.
    if (!proces_.banner) proces_.banner = eng::WebRequest::GetTexture(adresa, kBannerLimity);
    const eng::WebRequest* stazeni = proces_.banner.get();
    co_await eng::WaitUntil([stazeni] { return stazeni->isDone(); });
    NastavBanner(stazeni->success() ? stazeni->texture() : nullptr);
}

// A banner that failed or has no size means no campaign in this process.
void SelfPromoManager::NastavBanner(const eng::TexturePtr& obrazek) {
    // The size check also keeps the ratio below from dividing by zero.
    if (!obrazek || obrazek->width() <= 0 || obrazek->height() <= 0) {
        eng::LogWarning("SPKampan: the banner could not be loaded, no campaign");
        proces_.kampanZobrazena = true;
        return;
    }
    const float w = scaler ? scaler->referenceResolution().x : 800.f;
    // Height over width: a 1200 by 600 banner gives 0.5, so when matching a reference width of 800
    // it becomes 800 by 400, before kampanNasobic.
    const float pomer = float(obrazek->height()) / float(obrazek->width());
    const bool vyskou = scaler && scaler->matchWidthOrHeight() == 1.f;
    const eng::Vector2 velikost = vyskou ? eng::Vector2{w / pomer, w} : eng::Vector2{w, w * pomer};
    if (kampanObrazek) {
        kampanObrazek->SetTexture(obrazek);
        kampanObrazek->rectTransform()->SetSizeDelta(velikost * kampanNasobic);
    }
    // Relies on KampanNastav, which registers the campaign only when panelManager and panelKampan
    // are set.
    const PanelManager::Panely* soucasny = panelManager->SoucasnyPanel();
    // The player may have moved to another panel during the download. The campaign is then not
    // marked as shown, so the next display of the host panel can still bring it up with the same
    // banner.
    if (!soucasny || soucasny->panel.get() != HostitelKampane()) {
        eng::Log("SPKampan: Neni zobrazen spravny panel");
        return;
    }
    panelManager->ZobrazPanel(panelKampan.get());
    proces_.kampanZobrazena = true;
    proces_.zobrazenaKampan = proces_.idKampane;
}

void SelfPromoManager::ProvedKampan() {
    const std::string& adresa = proces_.downloadAndroid;
    Analytika("Kampan", adresa);
    eng::Logf("SelfPromo Kampan: Oteviram {}", eng::Excerpt(adresa));
    if (!adresa.empty()) eng::Links::OpenURL(adresa);
    // Opening the download counts as an answer, so the campaign is closed and marked just as when
    // it is refused, even if the address was empty.
    ProvedKampanZpet();
}

void SelfPromoManager::ProvedKampanZpet() {
    eng::Log("Selfpromo Kampan: Kampan se uz neprovede");
    eng::Prefs::SetInt("SelfpromoKampan_" + proces_.idKampane, 1);
    if (panelManager) panelManager->ZobrazPanel(HostitelKampane());
}

void SelfPromoManager::ProvedKampanPozdeji() {
    eng::Log("Selfpromo Kampan: Provede se pozdeji");
    if (panelManager) panelManager->ZobrazPanel(HostitelKampane());
}

void SelfPromoManager::ProvedKampanManualne() {
    if (kampanManualneTlacitko) kampanManualneTlacitko->gameObject().SetActive(false);
    // Banner checks this flag while it waits and then starts the download.
    kampanManualneKliknuto_ = true;
}

void SelfPromoIkonka::Awake() {
    if (auto* vyber = GetComponent<VR_SelectableNastaveni>()) vyber->bezTlacitek.vynut = true;
    else eng::LogError("<color=red>SPIkonka: Nemam VR_Selectable!</color>");
}

void SelfPromoIkonka::Start() {
    // With button control the highlight shows which icon is selected, so it is left as it is.
    if (KonfigurujJoystickyNastaveni::MamTlacitkoveOvladani() || !tlacitko) return;
    // Touch leaves no lasting highlight.
    eng::ColorBlock barvy = tlacitko->colors();
    barvy.highlightedColor = barvy.selectedColor = barvy.normalColor;
    // The colours were changed in a copy and take effect only when set back; the same goes for the
    // sprites below.
    tlacitko->SetColors(barvy);
    eng::SpriteState obrazky = tlacitko->spriteState();
    obrazky.highlightedSprite = obrazky.selectedSprite = {};
    tlacitko->SetSpriteState(obrazky);
}

void SelfPromoIkonka::OtevriWeb() {
    // A link that was not opened is not counted as a click.
    if (!eng::Links::OpenURL(webAdresa)) return;
    Analytika("Kliknuto", nadpis_);
    eng::Logf("SelfPromo: Oteviram {}", webAdresa);
}

}  // namespace hra
