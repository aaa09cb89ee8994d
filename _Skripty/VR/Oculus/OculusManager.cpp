/*
 * Connects the headset platform's callbacks to the game's managers. Awake asks for the signed-in
 * user, and a successful answer sets HerniSluzbyManager::prihlasen and starts the deep-link read.
 * Leaderboard loading waits for that flag, fetches entries, appends them as rows and lets one
 * routine per row bring in the avatar. Since answers arrive late, tables and rows are looked up
 * again by index before they are written. Separately, TestujDash watches the focus and moves
 * between Pauzni and Obnov, which share pauznute and the lists of switched-off renderers and
 * canvases.
 */
#include "_Skripty/VR/Oculus/OculusManager.h"

#include "_Skripty/Externi/Herni Sluzby/HerniSluzbyManager.h"
#include "_Skripty/Externi/Herni Sluzby/SkoreManager.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/net/web_request.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// An avatar of this size or less is no picture.
constexpr std::size_t kNejmensiAvatar = 100;

// An avatar may take at most 1 MiB (1u << 20 bytes), 15 seconds and 1024 x 1024 = 1,048,576
// pixels.
eng::WebLimits LimityAvatara() {
    eng::WebLimits l;
    l.maxBytes = 1u << 20;
    l.timeoutSeconds = 15;
    l.maxPixels = 1024ll * 1024ll;
    return l;
}

eng::LeaderboardFilter Filtr(int filtr) {
    return filtr == 1 ? eng::LeaderboardFilter::Friends : eng::LeaderboardFilter::None;
}

eng::LeaderboardStart Zacatek(int zacatek) {
    if (zacatek == 1) return eng::LeaderboardStart::CenteredOnViewer;
    if (zacatek == 2) return eng::LeaderboardStart::CenteredOnViewerOrTop;
    return eng::LeaderboardStart::Top;
}

// Finds a row again after a wait. Both indexes must be in range and the name must still match: if
// row 2 held one player and a reload put another there, the result is null and the late picture is
// dropped.
SkoreManager::Hrac* Radek(int indexTabulky, int indexHrace, const std::string& jmeno) {
    SkoreManager* sm = SkoreManager::instance;
    if (!sm || indexTabulky < 0 || indexTabulky >= int(sm->nejlepsiSkore.size())) return nullptr;
    auto& radky = sm->nejlepsiSkore[indexTabulky].SeznamHracu();
    if (indexHrace < 0 || indexHrace >= int(radky.size()) || radky[indexHrace].jmeno != jmeno) return nullptr;
    return &radky[indexHrace];
}

}  // namespace

void OculusManager::Awake() {
    instance = this;
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
    // The answer may come after this object is gone; the reference then tests false and the
    // callback does nothing.
    eng::Ref<OculusManager> ja(this);
    eng::HeadsetPlatform::Current().GetLoggedInUser([ja](const eng::PlatformMessage<eng::PlatformUser>& m) {
        if (ja) ja->PrihlasenCallback(m);
    });
}

void OculusManager::PrihlasenCallback(const eng::PlatformMessage<eng::PlatformUser>& zprava) {
    if (zprava.isError) {
        eng::Log("OculusManager: Nemohu se prihlasit");
        // prihlasen is not set here and DeepLink does not start, so the message stays empty and
        // waiting leaderboard loads go on waiting.
        return;
    }
    HerniSluzbyManager* hsm = HerniSluzbyManager::instance;
    if (hsm) hsm->SetJmenoHrace(zprava.data.oculusID);
    // Set after the name, so whoever waits for the flag finds the name in place.
    HerniSluzbyManager::prihlasen = true;
    StartRoutine(DeepLink());
    eng::Logf("OculusManager: {}", hsm ? hsm->JmenoHrace() : zprava.data.oculusID);
}

eng::Routine OculusManager::DeepLink() {
    co_await eng::WaitUntil([] { return eng::HeadsetPlatform::Current().runtimePresent(); });
    eng::LaunchDetails spusteni = eng::HeadsetPlatform::Current().GetLaunchDetails();
    if (spusteni.launchType == eng::LaunchType::Deeplink) {
        deepLinkHodnota = spusteni.deeplinkMessage;
        eng::Logf("Oculus Manager [Deep link]: {}", deepLinkHodnota);
    } else {
        // A non-empty value tells "no link" apart from "not read yet", which is the empty string.
        deepLinkHodnota = "NONE";
        eng::Log("Oculus Manager [Deep link]: zadna link hodnota");
    }
}

// Off the headset the table is not touched, so it never stays marked as loading.
void OculusManager::SeznamHracuNacti(int indexTabulky, int kolikHracu, int filtr, int zacatekTabulky, bool vynut) {
    if (!VR_System::MamOculus() || !SkoreManager::instance) return;
    if (!SkoreManager::instance->TestNacteni(indexTabulky, vynut)) return;
    StartRoutine(NactiRadky(indexTabulky, kolikHracu, filtr, zacatekTabulky));
}

eng::Routine OculusManager::NactiRadky(int indexTabulky, int kolikHracu, int filtr, int zacatekTabulky) {
    co_await eng::WaitUntil([] { return HerniSluzbyManager::prihlasen; });
    // Looked up after the wait, because the manager or table may have changed while signing in
    // took place.
    SkoreManager::NejlepsiSkore* t = SkoreManager::instance ? SkoreManager::instance->Tabulka(indexTabulky) : nullptr;
    if (!t) co_return;
    eng::Ref<OculusManager> ja(this);
    eng::HeadsetPlatform::Current().GetEntries(
        t->idOculus, kolikHracu, Filtr(filtr), Zacatek(zacatekTabulky),
        [ja, indexTabulky](const eng::PlatformMessage<std::vector<eng::LeaderboardEntry>>& m) {
            if (ja) ja->RadkyNacteny(indexTabulky, m);
        });
}

void OculusManager::RadkyNacteny(int indexTabulky, const eng::PlatformMessage<std::vector<eng::LeaderboardEntry>>& m) {
    SkoreManager::NejlepsiSkore* t = SkoreManager::instance ? SkoreManager::instance->Tabulka(indexTabulky) : nullptr;
    if (!t) return;
    if (m.isError) {
        eng::Log("OculusManager: Skore ziskavani chyba");
        // Ends the loading state without marking the table as loaded.
        t->SetNacitamTabulku(false);
        return;
    }
    for (const eng::LeaderboardEntry& e : m.data) {
        t->SeznamHracu().emplace_back(e.user.oculusID, std::to_string(e.score));
        // The row was just appended, so its index is the size less one: the third row makes the
        // size 3 and gets index 2.
        StartRoutine(NactiAvataraSoupere(e.user, indexTabulky, int(t->SeznamHracu().size()) - 1));
        if (debug.vypisujNacteneHrace)
            eng::Logf("OculusManager: {} | skore {} | ID {}", e.user.oculusID, e.score, t->idOculus);
    }
    // The table counts as loaded once its rows are in; the avatars follow on their own.
    t->SetNacitamTabulku(false);
    t->SetSeznamHracuNacten(true);
}

// The user is taken by value because the routine outlives the platform message it came from.
eng::Routine OculusManager::NactiAvataraSoupere(eng::PlatformUser uzivatel, int indexTabulky, int indexHrace) {
    const std::string jmeno = uzivatel.oculusID;
    HerniSluzbyManager* hsm = HerniSluzbyManager::instance;
    // Shows the loading picture until the download ends, and for good if it fails.
    if (SkoreManager::Hrac* r = Radek(indexTabulky, indexHrace, jmeno); r && hsm && hsm->avatarNacitaci)
        r->avatar = hsm->avatarNacitaci;
    eng::WebRequestPtr www = eng::WebRequest::GetTexture(malyAvatar ? uzivatel.smallImageURL : uzivatel.imageURL, LimityAvatara());
    co_await eng::WaitUntil([w = www.get()] { return w->isDone(); });
    // The table may have been reloaded meanwhile: only the same row takes the picture.
    SkoreManager::Hrac* r = Radek(indexTabulky, indexHrace, jmeno);
    if (!www->success()) {
        eng::Log(www->error());
    } else if (r) {
        // A picture too small to be real leaves the loading one in place, yet the row is marked as
        // done.
        if (www->downloadedBytes() > kNejmensiAvatar) r->avatar = www->texture();
        r->SetAvatarNacten(true);
    }
}

// Runs every frame from Update; pauznute lets one loss of focus pause once and one return restore
// once. Both input and VR focus are needed to count as focused.
void OculusManager::TestujDash() {
    const eng::HeadsetPlatform& p = eng::HeadsetPlatform::Current();
    const bool fokus = p.hasInputFocus() && p.hasVrFocus();
    if (!pauznute && !fokus) Pauzni();
    else if (pauznute && fokus) Obnov();
}

void OculusManager::Pauzni() {
    PanelManager* pm = PanelManager::instance;
    // Leaves pauznute false, so the next frame tries again.
    if (!pm) return;
    PanelManager::Panely* soucasny = pm->SoucasnyPanel();
    // The name is copied before any switch, so each pair is compared with the panel that was up
    // when focus went.
    const std::string jmeno = soucasny ? soucasny->JmenoPanelu() : std::string();
    for (const PauzaNastaveni& p : pauza)
        if (p.soucasnyPanel == jmeno) pm->ZobrazPanel(p.pauzaPanel);
    // The pause panel is requested before the scene is blanked, so that canvases it has enabled by
    // then are switched off and remembered too.
    pauznute = true;
    std::vector<eng::Renderer*> rendereryObjektu;
    eng::World::Current().ForEachObject(
        [&](eng::GameObject& go) {
            rendereryObjektu.clear();
            go.GetComponents(rendereryObjektu);
            // Components already disabled are left out, otherwise Obnov would turn on things the
            // game had hidden itself.
            for (eng::Renderer* r : rendereryObjektu)
                if (r->enabled()) {
                    renderery.emplace_back(r);
                    r->SetEnabled(false);
                }
        },
        false);
    eng::World::Current().ForEachObject(
        [this](eng::GameObject& go) {
            if (eng::Canvas* c = go.GetComponent<eng::Canvas>(); c && c->enabled()) {
                canvasy.emplace_back(c);
                c->SetEnabled(false);
            }
        },
        false);
}

// Restores exactly what Pauzni recorded, skipping objects destroyed meanwhile. The panel is not
// switched back, so the pause panel stays for the player. Clearing the lists keeps the next pause
// from starting with old entries.
void OculusManager::Obnov() {
    pauznute = false;
    for (auto& r : renderery)
        if (r) r->SetEnabled(true);
    for (auto& c : canvasy)
        if (c) c->SetEnabled(true);
    renderery.clear();
    canvasy.clear();
}

}  // namespace hra
