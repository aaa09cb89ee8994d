// Analytics events as the service's JSON lines and log lines; the click button's value names;
// the menu's buttons in the game scene.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsManager.h"
#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsTlacitko.h"
#include "engine/platform/analytics.h"
#include "engine/platform/application.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "scenes/menu/menu.h"
#include "scenes/menu/panels.h"
#include "tests/support/test_world.h"

namespace {

using hra::OzmoAnalyticsManager;
using hra::OzmoAnalyticsTlacitko;

// Gives each test a world of its own with one analytics manager in it. Events go out through
// manager or a click button, and the checks read them back in two forms: the JSON lines of the
// analytics file through Radky, and the log lines through LogOAM.
class Analytika : public ::testing::Test {
protected:
    Analytika() {
        // The path has to point into the test world's directory before the analytics restart, so
        // that the lines of this test land in its own file and not in one that another test has
        // written.
        eng::Application::SetPersistentDataPath(tw.dataDir().path().string());
        eng::Analytics::Restart();
        manager = eng::GameObject::Create("OzmoAnalyticsManager")->AddComponent<OzmoAnalyticsManager>();
    }
    // The path is process-wide. This body runs before tw is destroyed, so the setting is cleared
    // while the directory it names still exists.
    ~Analytika() override { eng::Application::SetPersistentDataPath(""); }

    // Reads the whole file again on every call, so the result holds all events sent so far, oldest
    // first. If the file cannot be opened, getline fails at once and the result is empty.
    std::vector<std::string> Radky() const {
        std::ifstream in(eng::Analytics::FilePath());
        std::vector<std::string> radky;
        for (std::string r; std::getline(in, r);) radky.push_back(r);
        return radky;
    }
    std::vector<std::string> LogOAM() {
        std::vector<std::string> r;
        // The log also holds lines of other parts of the engine, so only those with the manager's
        // prefix are kept, in log order.
        for (const auto& l : tw.log().lines())
            if (l.text.starts_with("OAM: ")) r.push_back(l.text);
        return r;
    }

    test::TestWorld tw;
    OzmoAnalyticsManager* manager = nullptr;
};

TEST_F(Analytika, EveryFormSendsOneEventWithItsValuesInOrderAndNumbersAsFloats) {
    manager->Udalost("A", "Typ", std::string("VR"));
    // An int goes into the JSON as a float, so 5 becomes 5.0, while the log line keeps the plain
    // 5.
    manager->Udalost("B", "Body", 5);
    manager->Udalost("C", "Body", 2.5f);
    // Two pairs still make one JSON line with both values in call order, but two log lines, one
    // for each pair.
    manager->Udalost("Konec hry Explorer", "Litatko", "Explorer", "Skore", 120);
    manager->Udalost("E", "Zkratka", "x", "Cas", 0.25f);
    EXPECT_EQ(Radky(), (std::vector<std::string>{
                           R"({"event":"A","values":{"Typ":"VR"}})",
                           R"({"event":"B","values":{"Body":5.0}})",
                           R"({"event":"C","values":{"Body":2.5}})",
                           R"({"event":"Konec hry Explorer","values":{"Litatko":"Explorer","Skore":120.0}})",
                           R"({"event":"E","values":{"Zkratka":"x","Cas":0.25}})",
                       }));
    EXPECT_EQ(LogOAM(), (std::vector<std::string>{
                            "OAM: A [Typ] [VR]",
                            "OAM: B [Body] [5]",
                            "OAM: C [Body] [2.5]",
                            "OAM: Konec hry Explorer [Litatko] [Explorer]",
                            "OAM: Konec hry Explorer [Skore] [120]",
                            "OAM: E [Zkratka] [x]",
                            "OAM: E [Cas] [0.25]",
                        }));
}

TEST_F(Analytika, ClickButtonNamesItsValueByItsKind) {
    using Typ = OzmoAnalyticsTlacitko::TypPolozky;
    eng::Prefs::SetInt("vybranyLevel", 7);
    // Each row is a kind of name, the preference key and the line expected for it. A PPInt name is
    // the number stored under the key: 7 for vybranyLevel, and 0 for an empty or unknown key. A
    // kind outside the enum gives an empty name, and the event is still sent.
    struct {
        Typ typ;
        const char* klic;
        const char* radek;
    } pripady[] = {
        {Typ::JmenoObjektu, "", R"({"event":"OnClickTlacitko","values":{"Tlacitko Hra":"Kliknuto"}})"},
        {Typ::PPInt, "", R"({"event":"OnClickTlacitko","values":{"0":"Kliknuto"}})"},
        {Typ::PPInt, "nikde", R"({"event":"OnClickTlacitko","values":{"0":"Kliknuto"}})"},
        {Typ::PPInt, "vybranyLevel", R"({"event":"OnClickTlacitko","values":{"7":"Kliknuto"}})"},
        {Typ::Vlastni, "", R"({"event":"OnClickTlacitko","values":{"Vlastni nazev":"Kliknuto"}})"},
        {Typ(9), "", R"({"event":"OnClickTlacitko","values":{"":"Kliknuto"}})"},
    };
    auto* t = eng::GameObject::Create("Tlacitko Hra")->AddComponent<OzmoAnalyticsTlacitko>();
    t->nazevPolozky.vlastni = "Vlastni nazev";
    for (const auto& p : pripady) {
        t->nazevPolozky.typPolozky = p.typ;
        t->nazevPolozky.PPIntKlic = p.klic;
        t->Proved();
        // The file grows by one line per click, so the last line belongs to the row just run.
        EXPECT_EQ(Radky().back(), p.radek);
    }
    // Six rows must leave six lines: no click is lost or sent twice.
    EXPECT_EQ(Radky().size(), std::size(pripady));
}

TEST_F(Analytika, ClickButtonWithoutAManagerSendsNothingAndSaysSo) {
    // The manager has to be gone at once, because Proved is called in the same frame.
    eng::DestroyImmediate(&manager->gameObject());
    auto* t = eng::GameObject::Create("Tlacitko")->AddComponent<OzmoAnalyticsTlacitko>();
    t->jmenoUdalosti = "Menu";
    t->Proved();
    EXPECT_TRUE(Radky().empty());
    EXPECT_TRUE(tw.log().Contains("OAT: Tlacitko nema OzmoAnalyticsManager, udalost Menu neodeslana"));
}

// The menu panel's three buttons count their presses under their names.
TEST_F(Analytika, MenuButtonsOfTheGameSceneSendTheirClicks) {
    tw.Register("Menu", scenes::BuildMenu);
    tw.Load("Menu");
    tw.Step();
    for (const char* jmeno : {"Arcade", "Missions", "Events"}) {
        eng::Button* b = scenes::MenuButton(std::string("Mise nebo Arkady/") + jmeno);
        ASSERT_NE(b, nullptr) << jmeno;
        // The click is raised on the button's own event, without pointer input, so this checks
        // what the scene has wired to the button and not whether a pointer can reach it.
        b->onClick.Invoke();
        EXPECT_EQ(Radky().back(), std::string(R"({"event":"OnClickTlacitko","values":{")") + jmeno + R"(":"Kliknuto"}})");
    }
}

}  // namespace
