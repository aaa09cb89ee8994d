// The maker's other games and the campaign in the real menu scene, from a loopback server.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsManager.h"
#include "_Skripty/Frameworks/Selfpromo/SelfPromoManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/GUI/VR_SelectableNastaveni.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/net/reachability.h"
#include "engine/platform/links.h"
#include "engine/store/prefs.h"
#include "engine/text/rich_text.h"
#include "engine/ui/raw_image.h"
#include "scenes/menu/menu.h"
#include "scenes/menu/panels.h"
#include "scenes/menu/selfpromo.h"
#include "tests/support/loopback_server.h"
#include "tests/support/test_world.h"

namespace {

using hra::SelfPromoManager;
using VR = hra::VR_System::VR;

// A feed server: the feeds as given, the pictures "/i/<name>.png", "/slow.png" after a pause,
// "/big.png" past the picture cap; every request counted.
struct Server {
    // The feed is usually passed empty and filled in afterwards, because its lines contain picture
    // addresses that Url() can give only once the server exists. The handlers read the member when
    // a request comes, so a later assignment still counts.
    explicit Server(std::string seznam, std::string kampan = {})
        : feed(std::move(seznam)), kampanFeed(std::move(kampan)), http([this](httplib::Server& s) { Routes(s); }) {}

    void Routes(httplib::Server& s) {
        // The 50 ms pause keeps the request open long enough for a test to press the button again
        // meanwhile. An empty feed answers 404, which is how a test makes the list download fail.
        s.Get("/selfpromo/selfpromo.txt", [this](const httplib::Request&, httplib::Response& r) {
            ++seznamy;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (feed.empty()) r.status = 404;
            else r.set_content(feed, "text/plain");
        });
        s.Get("/selfpromo/kampan/kampan.txt", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(kampanFeed, "text/plain");
        });
        // At 400 ms this picture arrives well after those under "/i/", so a test can put it first
        // in the feed and see whether the order holds.
        s.Get("/slow.png", [](const httplib::Request&, httplib::Response& r) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            r.set_content(test::PngBytes(8, 8, eng::Color::white()), "image/png");
        });
        // 3u << 20 is 3,145,728 bytes, sent with status 200, so the request itself succeeds and
        // the failure has to come from the client's side.
        s.Get("/big.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(3u << 20, 'x'), "image/png");
        });
        // The counter covers this route alone; requests for "/slow.png" and "/big.png" leave it
        // unchanged, which matters when a test compares it with an exact number.
        s.Get(R"(/i/(\w+)\.png)", [this](const httplib::Request&, httplib::Response& r) {
            ++obrazky;
            r.set_content(test::PngBytes(40, 20, eng::Color::white()), "image/png");
        });
    }
    std::string Url(const std::string& cesta) const { return http.Url(cesta); }

    std::string feed, kampanFeed;
    // Atomic because the handlers count on the server's threads while the test reads the values on
    // its own.
    std::atomic<int> seznamy{0}, obrazky{0};
    // Declared last so that the feeds and counters its handlers use are constructed before it and
    // destroyed after it.
    test::LoopbackServer http;
};

// Builds one seven-field line: picture, title, description, link, two fillers, tags. With the
// title "Headset" and the tag "VR\r" it gives "<picture>;Headset;About Headset;<link>;x;x;VR\r"
// and a newline. The word "About" occurs in the description alone, so a test can search the shown
// text for it.
std::string Radek(const Server& s, const std::string& obrazek, const std::string& nadpis, const std::string& odkaz,
                  const std::string& tagy = "") {
    return s.Url(obrazek) + ";" + nadpis + ";About " + nadpis + ";" + odkaz + ";x;x;" + tagy + "\n";
}

class SelfPromo : public ::testing::Test {
protected:
    // The manager keeps static state that outlives a scene, so it is reset before each test as a
    // fresh start of the game would do. Reachability is forced to a local network, so the result
    // does not depend on the machine's own connection.
    SelfPromo() {
        SelfPromoManager::NovyProces();
        eng::OverrideReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // The address, device, language and reachability are static as well; left changed, they would
    // leak into whichever test runs next.
    ~SelfPromo() override {
        SelfPromoManager::NovyProces();
        SelfPromoManager::adresaServeru.clear();
        eng::OverrideReachability(std::nullopt);
        hra::VR_System::_vr = VR::Vypnuto;
        hra::GUILokalizaceManager::soucasnyJazyk = eng::SystemLanguage::English;
    }

    // `poNacteni` runs after the scene woke, before its first frame.
    void Menu(const Server& server, const std::function<void()>& poNacteni = {}) {
        // The address has to be set before the scene loads, because the campaign feed is requested
        // without a press of any button.
        SelfPromoManager::adresaServeru = server.Url("");
        eng::GameObject::Create("OzmoAnalyticsManager")->AddComponent<hra::OzmoAnalyticsManager>();
        tw.Register("Menu", scenes::BuildMenu);
        tw.Load("Menu");
        if (poNacteni) poNacteni();
        tw.Step(3);
    }
    static void Klikni(const std::string& cesta) { scenes::MenuButton(cesta)->Press(); }
    static void NasiHry() { Klikni(std::string(scenes::panel::kMenu) + "/Our games"); }
    static std::string Panel() {
        auto* p = hra::PanelManager::instance->SoucasnyPanel();
        return p ? p->JmenoPanelu() : "";
    }
    // Waits for at least `kolik` icons, not exactly that many. A test that wants to rule out extra
    // icons steps on for a while and then compares the whole list.
    bool CekejNaHry(std::size_t kolik) {
        return test::StepUntil(tw, [kolik] { return SelfPromoManager::VypsaneHry().size() >= kolik; });
    }

    test::TestWorld tw;
};

// Of the six lines two may be listed: the others lack a link, carry this game's own title in lower
// case, have a link that is not a web address, or have too few fields.
TEST_F(SelfPromo, TheListShowsTheListedGamesInFeedOrderEvenWhenALaterPictureArrivesFirst) {
    Server s("");
    s.feed = Radek(s, "/slow.png", "Sky Racer", "https://example.org/sky") +
             Radek(s, "/i/b.png", "No link", "") +
             Radek(s, "/i/c.png", "Deep Dive", "https://example.org/dive") +
             Radek(s, "/i/d.png", "litatko", "https://example.org/us") +
             Radek(s, "/i/e.png", "Trap", "javascript:alert(1)") + "short;line\n";
    Menu(s);
    NasiHry();
    EXPECT_EQ(Panel(), scenes::panel::kSelfpromo);
    ASSERT_TRUE(CekejNaHry(2));
    // The extra half second gives a wrongly accepted line time to appear before the exact
    // comparison.
    tw.StepSeconds(0.5);
    EXPECT_EQ(SelfPromoManager::VypsaneHry(), (std::vector<std::string>{"Sky Racer", "Deep Dive"}));
    // The one counted request is for "/i/c.png". "Sky Racer" uses the uncounted "/slow.png", and a
    // request for the picture of a rejected line (b, d or e) would raise the number.
    EXPECT_EQ(s.obrazky.load(), 1) << "pictures only for listed lines";
    EXPECT_TRUE(tw.log().Contains("SelfPromo: Nacteno"));
    EXPECT_TRUE(tw.log().Contains("\"Selfpromo\""));

    // An icon's object bears the title from the feed, so it can be found by that name.
    eng::GameObject* ikonka = eng::GameObject::Find("Deep Dive");
    ASSERT_NE(ikonka, nullptr);
    ikonka->GetComponent<eng::Button>()->Press();
    EXPECT_EQ(eng::Links::openedUrls(), std::vector<std::string>{"https://example.org/dive"});
    EXPECT_TRUE(tw.log().Contains("\"Kliknuto\":\"Deep Dive\""));

    Klikni(std::string(scenes::panel::kSelfpromo) + "/Back");
    EXPECT_EQ(Panel(), scenes::panel::kMenu);
}

// A list whose pictures are all in is built over frames, one icon a frame, in feed order.
TEST_F(SelfPromo, ALongListIsBuiltOneIconAFrameInFeedOrder) {
    // The feed is built in a loop and the titles are kept beside it, so the finished list can be
    // compared with the very order in which the lines were written.
    Server s("");
    std::vector<std::string> nadpisy;
    for (int i = 0; i < 8; ++i) {
        nadpisy.push_back("Game " + std::to_string(i));
        s.feed += Radek(s, "/i/g" + std::to_string(i) + ".png", nadpisy.back(), "https://example.org/" + std::to_string(i));
    }
    Menu(s);
    NasiHry();
    std::size_t predtim = 0, nejvic = 0;
    // The predicate also records the largest growth between two checks. The subtraction is
    // unsigned, so a list that shrank would give a huge number and fail the comparison with 1 as
    // well.
    ASSERT_TRUE(test::StepUntil(tw, [&] {
        const std::size_t ted = SelfPromoManager::VypsaneHry().size();
        nejvic = std::max(nejvic, ted - predtim);
        predtim = ted;
        return ted == nadpisy.size();
    }));
    EXPECT_EQ(nejvic, 1u) << "icons built in one frame";
    EXPECT_EQ(SelfPromoManager::VypsaneHry(), nadpisy);
}

// The title's "<b>" is text; the description shows in English and in languages without texts.
TEST(SelfPromoText, FeedTextIsShownAsTextAndTheDescriptionOnlyForEnglishOrUnsupportedLanguages) {
    using L = eng::SystemLanguage;
    const struct {
        L jazyk;
        bool popis;
    } pripady[] = {{L::Czech, false}, {L::English, true}, {L::German, true}};
    for (const auto& p : pripady) {
        // There is no fixture here, because each language needs its own world and a manager
        // without a loaded list. The reset is therefore done by hand at the start of each round
        // and once more after the loop.
        SelfPromoManager::NovyProces();
        eng::OverrideReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
        test::TestWorld tw;
        Server s("");
        s.feed = Radek(s, "/i/a.png", "Deep <b>Dive</b>", "https://example.org/dive");
        SelfPromoManager::adresaServeru = s.Url("");
        tw.Register("Menu", scenes::BuildMenu);
        tw.Load("Menu");
        ASSERT_NE(hra::GUILokalizaceManager::instance, nullptr) << "the menu chooses among its languages";
        // The language is set after the load and before Proved(), so the icons are built in the
        // language of the case whatever the scene started with.
        hra::GUILokalizaceManager::soucasnyJazyk = p.jazyk;
        SelfPromoManager::instance->Proved();
        ASSERT_TRUE(test::StepUntil(tw, [] { return !SelfPromoManager::VypsaneHry().empty(); }));
        const auto ikonky = eng::FindObjectsOfType<hra::SelfPromoIkonka>();
        ASSERT_EQ(ikonky.size(), 1u);
        const std::string& text = ikonky[0]->text->text();
        std::vector<std::uint32_t> tagy;
        eng::text::FindActiveTags(text, tagy);
        // One opening and one closing size tag around the title make 2, and a second pair for the
        // description makes 4. If the title's "<b>" and "</b>" were taken as markup, the count
        // would be 2 higher.
        EXPECT_EQ(tagy.size(), p.popis ? 4u : 2u) << "only the size tags take effect: " << text;
        EXPECT_EQ(text.find("About") != std::string::npos, p.popis) << int(p.jazyk);
    }
    SelfPromoManager::NovyProces();
    SelfPromoManager::adresaServeru.clear();
    eng::OverrideReachability(std::nullopt);
    hra::GUILokalizaceManager::soucasnyJazyk = L::English;
}

TEST_F(SelfPromo, InVrOnlyVrGamesAreListedWithTheirBadge) {
    Server s("");
    s.feed = Radek(s, "/i/a.png", "Flat", "https://example.org/a") +
             Radek(s, "/i/b.png", "Headset", "https://example.org/b", "VR\r");
    Menu(s);
    // The device changes after the scene has loaded but before the press, so the list is filtered
    // by the device in use when it is requested. "Headset" has its tag followed by a carriage
    // return and must still match.
    hra::VR_System::_vr = VR::OculusQuest;
    NasiHry();
    ASSERT_TRUE(CekejNaHry(1));
    // "Flat" comes first in the feed, so waiting for one icon could end too early to notice a
    // second; the extra time covers that.
    tw.StepSeconds(0.3);
    EXPECT_EQ(SelfPromoManager::VypsaneHry(), std::vector<std::string>{"Headset"});
    eng::GameObject* ikonka = eng::GameObject::Find("Headset");
    EXPECT_TRUE(ikonka->GetComponent<hra::SelfPromoIkonka>()->ikonkaVR->activeSelf());
    EXPECT_TRUE(ikonka->GetComponent<hra::VR_SelectableNastaveni>()->bezTlacitek.vynut) << "gaze selects it";
}

// A picture that fails keeps the placeholder and takes its turn, so later icons come too.
TEST_F(SelfPromo, AFailedOrOversizedPictureTakesItsTurnWithThePlaceholder) {
    // Two kinds of failure precede a good picture: one body past the cap, and "/none.png", for
    // which the server has no route and answers 404. If a failure did not pass the turn on, "Fine"
    // would never be listed and the wait would fail.
    Server s("");
    s.feed = Radek(s, "/big.png", "Big", "https://example.org/a") + Radek(s, "/none.png", "Missing", "https://example.org/b") +
             Radek(s, "/i/c.png", "Fine", "https://example.org/c");
    Menu(s);
    NasiHry();
    ASSERT_TRUE(CekejNaHry(3));
    EXPECT_EQ(SelfPromoManager::VypsaneHry(), (std::vector<std::string>{"Big", "Missing", "Fine"}));
    // A null texture2D() means that no downloaded picture was set on the icon.
    auto obrazek = [](const char* jmeno) {
        return eng::GameObject::Find(jmeno)->GetComponent<hra::SelfPromoIkonka>()->ikonka->texture2D();
    };
    EXPECT_EQ(obrazek("Big"), nullptr);
    EXPECT_EQ(obrazek("Missing"), nullptr);
    EXPECT_NE(obrazek("Fine"), nullptr);
}

TEST_F(SelfPromo, ASecondPressDuringTheDownloadStartsNoSecondOneAndAFailureCanBeRetried) {
    Server s("");
    Menu(s);
    NasiHry();
    // One frame lets the first download get under way; the server's 50 ms pause then keeps it open
    // while the panel is closed and opened again.
    tw.Step();
    Klikni(std::string(scenes::panel::kSelfpromo) + "/Back");
    NasiHry();
    ASSERT_TRUE(test::StepUntil(tw, [this] { return tw.log().Contains("SelfPromo: the list feed failed"); }));
    // Both presses fall within a single request, so a count of 2 here would mean that the second
    // press started its own download.
    EXPECT_EQ(s.seznamy.load(), 1);
    EXPECT_TRUE(SelfPromoManager::VypsaneHry().empty());
    // With the feed now filled, the same address answers normally. The next press must send a
    // second request, so a failed load may not be remembered as a finished one.
    s.feed = Radek(s, "/i/a.png", "Later", "https://example.org/a");
    Klikni(std::string(scenes::panel::kSelfpromo) + "/Back");
    NasiHry();
    ASSERT_TRUE(CekejNaHry(1)) << "the icon routine waited for a later load";
    EXPECT_EQ(s.seznamy.load(), 2);
}

TEST_F(SelfPromo, WithoutNetworkNothingIsRequested) {
    Server s("");
    s.feed = Radek(s, "/i/a.png", "A", "https://example.org/a");
    // Overrides the local network set by the fixture, and does so before the menu loads, so the
    // manager does not see a working connection at any point.
    eng::OverrideReachability(eng::NetworkReachability::NotReachable);
    Menu(s);
    NasiHry();
    tw.StepSeconds(0.5);
    EXPECT_EQ(s.seznamy.load(), 0);
    EXPECT_TRUE(eng::GameObject::Find("Loading")->activeSelf());
}

}  // namespace

namespace {

// Five fields: id, banner, two download links and the title. For "c2" the links end in "/dl/c2"
// and "/ios/c2", so an opened address tells both the campaign and which of its two links was used.
std::string KampanRadek(const Server& s, const std::string& id, const std::string& banner, const std::string& nadpis) {
    return id + ";" + s.Url(banner) + ";https://example.org/dl/" + id + ";https://example.org/ios/" + id + ";" + nadpis + "\n";
}

class Kampan : public SelfPromo {
protected:
    // Leaves the menu panel and comes back, which counts as a new showing of it and gives the
    // campaign another chance. The frame in between lets the other panel really be current for a
    // while.
    void ZpetDoMenu() {
        hra::PanelManager::instance->ZobrazPanel(scenes::panel::kMise);
        tw.Step();
        hra::PanelManager::instance->ZobrazPanel(scenes::panel::kMenu);
    }
    bool CekejNaKampan() {
        return test::StepUntil(tw, [] { return Panel() == scenes::panel::kKampan; });
    }
};

// The first campaign is answered already; the second comes once. "Later" keeps it for the next
// process, "No thanks" ends it for good.
TEST_F(Kampan, TheFirstUnansweredCampaignShowsOnceAndItsAnswerDecidesWhetherItComesAgain) {
    Server s("x");
    s.kampanFeed = KampanRadek(s, "c1", "/i/a.png", "Sky Racer") + KampanRadek(s, "c2", "/i/b.png", "Deep Dive") +
                   KampanRadek(s, "c3", "/i/c.png", "Litatko\r");
    // The answer is stored under "SelfpromoKampan_" followed by the campaign's id, and 1 means
    // answered. It is written before the menu loads, so c1 is passed over and c2 comes first.
    eng::Prefs::SetInt("SelfpromoKampan_c1", 1);
    Menu(s);
    ASSERT_TRUE(CekejNaKampan());
    EXPECT_EQ(SelfPromoManager::ZobrazenaKampan(), "c2");
    EXPECT_TRUE(tw.log().Contains("SelfpromoKampan: c1 | " + s.Url("/i/a.png") + " | Jiz bylo zobrazeno"));
    Klikni(std::string(scenes::panel::kKampan) + "/Later");
    EXPECT_EQ(Panel(), scenes::panel::kMenu);
    // "Later" stores no answer, yet another showing in the same process stays without a campaign,
    // because one has been shown already.
    ZpetDoMenu();
    tw.StepSeconds(0.5);
    EXPECT_NE(Panel(), scenes::panel::kKampan);
    EXPECT_TRUE(tw.log().Contains("SPKampan: Kampan uz byla zobrazena drive"));

    // Resets the static state but not the stored preferences, which is the difference between a
    // new start and a new installation. c2 has no answer yet and therefore returns.
    SelfPromoManager::NovyProces();  // the next start
    ZpetDoMenu();
    ASSERT_TRUE(CekejNaKampan());
    // Following the link also counts as an answer: the preference for c2 becomes 1.
    Klikni(std::string(scenes::panel::kKampan) + "/Download");
    EXPECT_EQ(eng::Links::openedUrls().back(), "https://example.org/dl/c2");
    EXPECT_EQ(eng::Prefs::GetInt("SelfpromoKampan_c2"), 1);

    // c1 and c2 are both answered now, so the third line has its turn.
    SelfPromoManager::NovyProces();
    ZpetDoMenu();
    ASSERT_TRUE(CekejNaKampan()) << "\"Litatko\\r\" is another title";
    EXPECT_EQ(SelfPromoManager::ZobrazenaKampan(), "c3");
}

TEST_F(Kampan, TheCampaignWaitsForItsShowingOverAllStartsAndForTheHostPanel) {
    Server s("x");
    s.kampanFeed = KampanRadek(s, "c1", "/slow.png", "Sky Racer");
    eng::Prefs::SetInt("kampanKdyProvest", 0);
    // The threshold is set through the hook because it must be in place before the first frame.
    // Loading the menu is the first showing, and each ZpetDoMenu() adds one: 1 and 2 stay empty, 3
    // starts the download.
    Menu(s, [] { SelfPromoManager::instance->kampanKdyProvest = 3; });
    // Longer than the banner's 400 ms, so a campaign started too soon would have had time to
    // appear.
    tw.StepSeconds(0.6);
    EXPECT_TRUE(tw.log().Contains("Kampan se jeste nebude provadet"));
    ZpetDoMenu();
    tw.StepSeconds(0.6);
    EXPECT_NE(Panel(), scenes::panel::kKampan) << "the second showing";
    ZpetDoMenu();  // the third: the slow banner comes while another panel shows
    // Two frames start the download and are far shorter than the banner's delay, so the switch to
    // the other panel happens while the picture is still on its way.
    tw.Step(2);
    hra::PanelManager::instance->ZobrazPanel(scenes::panel::kMise);
    EXPECT_TRUE(test::StepUntil(tw, [this] { return tw.log().Contains("SPKampan: Neni zobrazen spravny panel"); }));
    EXPECT_NE(Panel(), scenes::panel::kKampan);
    // The banner arrived while another panel was showing and was kept. This showing uses the kept
    // one, which the log line below confirms.
    hra::PanelManager::instance->ZobrazPanel(scenes::panel::kMenu);
    ASSERT_TRUE(CekejNaKampan()) << "shown at the next showing, without a new download";
    EXPECT_TRUE(tw.log().Contains("SPKampan: Nactena, ale jeste nezobrazena"));
}

TEST_F(Kampan, ABannerThatFailsShowsNoCampaign) {
    Server s("x");
    // A list icon whose picture fails is shown with a placeholder; a campaign whose banner fails
    // is dropped altogether.
    s.kampanFeed = KampanRadek(s, "c1", "/big.png", "Sky Racer");
    Menu(s);
    EXPECT_TRUE(test::StepUntil(tw, [this] { return tw.log().Contains("SPKampan: the banner could not be loaded, no campaign"); }));
    EXPECT_NE(Panel(), scenes::panel::kKampan);
}

TEST_F(Kampan, NoCampaignInVrOrInChinese) {
    Server s("x");
    hra::VR_System::_vr = VR::OculusQuest;
    Menu(s);
    // The log keeps growing through the test, so the number of messages is compared and not just
    // their presence: 1 after loading in VR, still 1 after the call on a phone in English, 2 after
    // the call in Chinese.
    EXPECT_EQ(tw.log().Count("SelfPromo: Kampan nebude zobrazena"), 1);
    hra::VR_System::_vr = VR::Vypnuto;
    // Called directly, so the decision is taken again for the changed device without loading the
    // scene a second time.
    SelfPromoManager::instance->KampanNastav();
    EXPECT_EQ(tw.log().Count("SelfPromo: Kampan nebude zobrazena"), 1) << "a phone in English";
    hra::GUILokalizaceManager::soucasnyJazyk = eng::SystemLanguage::ChineseSimplified;
    SelfPromoManager::instance->KampanNastav();
    EXPECT_EQ(tw.log().Count("SelfPromo: Kampan nebude zobrazena"), 2);
}

}  // namespace
