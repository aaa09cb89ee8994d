// The toggles bound to the settings store and the toggle group that saves its member's index.
#include <functional>

#include "_Skripty/GUI/Komponenty/GUIToggleGroupNastaveni_V2.h"
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni.h"
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni_V2.h"
#include "engine/store/prefs.h"
#include "tests/engine/ui/ui_test.h"

namespace {

// Checks both generations of stored toggles through their common base, and the group that turns
// its members' states into one saved index. Vytvor() builds a toggle while it is off, connects its
// change event to the component's Proved(), sets the key and then wakes it, which runs the
// first-run default and the load. A later change travels from the toggle through Proved() into the
// store, and a group then reads its members. The store is emptied before each test, since markers
// left in it would suppress defaults.
class Togglery : public uitest::UiTest {
protected:
    Togglery() { eng::Prefs::DeleteAll(); }

    // Each generation on its own toggle, bound as the scene binds it, set before it wakes.
    hra::GUIToggleNastaveniZaklad* Vytvor(bool v2, const char* jmeno, const char* klic, bool defaultAktivni,
                                          bool hodnota, eng::Transform* parent = nullptr) {
        eng::Toggle* t = eng::DefaultControls::CreateToggle(parent ? parent : root(), jmeno, jmeno);
        t->gameObject().SetActive(false);
        // Vypnuto() finds this image again by its name under the toggle, so the two names must
        // match.
        eng::Image* vypnuto = eng::DefaultControls::CreateImage(&t->transform(), "Vypnuto");
        hra::GUIToggleNastaveniZaklad* z;
        if (v2) {
            auto* c = t->gameObject().AddComponent<hra::GUIToggleNastaveni_V2>();
            c->defaultni = {defaultAktivni, hodnota};
            c->komponenty.toggle = t;
            c->komponenty.deaktivniCheckmark = vypnuto;
            // The listener needs the concrete component type, which is why both branches connect
            // their own instead of sharing one after the split.
            t->onValueChanged.AddSceneListener(c, [](hra::GUIToggleNastaveni_V2& x, bool) { x.Proved(); });
            z = c;
        } else {
            auto* c = t->gameObject().AddComponent<hra::GUIToggleNastaveni>();
            c->nastavDefault = defaultAktivni;
            c->defaultniHodnota = hodnota;
            c->toggle = t;
            c->deaktivniCheckmark = vypnuto;
            t->onValueChanged.AddSceneListener(c, [](hra::GUIToggleNastaveni& x, bool) { x.Proved(); });
            z = c;
        }
        // The key lives in the common base and must be set before the activation below, because
        // waking already reads and may write under it.
        z->klic = klic;
        t->gameObject().SetActive(true);
        return z;
    }
    static bool Vypnuto(hra::GUIToggleNastaveniZaklad* z) {
        // Reads the image's own switch, so the answer does not depend on whether a parent is
        // active.
        return z->transform().Find("Vypnuto")->gameObject().activeSelf();
    }
};

// The parameter picks the generation: false builds the older component and true the V2 one.
class TogglyGeneraci : public Togglery, public testing::WithParamInterface<bool> {};

TEST_P(TogglyGeneraci, FirstRunWritesTheDefaultOnceAndKeepsThePlayersChoiceLater) {
    Vytvor(GetParam(), "Invert", "invert", true, true);
    EXPECT_EQ(eng::Prefs::GetInt("invert"), 1);
    EXPECT_EQ(eng::Prefs::GetInt("invert_defaultniNastaven"), 1);
    EXPECT_TRUE(tw.log().Contains("GUIToggle: Prvni spusteni, nastavuji defaultni hodnotu: Invert [True]"));

    // The player switched it off; the next scene load must not reset it.
    eng::Prefs::SetInt("invert", 0);
    // A second component with the same key stands in for the next scene load. Its default is on,
    // yet the stored 0 has to win because the marker exists.
    auto* znovu = Vytvor(GetParam(), "Invert", "invert", true, true);
    EXPECT_EQ(eng::Prefs::GetInt("invert"), 0);
    EXPECT_FALSE(znovu->VratToggle()->isOn());
    EXPECT_EQ(tw.log().Count("Prvni spusteni"), 1);

    Vytvor(GetParam(), "Bez", "bez", false, true);
    EXPECT_FALSE(eng::Prefs::HasKey("bez"));
    EXPECT_FALSE(eng::Prefs::HasKey("bez_defaultniNastaven"));
}

TEST_P(TogglyGeneraci, LoadsOnlyOneAsOnAndShowsTheOffMarkOtherwise) {
    // 2 is neither state: it must load as off and still be 2 afterwards, so a write-back that
    // turned it into 0 would be noticed.
    for (int ulozeno : {1, 0, 2}) {
        SCOPED_TRACE(ulozeno);
        eng::Prefs::SetInt("k", ulozeno);
        tw.log().Clear();
        auto* t = Vytvor(GetParam(), "T", "k", false, false);
        EXPECT_EQ(t->VratToggle()->isOn(), ulozeno == 1);
        EXPECT_EQ(t->VratToggleNastaveni(), ulozeno == 1);
        EXPECT_EQ(Vypnuto(t), ulozeno != 1);
        EXPECT_EQ(eng::Prefs::GetInt("k"), ulozeno) << "loading writes nothing back";
        // Save lines contain the lower-case word, as in "Zapinam toggle", and the search is
        // case-sensitive, so this finds a save made while loading.
        EXPECT_FALSE(tw.log().Contains("toggle"));
    }
}

TEST_P(TogglyGeneraci, ClickingSavesAndLogsAndTheOffMarkFollows) {
    // The default is active with the value off, so the toggle starts at a stored 0 and the first
    // click has to turn it on.
    auto* t = Vytvor(GetParam(), "Cockpit view", "kabina", true, false);
    uitest::Place(uitest::RectOf(*t), {200, 200}, {160, 20});
    tw.Step();
    Click({200, 200});
    EXPECT_EQ(eng::Prefs::GetInt("kabina"), 1);
    EXPECT_FALSE(Vypnuto(t));
    EXPECT_TRUE(tw.log().Contains("GUI: Zapinam toggle: kabina"));
    Click({200, 200});
    EXPECT_EQ(eng::Prefs::GetInt("kabina"), 0);
    EXPECT_TRUE(Vypnuto(t));
    EXPECT_TRUE(tw.log().Contains("GUI: Vypinam toggle: kabina"));
}

INSTANTIATE_TEST_SUITE_P(Generace, TogglyGeneraci, testing::Values(false, true),
                         [](const auto& i) { return i.param ? std::string("V2") : std::string("V1"); });

TEST_F(Togglery, SynchronisedTogglesOfOneKeyFollowEachOtherAndNastavStavSaves) {
    // The casts in this test hold because the first argument decides the type: false gives
    // GUIToggleNastaveni, true gives GUIToggleNastaveni_V2. Changing one without the other would
    // be undefined behaviour.
    auto* a = static_cast<hra::GUIToggleNastaveni*>(Vytvor(false, "A", "k", false, false));
    auto* b = static_cast<hra::GUIToggleNastaveni*>(Vytvor(false, "B", "k", false, false));
    // The link is listed on one side only, so it is a change of the first toggle that must carry
    // over to the second.
    a->synchronizace = {b};
    a->toggle->SetIsOn(true);
    EXPECT_TRUE(b->toggle->isOn());
    EXPECT_FALSE(Vypnuto(b));

    auto* c = static_cast<hra::GUIToggleNastaveni_V2*>(Vytvor(true, "C", "v2", false, false));
    auto* d = static_cast<hra::GUIToggleNastaveni_V2*>(Vytvor(true, "D", "v2", false, false));
    c->komponenty.synchronizace = {d};
    c->komponenty.toggle->SetIsOn(true);
    EXPECT_TRUE(d->komponenty.toggle->isOn());

    // Setting the state by code has to save as a click does, so the store is checked along with
    // the toggle.
    d->NastavStav(false);
    EXPECT_EQ(eng::Prefs::GetInt("v2"), 0);
    EXPECT_FALSE(d->komponenty.toggle->isOn());
    a->NastavStav(false);
    EXPECT_FALSE(a->toggle->isOn());
    EXPECT_TRUE(Vypnuto(a));
}

// Members of either generation through one interface; the last member on wins.
TEST_F(Togglery, TheGroupSavesTheIndexOfTheLastMemberOn) {
    const struct {
        int stavy[3];
        int ocekavany;  // -1: left as it was
    } cases[] = {{{1, 0, 1}, 2}, {{0, 1, 0}, 1}, {{0, 0, 0}, -1}};
    for (const auto& c : cases) {
        eng::Prefs::DeleteAll();
        // 7 is no member's index, so finding it afterwards proves that a group with nobody on
        // wrote nothing.
        eng::Prefs::SetInt("skupina", 7);
        eng::GameObject* go = eng::GameObject::Create("Skupina", root());
        // The group stays off until its list is filled, so it wakes with its members already
        // loaded.
        go->SetActive(false);
        auto* skupina = go->AddComponent<hra::GUIToggleGroupNastaveni_V2>();
        skupina->klic = "skupina";
        skupina->komponenty.toggleGroup = go->AddComponent<eng::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            std::string klic = "clen" + std::to_string(i);
            // Stored before the member is built, because the member loads its state on waking and
            // has no default of its own.
            eng::Prefs::SetInt(klic, c.stavy[i]);
            // The middle member is a V2 one, so the group handles mixed generations. Members are
            // not joined to the ToggleGroup here, which lets two be on at once: states 1, 0, 1
            // give index 2.
            skupina->komponenty.GUIToggleNastaveni.push_back(Vytvor(i == 1, klic.c_str(), klic.c_str(), false, false));
        }
        go->SetActive(true);
        tw.Step();
        EXPECT_EQ(skupina->VratToggleGroupNastaveni(), c.ocekavany < 0 ? 7 : c.ocekavany);
    }
}

// The group reads its members after their own saves: switching one on saves its index.
TEST_F(Togglery, SwitchingAMemberOnSavesItsIndexAfterTheMembersOwnSave) {
    eng::GameObject* go = eng::GameObject::Create("Skupina", root());
    go->SetActive(false);
    auto* skupina = go->AddComponent<hra::GUIToggleGroupNastaveni_V2>();
    skupina->klic = "skupina";
    auto* group = go->AddComponent<eng::ToggleGroup>();
    skupina->komponenty.toggleGroup = group;
    eng::Prefs::SetInt("a", 1);
    for (const char* k : {"a", "b"}) {
        hra::GUIToggleNastaveniZaklad* clen = Vytvor(std::string(k) == "b", k, k, false, false);
        // Joining the group makes the members exclusive, so switching b on also switches a off,
        // and both changes are saved under the members' own keys.
        clen->VratToggle()->SetGroup(group);
        skupina->komponenty.GUIToggleNastaveni.push_back(clen);
    }
    go->SetActive(true);
    tw.Step();
    EXPECT_EQ(skupina->VratToggleGroupNastaveni(), 0);
    // Moves the index from 0 to 1. An index worked out before both members had settled could still
    // name the first one.
    skupina->komponenty.GUIToggleNastaveni[1]->VratToggle()->SetIsOn(true);
    EXPECT_EQ(eng::Prefs::GetInt("b"), 1);
    EXPECT_EQ(eng::Prefs::GetInt("a"), 0);
    EXPECT_EQ(skupina->VratToggleGroupNastaveni(), 1);
    EXPECT_TRUE(tw.log().Contains("GUIToggleGroup: Ukladam index: 1"));
}

}  // namespace
