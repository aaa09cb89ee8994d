// Sending bests to the leaderboards, the wipe rules and the row-load test.
#include <gtest/gtest.h>

#include "tests/_Skripty/Externi/Herni Sluzby/sluzby_fixture.h"

namespace sluzbytest {
namespace {

class Poslani : public Sluzby {
protected:
    void Prihlas() {
        tw.Step(2);  // the user's answer comes in the frame after the bridge asked
        // A fatal assertion leaves only this helper; the calling test runs on and fails further
        // down as well.
        ASSERT_TRUE(HerniSluzbyManager::prihlasen);
    }
};

// A best is stored under its key and its send request under the same key with "_odesli" added.
// Giving up must leave that flag at 1, so a later send can still deliver the best.
TEST_F(Poslani, ASignedOutSendGivesUpAtTenSecondsAndKeepsItsFlag) {
    for (VR vr : {VR::OculusQuest, VR::Vypnuto}) {
        hra::VR_System::_vr = vr;
        // The second round looks for the same messages, so those of the first must be gone.
        tw.log().Clear();
        eng::Prefs::SetInt("best_odesli", 1);
        eng::ProtectedPrefs::SetInt("best", 40);
        SkoreManager* sm = Managery({Deska("B", "best")}, {}, false);
        sm->PosliSkore(0);
        EXPECT_TRUE(tw.log().Contains("SkoreManager: Zacinam posilat skore (obecny)"));
        // The two steps bracket the limit: still waiting at 9.9 s, given up at 10.1 s.
        tw.StepSeconds(9.9);
        EXPECT_FALSE(tw.log().Contains("prerusuji"));
        tw.StepSeconds(0.2);
        EXPECT_TRUE(tw.log().Contains("SkoreManager: Nemohl jsem se dlouho prihlasit, prerusuji posilani skore ..."));
        EXPECT_EQ(eng::Prefs::GetInt("best_odesli"), 1);
        EXPECT_EQ(Radky("B"), "");
        // The next round makes its own manager; the frame after the call lets this one go first.
        eng::Destroy(&sm->gameObject());
        tw.Step();
    }
}

// Boards take whole numbers, so a stored best is multiplied by the table's scale and its remainder
// cut, not rounded: 12.3456 with three places gives 12345, and 2.56 with one gives 25. Both time
// formats multiply by 1000. A forced value other than zero goes out as it is: 150 stays 150 with
// two places, where the stored 9 would have given 900.
TEST_F(Poslani, SignedInBestsGoScaledAndAForcedValueUnscaled) {
    struct Case {
        Mista mista;
        bool jakoFloat;
        float ulozeno;
        float vynut;
        const char* radky;
    } cases[] = {
        {Mista::Tri, true, 12.3456f, 0, "PILOT=12345 "},
        {Mista::CasIntAndroid, false, 42, 0, "PILOT=42000 "},
        {Mista::Zadne, false, 7, 0, "PILOT=7 "},
        {Mista::Jedno, true, 2.56f, 0, "PILOT=25 "},
        {Mista::Dve, true, 1.239f, 0, "PILOT=123 "},
        {Mista::CasFloatAndroid, true, 1.5f, 0, "PILOT=1500 "},
        {Mista::Dve, true, 9.f, 150, "PILOT=150 "},
    };
    SkoreManager* sm = Managery({});
    Prihlas();
    for (const Case& c : cases) {
        // The number is the case's place in the array, which works because `c` is a reference into
        // it. The name serves as both board and storage key, so no case sees another's rows or
        // flags.
        const std::string board = "B" + std::to_string(&c - cases);
        sm->nejlepsiSkore.push_back(Deska(board, board, c.mista));
        // The value must be stored in the type its table reads, float or int.
        if (c.jakoFloat) eng::ProtectedPrefs::SetFloat(board, c.ulozeno);
        else eng::ProtectedPrefs::SetInt(board, int(c.ulozeno));
        eng::Prefs::SetInt(board + "_odesli", 1);
        // Sends just the table added last; zero in the first argument means the stored best is
        // used.
        sm->PosliSkore(c.vynut, int(sm->nejlepsiSkore.size()) - 1, false);
        tw.Step();
        EXPECT_EQ(Radky(board), c.radky) << board;
        EXPECT_EQ(eng::Prefs::GetInt(board + "_odesli"), 0) << board;
        EXPECT_TRUE(sm->nejlepsiSkore.back().SkorePoslano()) << board;
    }
    // Checked after the loop, as the log still holds the lines of all the cases.
    EXPECT_TRUE(tw.log().Contains("SkoreManager: [Vynucene skore] 150"));
    EXPECT_TRUE(tw.log().Contains("SkoreManager: [Nejlepsi skore] 42000"));
    EXPECT_TRUE(tw.log().Contains("SkoreManager: Nove skore poslano: B2: 7"));
}

// The limit is inclusive: 1000 is sent and 1001 is not. The send flag drops to 0 only when a score
// really goes out. A table counts as sent even if it had nothing to send, so a view waiting for it
// can go on; an "<off>" table is the exception and stays unsent.
TEST_F(Poslani, WhatIsNotSentAndWhy) {
    struct Case {
        const char* jmeno;
        int ulozeno;
        int odesli;
        int maximum;
        bool off;
        const char* radky;
        int odesliPotom;
        bool poslano;
        const char* log;
    } cases[] = {
        {"limit sent", 1000, 1, 1000, false, "PILOT=1000 ", 0, true, "Nove skore poslano"},
        {"over the limit", 1001, 1, 1000, false, "", 1, true, "SkoreManager: Zadna hodnota pro: over the limit"},
        {"nothing stored", 0, 1, 0, false, "", 1, true, "Zadna hodnota"},
        {"flag 0", 500, 0, 0, false, "", 0, true, "SkoreManager: Spoustec poslani nebyl aktivovan [0]"},
        {"off", 500, 1, 0, true, "", 1, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jmeno);
        Tabulka t = Deska(c.jmeno, "k", Mista::Zadne, c.maximum);
        if (c.off) t.idOculus = "<off>";
        eng::ProtectedPrefs::SetInt("k", c.ulozeno);
        eng::Prefs::SetInt("k_odesli", c.odesli);
        SkoreManager* sm = Managery({t});
        Prihlas();
        // Cleared after the sign-in, so the log holds only what the send writes; the count of one
        // line below relies on this.
        tw.log().Clear();
        sm->PosliSkore(false);
        tw.Step();
        EXPECT_EQ(Radky(c.jmeno), c.radky);
        EXPECT_EQ(eng::Prefs::GetInt("k_odesli"), c.odesliPotom);
        EXPECT_EQ(sm->nejlepsiSkore[0].SkorePoslano(), c.poslano);
        if (*c.log) {
            EXPECT_TRUE(tw.log().Contains(c.log));
        } else {
            EXPECT_EQ(tw.log().lines().size(), 1u) << "an <off> table ends silently after its start line";
        }
        // All three managers are removed, so the next case signs in and sends from a fresh start.
        for (auto* o : {"SkoreManager", "HerniSluzbyManager", "OculusManager"}) eng::Destroy(eng::GameObject::Find(o));
        tw.Step();
    }
}

// Holds every write until the test answers it, in any order.
class DrzenaPlatforma : public eng::HeadsetPlatform {
public:
    // One write not yet answered; calling `answer` plays the platform's reply to that write alone.
    struct Zapis {
        std::string board;
        std::int64_t score;
        WriteCallback answer;
    };
    std::vector<Zapis> zapisy;

    // The user is not reported at once but queued for the next Pump, so the caller never gets its
    // answer inside its own call.
    void GetLoggedInUser(UserCallback cb) override { pending_.push_back([cb] { cb({false, "", {"PILOT", "", ""}}); }); }
    void WriteEntry(const std::string& board, std::int64_t score, WriteCallback cb) override {
        zapisy.push_back({board, score, std::move(cb)});
    }
    // Drops the callback, so a request for rows is never answered; the test using this platform
    // does not load any.
    void GetEntries(const std::string&, int, eng::LeaderboardFilter, eng::LeaderboardStart, EntriesCallback) override {}
    eng::LaunchDetails GetLaunchDetails() const override { return {}; }
    bool runtimePresent() const override { return true; }
    bool hasInputFocus() const override { return true; }
    bool hasVrFocus() const override { return true; }
    void Pump() override {
        // The queue is moved out before it runs, so a callback that asks for the user again adds
        // to the fresh queue and waits for the next Pump, and the loop's iterators stay valid.
        auto p = std::move(pending_);
        pending_.clear();
        for (auto& f : p) f();
    }

private:
    std::vector<std::function<void()>> pending_;
};

// Two writes are open at once and the second is answered first. Each answer has to carry its own
// table; a shared "current table" would mark A when B completes.
TEST_F(Poslani, SendsCompletingOutOfOrderMarkTheirOwnTables) {
    auto held = std::make_unique<DrzenaPlatforma>();
    // Taken before the pointer is moved away; the installed platform owns the object from then on,
    // and the reference is good while it stays installed.
    DrzenaPlatforma& h = *held;
    eng::HeadsetPlatform::Install(std::move(held));
    vlastniPlatforma = true;
    for (const char* k : {"a", "b"}) {
        eng::ProtectedPrefs::SetInt(k, *k == 'a' ? 10 : 20);
        eng::Prefs::SetInt(std::string(k) + "_odesli", 1);
    }
    SkoreManager* sm = Managery({Deska("A", "a"), Deska("B", "b")});
    tw.Step(2);
    sm->PosliSkore(false);
    // Fatal on purpose, as the lines below index both writes.
    ASSERT_EQ(h.zapisy.size(), 2u);
    EXPECT_EQ(h.zapisy[0].score, 10);
    EXPECT_EQ(h.zapisy[1].score, 20);
    // B succeeds while A is still open: B's flag drops to 0 and A's stays at 1.
    h.zapisy[1].answer({false, "", true});
    EXPECT_EQ(eng::Prefs::GetInt("a_odesli"), 1);
    EXPECT_EQ(eng::Prefs::GetInt("b_odesli"), 0);
    EXPECT_FALSE(sm->nejlepsiSkore[0].SkorePoslano());
    EXPECT_TRUE(sm->nejlepsiSkore[1].SkorePoslano());
    // Now A fails, so its flag must stay as it was.
    h.zapisy[0].answer({true, "write failed", false});
    EXPECT_EQ(eng::Prefs::GetInt("a_odesli"), 1) << "a failed write leaves its best to send again";
    EXPECT_TRUE(tw.log().Contains("SkoreManager: Chyba, skore nebylo poslano (Oculus)"));
    EXPECT_TRUE(tw.log().Contains("SkoreManager: Nove skore poslano: B: 20"));
    EXPECT_FALSE(tw.log().Contains("Nove skore poslano: A"));
}

TEST_F(Poslani, ASceneLoadForgetsWhichTablesWereSent) {
    eng::ProtectedPrefs::SetInt("k", 5);
    // With the flag at 0 nothing goes out, yet the table is marked as sent, which is all this test
    // needs before the load.
    eng::Prefs::SetInt("k_odesli", 0);
    SkoreManager* sm = Managery({Deska("T", "k")});
    // An empty scene: the load itself has to clear the marks, not anything the scene builds.
    tw.Register("Jina", [] {});
    Prihlas();
    sm->PosliSkore(0);
    EXPECT_TRUE(sm->nejlepsiSkore[0].SkorePoslano());
    tw.Load("Jina");
    EXPECT_FALSE(sm->nejlepsiSkore[0].SkorePoslano());
    EXPECT_EQ(SkoreManager::instance, sm) << "a root manager lives through scene loads";
}

class Mazani : public Sluzby {};

// Each rule has a name, a storage key, two switches and the tables it covers. The first switch
// repeats the wipe on each start, and the second limits it to tables already sent. From four bests
// of 9, the first rule clears k0, the second clears k2 but spares k1, whose send flag is still 1,
// and the third clears k3.
TEST_F(Mazani, WipeRulesAlwaysAlwaysButSentAndOnceAcrossTwoProcesses) {
    using M = SkoreManager::MazaniNastaveni;
    M vzdy{"vzdy", "v", {true, false}, {0}};
    M poslane{"poslane", "p", {true, true}, {1, 2}};
    M jednou{"jednou", "j", {false, false}, {3}};
    auto ulozeno = [] {
        std::string s;
        for (const char* k : {"k0", "k1", "k2", "k3"}) s += std::to_string(eng::ProtectedPrefs::GetInt(k)) + " ";
        return s;
    };
    // Puts back the bests and the send flags but not the marker of the one-time rule, which is how
    // the second start differs from the first.
    auto vse = [&] {
        for (const char* k : {"k0", "k1", "k2", "k3"}) eng::ProtectedPrefs::SetInt(k, 9);
        eng::Prefs::SetInt("k1_odesli", 1);
        eng::Prefs::SetInt("k2_odesli", 0);
    };
    std::vector<Tabulka> t = {Deska("0", "k0"), Deska("1", "k1"), Deska("2", "k2"), Deska("3", "k3")};
    // Must come before the managers are made, because the wipe runs as they start.
    vse();
    SkoreManager* prvni = Managery(t, {vzdy, poslane, jednou}, false);
    EXPECT_EQ(ulozeno(), "0 9 0 0 ");
    EXPECT_EQ(eng::Prefs::GetInt("k1_odesli"), 1);
    // The marker's name ends in the rule's key, so changing that key would let a one-time rule run
    // again.
    EXPECT_EQ(eng::Prefs::GetInt("SkoreManager_mazani_j"), 1);
    EXPECT_TRUE(tw.log().Contains("SkoreManager: Mazu tabulky vzdy [k0]"));
    EXPECT_TRUE(tw.log().Contains("SkoreManager: Mazu poslane tabulky vzdy [k2]"));
    EXPECT_TRUE(tw.log().Contains("SkoreManager: Mazu tabulky jednou [k3]"));
    eng::Destroy(&prvni->gameObject());
    tw.Step();

    // The stored values outlive the manager, so a new one over the same storage acts as the next
    // start. k3 is 9 again and stays 9, because the marker is found.
    vse();  // the next process
    Managery(t, {vzdy, poslane, jednou}, false);
    EXPECT_EQ(ulozeno(), "0 9 0 9 ") << "the one-time rule ran once";
}

// The test is also the claim: a true answer marks the table as loading, so the caller that gets it
// must go on to load. The steps below depend on the flags left by those before them.
TEST_F(Poslani, TheRowLoadTestRefusesWhatCannotOrNeedNotLoad) {
    Tabulka off = Deska("OFF", "x");
    off.idOculus = "<off>";
    SkoreManager* sm = Managery({Deska("A", "a"), off});
    EXPECT_TRUE(sm->TestNacteni(0, false));
    EXPECT_TRUE(sm->nejlepsiSkore[0].NacitamTabulku());
    // Refused because the first call's load is still open.
    EXPECT_FALSE(sm->TestNacteni(0, false));
    EXPECT_TRUE(tw.log().Contains("SkoreManager: A tabulka se jeste nacita"));
    // These two lines play the end of that load, which leaves the table idle and its rows present.
    sm->nejlepsiSkore[0].SetNacitamTabulku(false);
    sm->nejlepsiSkore[0].SetSeznamHracuNacten(true);
    EXPECT_FALSE(sm->TestNacteni(0, false)) << "already loaded";
    EXPECT_TRUE(sm->TestNacteni(0, true)) << "forced";
    // A forced load drops the loaded mark at once, so nobody takes the old rows for the new ones.
    EXPECT_FALSE(sm->nejlepsiSkore[0].SeznamHracuNacten());
    EXPECT_FALSE(sm->TestNacteni(1, false)) << "<off> here";
    // A refusal leaves the table unmarked; otherwise it would look busy with a load that nobody
    // started.
    EXPECT_FALSE(sm->nejlepsiSkore[1].NacitamTabulku());
    // An index past the end of the list is refused like the others, so callers need not check the
    // range first.
    EXPECT_FALSE(sm->TestNacteni(7, false)) << "no such table";
    hra::VR_System::_vr = VR::Vypnuto;
    EXPECT_FALSE(sm->TestNacteni(0, true)) << "the phone id is <off>";
}

}  // namespace
}  // namespace sluzbytest
