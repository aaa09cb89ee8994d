// The headset platform bridge: sign-in, leaderboard rows with their avatars, the deep link and
// the overlay pause.
#include <gtest/gtest.h>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/VR/Oculus/OculusDeeplink.h"
#include "tests/_Skripty/Externi/Herni Sluzby/sluzby_fixture.h"
#include "tests/support/loopback_server.h"

namespace sluzbytest {
namespace {

// Adds nothing to the shared services fixture; the name of its own only groups the bridge tests
// into one suite.
class Most : public Sluzby {};

// Before the first frame nobody is signed in and the name is the fallback; one frame later it is
// the platform's user. The score 77 and its send mark are stored before the managers exist, so
// they stand for a result left from an earlier session.
TEST_F(Most, ThePlayerIsThePlatformUserOnceSignedInAndTheNextSendGoesAtOnce) {
    eng::ProtectedPrefs::SetInt("k", 77);
    eng::Prefs::SetInt("k_odesli", 1);
    SkoreManager* sm = Managery({Deska("B", "k")});
    EXPECT_FALSE(HerniSluzbyManager::prihlasen);
    EXPECT_EQ(HerniSluzbyManager::instance->JmenoHrace(), "Player");
    tw.Step();
    EXPECT_TRUE(HerniSluzbyManager::prihlasen);
    EXPECT_EQ(HerniSluzbyManager::instance->JmenoHrace(), "PILOT");
    EXPECT_TRUE(tw.log().Contains("OculusManager: PILOT"));
    // The log line is expected in the same call, without a frame between, which shows that no
    // sign-in wait is left. The row itself reaches the leaderboard only after the next step.
    sm->PosliSkore(0);
    EXPECT_TRUE(tw.log().Contains("SkoreManager: Zacinam posilat skore (Oculus)")) << "no wait once signed in";
    tw.Step();
    EXPECT_EQ(Radky("B"), "PILOT=77 ");
}

// Three languages have their own words. Japanese is not in the list given to the manager and must
// end with the English ones.
TEST_F(Most, TheFallbackNameIsThePlayerWordOfTheLanguage) {
    auto* jazyk = eng::GameObject::Create("GUILokalizaceManager")->AddComponent<hra::GUILokalizaceManager>();
    jazyk->systemovyJazyk = {eng::SystemLanguage::English, eng::SystemLanguage::Czech, eng::SystemLanguage::Russian};
    Managery({}, {}, false);
    struct Case {
        eng::SystemLanguage jazyk;
        const char* hrac;
        const char* loading;
    } cases[] = {{eng::SystemLanguage::English, "Player", "LOADING"},
                 {eng::SystemLanguage::Czech, "Hrac", "NAHRAVAM"},
                 {eng::SystemLanguage::Russian, "ИГРОК", "ЗАГРУЗКА"},
                 {eng::SystemLanguage::Japanese, "Player", "LOADING"}};
    for (const Case& c : cases) {
        // The language is switched without running a frame, so both texts have to be looked up on
        // each call and not kept from an earlier one.
        hra::GUILokalizaceManager::soucasnyJazyk = c.jazyk;
        EXPECT_EQ(HerniSluzbyManager::instance->JmenoHrace(), c.hrac);
        EXPECT_EQ(jazyk->LokalizaceSelfpromoLoading(), c.loading);
    }
    // The current language is static and the loop ends on Japanese, so English is put back for the
    // tests that follow.
    hra::GUILokalizaceManager::soucasnyJazyk = eng::SystemLanguage::English;
}

// Two players are written to the board, 1200 above 950, and the rows must keep that order and
// carry the scores as strings.
TEST_F(Most, RowsAreTheScoresAsTextsInPlatformOrder) {
    auto& p = Platforma();
    p.leaderboards().Write("B", {"ACE", "", ""}, 1200);
    p.leaderboards().Write("B", {"RIVAL", "", ""}, 950);
    SkoreManager* sm = Managery({Deska("B", "k")});
    int nacteno = 0;
    sm->nejlepsiSkore[0].metodaSeznamHracuNacten = [&] { ++nacteno; };
    // Asked for before any frame has run, so sign-in is still open. The table is marked as loading
    // at once, and the rows, the loaded mark and a single callback follow within the next three
    // frames.
    OculusManager::instance->SeznamHracuNacti(0, 10, 0, 0, true);
    EXPECT_TRUE(sm->nejlepsiSkore[0].NacitamTabulku());
    tw.Step(3);
    const auto& radky = sm->nejlepsiSkore[0].SeznamHracu();
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(radky[0].jmeno, "ACE");
    EXPECT_EQ(radky[0].skore, "1200");
    EXPECT_EQ(radky[1].skore, "950");
    EXPECT_TRUE(sm->nejlepsiSkore[0].SeznamHracuNacten());
    EXPECT_FALSE(sm->nejlepsiSkore[0].NacitamTabulku());
    EXPECT_EQ(nacteno, 1);
}

TEST_F(Most, AFailedReadLeavesTheTableReadyAndOffTheHeadsetNothingLoads) {
    auto& p = Platforma();
    SkoreManager* sm = Managery({Deska("B", "k")});
    // One frame first, so that sign-in is done and the failure set next can only hit the reading
    // of the scores.
    tw.Step();
    p.FailReads("unavailable");
    OculusManager::instance->SeznamHracuNacti(0, 10, 0, 0, false);
    tw.Step(2);
    EXPECT_TRUE(tw.log().Contains("OculusManager: Skore ziskavani chyba"));
    // After a failure the table is neither loading nor loaded. If the loading mark stayed, it
    // would show a load that no longer runs; cleared, the second request below can fill the table.
    EXPECT_FALSE(sm->nejlepsiSkore[0].NacitamTabulku());
    EXPECT_FALSE(sm->nejlepsiSkore[0].SeznamHracuNacten());
    p.FailReads("");
    OculusManager::instance->SeznamHracuNacti(0, 10, 0, 0, false);
    tw.Step(2);
    EXPECT_TRUE(sm->nejlepsiSkore[0].SeznamHracuNacten()) << "asked again, it loads";

    // With the mode off, the request must change nothing: the loading mark stays clear and the
    // table filled just before remains loaded.
    hra::VR_System::_vr = VR::Vypnuto;
    OculusManager::instance->SeznamHracuNacti(0, 10, 0, 0, true);
    EXPECT_FALSE(sm->nejlepsiSkore[0].NacitamTabulku()) << "off the headset no table stays marked loading";
    EXPECT_TRUE(sm->nejlepsiSkore[0].SeznamHracuNacten()) << "nor is it emptied";
}

// The platform has no user here. After 30 seconds the failed sign-in is logged, yet the request
// still waits and the table stays marked as loading. Setting the sign-in flag by hand ends the
// wait, and two frames later the table is loaded.
TEST_F(Most, TheLoaderWaitsForSignInWithoutLimit) {
    auto& p = Platforma(kNikdo);
    p.leaderboards().Write("B", {"ACE", "", ""}, 5);
    SkoreManager* sm = Managery({Deska("B", "k")});
    OculusManager::instance->SeznamHracuNacti(0, 10, 0, 0, true);
    tw.StepSeconds(30);
    EXPECT_TRUE(tw.log().Contains("OculusManager: Nemohu se prihlasit"));
    EXPECT_TRUE(sm->nejlepsiSkore[0].NacitamTabulku());
    HerniSluzbyManager::prihlasen = true;
    tw.Step(2);
    EXPECT_TRUE(sm->nejlepsiSkore[0].SeznamHracuNacten());
}

// Serves three avatars that differ in size. An address without a handler here, such as the one of
// the missing avatar, is answered by the server with 404.
void Avatary(httplib::Server& s) {
    s.Get("/small.png", [](const httplib::Request&, httplib::Response& r) {
        // Bytes after the picture's end are ignored by decoders: a picture of some size.
        r.set_content(test::PngBytes(12, 12, {0, 0.5f, 1, 1}) + std::string(200, '\0'), "image/png");
    });
    // A picture of one pixel, left without padding so that it stays within 100 bytes. It loads
    // without error but is too small to count as an avatar.
    s.Get("/tiny.png", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(test::PngBytes(1, 1, {1, 1, 1, 1}), "image/png");
    });
    // The data begins with a valid picture and is then filled up to 3 MiB (3 << 20 = 3145728
    // bytes), so only its length can be the reason for refusing it.
    s.Get("/huge.png", [](const httplib::Request&, httplib::Response& r) {
        std::string body = test::PngBytes(8, 8, {1, 0, 0, 1});
        body.resize(3u << 20, '\0');
        r.set_content(body, "image/png");
    });
}

// Five rows separate two questions, whether the avatar was loaded and whether it replaced the
// placeholder. The tiny one is loaded but replaces nothing; the missing, local and oversized ones
// are not loaded, and each leaves its own reason in the log.
TEST_F(Most, AvatarsComeFromTheWebAndOnlyARealPictureReplacesThePlaceholder) {
    test::LoopbackServer server(Avatary);
    auto& p = Platforma();
    struct Case {
        const char* jmeno;
        std::string adresa;
        bool nacten;
        const char* log;
    } cases[] = {
        {"SHOWN", server.Url("/small.png"), true, ""},
        {"TINY", server.Url("/tiny.png"), true, ""},
        {"MISSING", server.Url("/nothing.png"), false, "HTTP/1.1 404"},
        {"LOCAL", "file:///etc/passwd", false, "refused"},
        {"HUGE", server.Url("/huge.png"), false, "cut off"},
    };
    // The scores fall by one for each case, 1000, 999 down to 996, so the platform's order equals
    // the table's and row i can be checked against cases[i].
    for (const Case& c : cases) p.leaderboards().Write("B", {c.jmeno, "", c.adresa}, 1000 - (&c - cases));
    // Guards the test's own data: if the encoder wrote more than 100 bytes for one pixel, the tiny
    // row would no longer test the limit.
    ASSERT_LE(test::PngBytes(1, 1, {1, 1, 1, 1}).size(), 100u) << "the tiny avatar must be at most 100 bytes";
    SkoreManager* sm = Managery({Deska("B", "k")});
    OculusManager::instance->malyAvatar = true;
    auto nacitaci = std::make_shared<eng::Texture2D>(2, 2);
    HerniSluzbyManager::instance->avatarNacitaci = nacitaci;
    OculusManager::instance->SeznamHracuNacti(0, 10, 0, 0, true);
    auto& radky = sm->nejlepsiSkore[0].SeznamHracu();
    // The downloads go through a real local server and finish after an unknown number of frames,
    // so the world is stepped until both good avatars are in and the three refusals are logged.
    // The row count is tested first, because the indexing after it relies on it.
    ASSERT_TRUE(test::StepUntil(tw, [&] {
        return radky.size() == 5 && radky[0].AvatarNacten() && radky[1].AvatarNacten() && tw.log().Contains("404") &&
               tw.log().Contains("refused") && tw.log().Contains("cut off");
    }));
    for (std::size_t i = 0; i < radky.size(); ++i) {
        EXPECT_EQ(radky[i].jmeno, cases[i].jmeno);
        EXPECT_EQ(radky[i].AvatarNacten(), cases[i].nacten) << cases[i].jmeno;
        if (*cases[i].log) {
            EXPECT_TRUE(tw.log().Contains(cases[i].log)) << cases[i].jmeno;
        }
        // Compared by pointer: a row still holding the shared placeholder counts as having no
        // picture, even when its avatar is reported as loaded.
        bool obrazek = radky[i].avatar && radky[i].avatar != nacitaci;
        EXPECT_EQ(obrazek, i == 0) << cases[i].jmeno << ": only a picture over 100 bytes replaces the placeholder";
    }
    EXPECT_EQ(radky[0].avatar->width(), 12);
}

class Deeplink : public Sluzby {
protected:
    // Builds the two objects that show which reaction ran, both hidden, and a component with one
    // link entry. That object stays inactive until the entry is complete, so the component never
    // wakes with an empty list. The listener keeps a reference to stisky, so the caller's counter
    // has to outlive the component.
    hra::OculusDeeplink* Reakce(eng::GameObject*& splneno, eng::GameObject*& nesplneno, int& stisky) {
        splneno = eng::GameObject::Create("Splneno");
        nesplneno = eng::GameObject::Create("Nesplneno");
        splneno->SetActive(false);
        nesplneno->SetActive(false);
        eng::GameObject* o = eng::GameObject::Create("OculusDeeplink");
        o->SetActive(false);
        auto* d = o->AddComponent<hra::OculusDeeplink>();
        hra::OculusDeeplink::DeeplinkNastaveni koth;
        koth.splneno.zobraz.emplace_back(splneno);
        koth.nesplneno.zobraz.emplace_back(nesplneno);
        koth.splneno.metody.metody.AddSceneListener(d, [&stisky](hra::OculusDeeplink&) { ++stisky; });
        d->deeplink.push_back(std::move(koth));
        o->SetActive(true);
        return d;
    }
};

// Without a launch message the value reads NONE and the unmatched reaction is shown, the same as
// for a foreign link. Only the exact link shows the matched object and calls its listener, once.
TEST_F(Deeplink, TheLaunchMessageChoosesTheReaction) {
    struct Case {
        std::optional<std::string> link;
        const char* hodnota;
        bool splneno;
    } cases[] = {{std::nullopt, "NONE", false}, {"king_of_the_hill", "king_of_the_hill", true}, {"other", "other", false}};
    for (const Case& c : cases) {
        eng::LocalPlatformOptions o;
        o.userName = "PILOT";
        o.deeplink = c.link;
        // The platform is installed before the managers are created, since they take the user and
        // the launch message from it.
        eng::HeadsetPlatform::Install(std::make_unique<eng::LocalHeadsetPlatform>(o));
        Managery({}, {}, true);
        eng::GameObject *ano, *ne;
        int stisky = 0;
        Reakce(ano, ne, stisky);
        tw.StepSeconds(1);
        EXPECT_EQ(OculusManager::instance->DeepLinkHodnota(), c.hodnota);
        EXPECT_EQ(ano->activeSelf(), c.splneno) << c.hodnota;
        EXPECT_EQ(stisky, c.splneno ? 1 : 0) << c.hodnota;
        EXPECT_EQ(ne->activeSelf(), !c.splneno) << c.hodnota;
        // The next row creates objects with the same names. These are removed and one more frame
        // is run, so that the lookups and instances of that row cannot meet the old ones.
        for (auto* n : {"SkoreManager", "HerniSluzbyManager", "OculusManager", "OculusDeeplink", "Splneno", "Nesplneno"})
            eng::Destroy(eng::GameObject::Find(n));
        tw.Step();
    }
}

// The installed platform does carry the matching link, but nothing asks for it until the bridge
// component is added. The time then is 0.2 + 5.5 = 5.7 seconds, past the five-second wait. The
// bridge still learns the link, but the matched object stays hidden and its listener is not
// called.
TEST_F(Deeplink, AMessageKnownAfterFiveSecondsLeavesTheUnmatchedReaction) {
    eng::LocalPlatformOptions o;
    o.userName = "PILOT";
    o.deeplink = "king_of_the_hill";
    eng::HeadsetPlatform::Install(std::make_unique<eng::LocalHeadsetPlatform>(o));
    eng::GameObject* bridge = eng::GameObject::Create("OculusManager");
    bridge->SetActive(false);  // asks for the user only when it wakes
    eng::GameObject *ano, *ne;
    int stisky = 0;
    Reakce(ano, ne, stisky);
    tw.StepSeconds(0.2);
    EXPECT_TRUE(ne->activeSelf()) << "applied at once while the message is unknown";
    tw.StepSeconds(5.5);
    // The component is added only now and the object activated after it, so sign-in and the
    // reading of the message start at this point and not at the beginning of the test.
    bridge->AddComponent<OculusManager>();
    bridge->SetActive(true);
    tw.StepSeconds(1);
    EXPECT_EQ(OculusManager::instance->DeepLinkHodnota(), "king_of_the_hill");
    EXPECT_FALSE(ano->activeSelf());
    EXPECT_EQ(stisky, 0);
}

}  // namespace
}  // namespace sluzbytest
