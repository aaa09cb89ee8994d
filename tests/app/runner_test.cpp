// The real executable, started as a player would start it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include <stb/stb_image.h>
#include <sys/stat.h>

#include "app/runner.h"
#include "engine/platform/local_leaderboards.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "tests/support/game_binary.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/test_world.h"

namespace {

using test::Execute;

int RunGame(const test::TempDir& dir, const std::string& args, std::string* output = nullptr) {
    return test::RunBinary(dir, args, output);
}

// With the GL backend, drawing into SDL's offscreen driver, a fixed step per frame.
int RunOffscreen(const test::TempDir& dir, const std::string& args, std::string* output) {
    return test::RunBinary(dir, args, output, test::Window::Offscreen);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(RunnerGame, HeadlessRunKeepsItsLogAndDumpsItsState) {
    test::TempDir dir;
    std::string out;
    ASSERT_EQ(RunGame(dir, "--frames 10 --seed 3 --dump-state " + dir.File("state.json"), &out), 0) << out;
    EXPECT_NE(ReadFile(dir.File("litatko.log")).find("VR System: Oculus Quest je vynuceno"), std::string::npos);
    EXPECT_NE(ReadFile(dir.File("state.json")).find("\"frameCount\": 10"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir.File("prefs.db")));
}

int CountLines(const std::string& path, const std::string& part) {
    std::ifstream in(path);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
    return n;
}

TEST(RunnerGame, StartUpEndsInMenuWithTheQuestModeAndOnePlatformEventPerRun) {
    test::TempDir dir;
    for (int run = 1; run <= 2; ++run) {
        std::string out;
        ASSERT_EQ(RunGame(dir, "--frames 300 --dump-state " + dir.File("state.json"), &out), 0) << out;
        EXPECT_NE(ReadFile(dir.File("state.json")).find("\"activeScene\": \"Menu\""), std::string::npos) << out;
        EXPECT_EQ(CountLines(dir.File("analytics.jsonl"), "\"Platforma\""), 1) << "run " << run;
        EXPECT_EQ(CountLines(dir.File("analytics.jsonl"), "VR Oculus Quest"), 1) << "run " << run;
        EXPECT_EQ(CountLines(dir.File("litatko.log"), "VR System: Oculus Quest je vynuceno"), run);
    }
    auto store = eng::OpenPrefsDatabase(dir.File("prefs.db"));
    EXPECT_EQ(store->GetInt("VRSystem", 0), 35);
    EXPECT_EQ(store->GetInt("prvniSpusteni_grafika", 0), 1);
}

// Panels switch by button presses and by the back key, and a dialog shows and closes.
TEST(RunnerGame, MenuPanelsSwitchByButtonsAndBackAndADialogComesAndGoes) {
    test::TempDir dir;
    {
        std::ofstream script(dir.File("menu.txt"));
        script << "0.5 click Arcade\n"
                  "1.0 key down Escape\n1.05 key up Escape\n"
                  "1.5 click Missions\n1.7 click Mission 2\n";
    }
    for (auto [frames, panel, dialogs] : {std::tuple{80, "Garaz", 0}, std::tuple{120, "Mise nebo Arkady", 0},
                                          std::tuple{200, "Mise", 1}, std::tuple{900, "Mise", 0}}) {
        std::string out;
        std::string args = "--frames " + std::to_string(frames) + " --input " + dir.File("menu.txt") +
                           " --dump-state " + dir.File("state.json");
        ASSERT_EQ(RunGame(dir, args, &out), 0) << out;
        std::string state = ReadFile(dir.File("state.json"));
        EXPECT_NE(state.find("\"panel\": \"" + std::string(panel) + "\""), std::string::npos) << frames << state;
        EXPECT_NE(state.find("\"dialogs\": " + std::to_string(dialogs)), std::string::npos) << frames << state;
        if (frames == 200) {
            EXPECT_NE(out.find("MISSION IS\nLOCKED"), std::string::npos) << out;
        }
    }
}

// The real game under the offscreen driver: the "Mise" panel with a locked mission's dialog on top.
TEST(RunnerGame, ScreenshotShowsAPanelAndADialog) {
    test::TempDir dir;
    {
        std::ofstream script(dir.File("shot.txt"));
        // A key skips the menu's staged entrance, so the clicks land on resting buttons.
        script << "0.2 key down F5\n0.25 key up F5\n0.5 click Missions\n0.7 click Mission 2\n1.8 screenshot "
               << dir.File("shot.png") << "\n";
    }
    std::string out;
    ASSERT_EQ(RunOffscreen(dir, "--frames 200 --input " + dir.File("shot.txt"), &out), 0) << out;
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(dir.File("shot.png").c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr) << out;
    auto at = [&](int x, int y) { return px + 3 * (y * w + x); };  // top-left origin, as the PNG
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    int title = 0;  // the panel's yellow title along the top
    for (int y = 40; y < 120; ++y)
        for (int x = 400; x < 880; ++x) title += at(x, y)[0] > 200 && at(x, y)[1] > 170 && at(x, y)[2] < 120;
    EXPECT_GT(title, 500);
    // The dialog window, darker and bluer than the panel behind it, opens before the reticle,
    // which rests on "Mission 2" at the top left.
    const unsigned char* panel = at(100, 650);
    const int pozadi = panel[0] + panel[1] + panel[2];
    int window = 0;
    for (int y = 150; y < 400; ++y)
        for (int x = 20; x < 700; ++x) {
            const unsigned char* c = at(x, y);
            window += c[0] + c[1] + c[2] < pozadi - 20 && c[2] > c[0] + 20;
        }
    EXPECT_GT(window, 680 * 250 / 2);
    stbi_image_free(px);
}

// A string or number field of the state dump, as written ("" when absent).
std::string Field(const std::string& json, const std::string& key) {
    std::size_t at = json.find("\"" + key + "\": ");
    if (at == std::string::npos) return {};
    at += key.size() + 4;
    if (json[at] == '"') return json.substr(at + 1, json.find('"', at + 1) - at - 1);
    return json.substr(at, json.find_first_of(",\n}", at) - at);
}

// A shown text of the dump's "labels": other keys (animators, UI items) use the same names.
std::string Label(const std::string& json, const std::string& key) {
    std::size_t at = json.find("\"labels\": ");
    return at == std::string::npos ? std::string() : Field(json.substr(at), key);
}

void WriteScript(const std::string& path, const std::string& lines) {
    std::ofstream script(path);
    script << lines;
}

// The real game from the menu to a crash and a second run: the garage's second machine flies
// into the corridor's wall, the result panel shows the score, and Play again flies it again.
TEST(RunnerGame, CrashShowsTheScoreAndPlayAgainFliesTheSameMachine) {
    const std::string script =
        "1.5 click Arcade\n2.0 click Right\n3.0 click Play\n"
        "4.5 key down Left\n7.0 key up Left\n8.0 click Play again\n";
    test::TempDir before, after;
    for (const test::TempDir* dir : {&before, &after}) {
        WriteScript(dir->File("run.txt"), script);
        std::string out;
        int frames = dir == &before ? 700 : 860;
        ASSERT_EQ(RunGame(*dir, "--frames " + std::to_string(frames) + " --input " + dir->File("run.txt") +
                                    " --dump-state " + dir->File("state.json"), &out),
                  0)
            << out;
        EXPECT_NE(out.find("Konec hry [Litatko]: Untagged | "), std::string::npos) << "a block ended the run: " << out;
        EXPECT_EQ(CountLines(dir->File("litatko.log"), "Konec hry [Litatko]"), 1) << out;
    }
    std::string ended = ReadFile(before.File("state.json"));
    EXPECT_EQ(Field(ended, "panel"), "Konec hry") << ended;
    EXPECT_EQ(Field(ended, "konecHry"), "true") << ended;
    EXPECT_EQ(Field(ended, "startHry"), "false") << ended;
    EXPECT_EQ(Field(ended, "litatko"), "Madness") << ended;
    EXPECT_GT(std::stoi(Field(ended, "skore")), 20) << ended;
    // The headset's best players (this process's run, the board's rows are empty) above the score.
    const std::string vysledek = Field(ended, "vysledek");
    EXPECT_EQ(vysledek.rfind("<size=30><color=#f48117>BEST PLAYERS</color>\\n\\n", 0), 0u) << ended;
    EXPECT_NE(vysledek.find("(C) " + Field(ended, "skore") + "\\n</size>"), std::string::npos) << ended;
    EXPECT_TRUE(vysledek.ends_with("\\n<size=30>SCORE</size> " + Field(ended, "skore"))) << ended;
    EXPECT_EQ(CountLines(before.File("analytics.jsonl"), "\"Konec hry Madness\""), 1);

    std::string again = ReadFile(after.File("state.json"));
    EXPECT_EQ(Field(again, "panel"), "Ingame") << again;
    EXPECT_EQ(Field(again, "startHry"), "true") << "the second run flies without a press: " << again;
    EXPECT_EQ(Field(again, "konecHry"), "false") << again;
    EXPECT_EQ(Field(again, "litatko"), "Madness") << again;
    EXPECT_EQ(Field(again, "mode"), "1") << again;
}

// Under the offscreen driver: the machine in the corridor, then the result panel with its score.
TEST(RunnerGame, ScreenshotsShowTheMachineInTheCorridorAndTheResultWithItsScore) {
    test::TempDir dir;
    WriteScript(dir.File("shots.txt"), "1.5 click Arcade\n3.0 click Play\n4.4 screenshot " + dir.File("let.png") +
                                           "\n4.5 key down Left\n7.0 key up Left\n7.5 screenshot " +
                                           dir.File("konec.png") + "\n");
    std::string out;
    ASSERT_EQ(RunOffscreen(dir, "--frames 700 --input " + dir.File("shots.txt") + " --dump-state " + dir.File("state.json"),
                           &out),
              0)
        << out;
    std::string state = ReadFile(dir.File("state.json"));
    ASSERT_EQ(Field(state, "panel"), "Konec hry") << state;

    int w = 0, h = 0, n = 0;
    unsigned char* let = stbi_load(dir.File("let.png").c_str(), &w, &h, &n, 3);
    ASSERT_NE(let, nullptr) << out;
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    auto at = [&](unsigned char* px, int x, int y) { return px + 3 * (y * w + x); };
    // The Explorer's orange wings, just below the middle of the view; a window run's clock lets the
    // chasing camera sit a little lower on a loaded machine.
    int kridla = 0;
    for (int y = 300; y < 440; ++y)
        for (int x = 540; x < 740; ++x) {
            const unsigned char* c = at(let, x, y);
            kridla += c[0] > 190 && c[1] > 70 && c[1] < 170 && c[2] < 90;
        }
    EXPECT_GT(kridla, 40) << "the machine flies in the middle of the view";
    const unsigned char* dal = at(let, 640, 250);  // the open end of the corridor far ahead
    int bloky = 0;
    std::set<int> barvy;  // coarse colours of the block pixels
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            const unsigned char* c = at(let, x, y);
            if (std::abs(c[0] - dal[0]) + std::abs(c[1] - dal[1]) + std::abs(c[2] - dal[2]) <= 90) continue;
            ++bloky;
            barvy.insert((c[0] / 64) * 16 + (c[1] / 64) * 4 + c[2] / 64);
        }
    EXPECT_GT(bloky, (w / 4) * (h / 4) / 3) << "the corridor's blocks fill much of the view";
    EXPECT_GE(barvy.size(), 4u) << "the blocks come in several colours";
    stbi_image_free(let);

    unsigned char* konec = stbi_load(dir.File("konec.png").c_str(), &w, &h, &n, 3);
    ASSERT_NE(konec, nullptr) << out;
    int titulek = 0, skore = 0;
    for (int y = 40; y < 120; ++y)
        for (int x = 400; x < 880; ++x) {
            const unsigned char* c = at(konec, x, y);
            titulek += c[0] > 200 && c[1] > 170 && c[2] < 120;
        }
    // The result's text on the left: the best players (this run alone) and the score under them.
    int hraci = 0;
    for (int y = 280; y < 312; ++y)
        for (int x = 140; x < 380; ++x) {
            const unsigned char* c = at(konec, x, y);
            hraci += c[0] > 200 && c[1] > 90 && c[1] < 160 && c[2] < 80;
        }
    for (int y = 420; y < 500; ++y)
        for (int x = 140; x < 380; ++x) {
            const unsigned char* c = at(konec, x, y);
            skore += c[0] > 220 && c[1] > 220 && c[2] > 220;
        }
    EXPECT_GT(titulek, 500) << "the panel's yellow title";
    EXPECT_GT(hraci, 300) << "the orange heading of the best players";
    EXPECT_GT(skore, 1000) << "the score line in large white text under them";
    stbi_image_free(konec);
}

TEST(RunnerGame, DamagedSettingsDatabaseIsMovedAsideAndTheGameStarts) {
    test::TempDir dir;
    {
        std::ofstream bad(dir.File("prefs.db"), std::ios::binary);
        bad << std::string(4096, '\x5a');
    }
    std::string out;
    ASSERT_EQ(RunGame(dir, "--frames 5", &out), 0) << out;
    bool movedAside = false;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        movedAside |= e.path().filename().string().starts_with("prefs.db.damaged-");
    EXPECT_TRUE(movedAside) << out;
    EXPECT_NE(out.find("error"), std::string::npos) << "the move is reported: " << out;
}

// A player whose key file and settings lost their modes (say, restored from a backup): the game
// still starts and plays, and neither file is changed, so nothing is lost once the modes are back.
TEST(RunnerGame, AnUnreadableKeyAndAReadOnlyDatabaseAreLeftAsTheyAre) {
    test::TempDir dir;
    test::ChildOutcome outcome = test::AsOrdinaryUser(dir.path(), [&] {
        std::string out, failures;
        if (RunGame(dir, "--frames 5", &out) != 0) return "the first start fails: " + out;
        const std::string key = ReadFile(dir.File("protected.key"));
        const std::string db = ReadFile(dir.File("prefs.db"));
        chmod(dir.File("protected.key").c_str(), 0200);
        chmod(dir.File("prefs.db").c_str(), 0444);
        if (RunGame(dir, "--frames 200 --dump-state " + dir.File("state.json"), &out) != 0) failures += "exit; ";
        if (out.find("cannot be read") == std::string::npos) failures += "the key's error is not logged; ";
        if (out.find("cannot be written") == std::string::npos) failures += "the database's error is not logged; ";
        if (ReadFile(dir.File("state.json")).find("\"activeScene\": \"Menu\"") == std::string::npos)
            failures += "the game does not reach its menu; ";
        chmod(dir.File("protected.key").c_str(), 0600);
        chmod(dir.File("prefs.db").c_str(), 0644);
        if (ReadFile(dir.File("protected.key")) != key) failures += "the key file changed; ";
        if (ReadFile(dir.File("prefs.db")) != db) failures += "the database changed; ";
        for (auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().find("damaged") != std::string::npos) failures += "moved aside; ";
        return failures.empty() ? failures : failures + "\n" + out;
    });
    if (!outcome.skipped.empty()) GTEST_SKIP() << "needs an ordinary user: " << outcome.skipped;
    EXPECT_EQ(outcome.failure, "");
}

// Each option that cannot be used ends the game before its first frame with exit code 1 and one
// line that names the option.
TEST(RunnerOptions, EachBadValueExitsWithOneAndOneLineNamingTheOption) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.File("adresar"));
    const std::string longValue(300, '7');
    const struct {
        std::string args;
        std::string option;
    } cases[] = {
        {"--frames -5", "--frames"},
        {"--frames 0", "--frames"},
        {"--frames 100000001", "--frames"},
        {"--frames 99999999999999999999", "--frames"},
        {"--frames 1.5", "--frames"},
        {"--frames abc", "--frames"},
        {"--frames", "--frames"},
        {"--seed -1", "--seed"},
        {"--seed 4294967296", "--seed"},
        {"--data-dir ''", "--data-dir"},
        {"--input " + dir.File("adresar"), "--input"},
        {"--input " + dir.File("neni.txt"), "--input"},
        {"--dump-state ''", "--dump-state"},
        {"--no-such-option", "--no-such-option"},
        {"--frames " + longValue, "--frames"},
        {"--promo-server ftp://example.org", "--promo-server"},
        {"--promo-server 'file:///etc/passwd'", "--promo-server"},
        {"--promo-server 'https://example.org/a b'", "--promo-server"},
        {"--promo-server ''", "--promo-server"},
    };
    for (const auto& c : cases) {
        std::string out;
        const bool ownDataDir = c.args.starts_with("--data-dir");
        std::string cmd = std::string(LITATKO_BINARY) + " --headless " +
                          (ownDataDir ? "" : "--data-dir " + dir.path().string() + " ") + c.args + " 2>&1";
        EXPECT_EQ(Execute(cmd, &out), 1) << c.args << "\n" << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << c.args << "\n" << out;
        EXPECT_NE(out.find(c.option), std::string::npos) << c.args << "\n" << out;
        EXPECT_LT(out.size(), 300u) << "quoted input is cut: " << out;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("litatko.log"))) << "no run started";
}

TEST(RunnerOptions, TheLargestFrameCountAndTheWidestSeedAreAccepted) {
    test::TempDir dir;
    std::string out;
    EXPECT_EQ(RunGame(dir, "--frames 1 --seed 4294967295", &out), 0) << out;
    app::Options options;
    const char* argv[] = {"litatko", "--frames", "100000000", "--seed", "0"};
    int code = -1;
    ASSERT_TRUE(app::ParseOptions(5, const_cast<char**>(argv), options, code));
    EXPECT_EQ(options.frames, 100000000);
    EXPECT_EQ(options.seed, 0u);
}

TEST(RunnerOptions, AStateDumpThatCannotBeWrittenEndsWithExitOne) {
    test::TempDir dir;
    std::string out;
    EXPECT_EQ(RunGame(dir, "--frames 3 --dump-state " + dir.File("chybi/state.json"), &out), 1) << out;
    EXPECT_NE(out.find("State dump"), std::string::npos) << out;
}

}  // namespace

namespace {

// Seconds each scripted run is given: the garage, the delayed start, the flight into the
// wall, the result and the return to the menu.
constexpr double kBehSekund = 7;

// One process plays nine runs in turn. Each arcade run steps the garage row one machine to the
// right (keys; the pad for one), plays (Return, or a click once the pad is in use), steers into the corridor's wall and returns from the
// result to the menu. The turret modes fly straight, where no block stands, and Defender dies
// only by enemies: those runs end from the pause panel. Then the events, from the menu and
// then from the events panel the scene start reopens.
std::string DevetBehu() {
    std::string s;
    auto at = [&s](double t, const std::string& co) { s += std::to_string(t) + " " + co + "\n"; };
    auto stisk = [&at](double t, const std::string& zarizeni, const std::string& tlacitko) {
        at(t, zarizeni + " down " + tlacitko);
        at(t + 0.05, zarizeni + " up " + tlacitko);
    };
    at(0.1, "pad connect");
    for (int beh = 0; beh < 9; ++beh) {
        double t = 0.5 + kBehSekund * beh;
        if (beh == 7) {
            at(t, "click Events");
        } else if (beh == 8) {
            stisk(t, "key", "Right");  // "Master of Speed"
        } else {
            at(t, "click Arcade");
            if (beh == 3) stisk(t + 0.5, "pad", "rshoulder");
            else if (beh > 0) stisk(t + 0.5, "key", "Right");
        }
        // From the pad's press on the menus select as for a pad, so Return would also press
        // the selected button beside Play: those runs are started by the mouse.
        if (beh >= 3) at(t + 2.0, "click Play");
        else stisk(t + 2.0, "key", "Return");
        if (beh == 4 || beh == 6) {
            at(t + 4.5, "click Pause");
            at(t + 5.0, "click Menu");
        } else {
            at(t + 2.5, "key down Left");
            at(t + 5.5, "key up Left");
        }
        if (beh < 8) at(t + 6.0, "click Menu");
    }
    return s;
}

TEST(RunnerGame, EveryArcadeModeAndBothEventsArePickedInTheGaragePlayedAndEnded) {
    test::TempDir dir;
    {
        std::ofstream script(dir.File("devet.txt"));
        script << DevetBehu();
    }
    int frames = int((0.5 + kBehSekund * 8 + 6.5) * 90);
    std::string out;
    ASSERT_EQ(RunGame(dir, "--frames " + std::to_string(frames) + " --seed 5 --input " + dir.File("devet.txt") +
                               " --dump-state " + dir.File("state.json"),
                      &out),
              0)
        << out;
    std::string analytika = ReadFile(dir.File("analytics.jsonl"));
    const char* mody[] = {"Explorer", "Madness", "Destroyer", "Attacker", "Cannoneer", "Horizon", "Defender"};
    for (const char* mod : mody) {
        std::string konec = std::string("\"Konec hry ") + mod + "\",\"values\":{\"Litatko\":\"" + mod + "\"";
        EXPECT_EQ(CountLines(dir.File("analytics.jsonl"), konec), 1) << mod << "\n" << analytika;
    }
    for (const char* stroj : {"KOTH", "MOS"}) {
        std::string konec = std::string("\"Konec hry EVENT\",\"values\":{\"Litatko\":\"") + stroj + "\"";
        EXPECT_EQ(CountLines(dir.File("analytics.jsonl"), konec), 1) << stroj << "\n" << analytika;
    }
    EXPECT_EQ(CountLines(dir.File("litatko.log"), "AKTIVUJI KOTH"), 2) << "started, then reopened by the scene start";
    std::string state = ReadFile(dir.File("state.json"));
    EXPECT_NE(state.find("\"panel\": \"Konec hry EVENT\""), std::string::npos) << state;
    EXPECT_NE(state.find("\"mode\": 8"), std::string::npos) << state;
    EXPECT_NE(state.find("\"konecHry\": true"), std::string::npos) << state;
    EXPECT_EQ(eng::OpenPrefsDatabase(dir.File("prefs.db"))->GetInt("posunuto", -1), 8);
}

}  // namespace

namespace {

int Pocet(const unsigned char* px, int w, int x0, int y0, int x1, int y1, bool (*barva)(const unsigned char*)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += barva(px + 3 * (y * w + x));
    return n;
}

// A click on "Right" and a swipe to the left step twice from the Explorer: the Destroyer stands
// in the trigger, under the camera.
TEST(RunnerGame, ScreenshotShowsTheGarageWithTheParkedMachineItsLabelAndBars) {
    test::TempDir dir;
    // The swipe waits until the garage's first tip has shown: a window run counts wall-clock
    // time, and a slow frame there would take the whole swipe for a tap. A key skips the menu's
    // staged entrance, so the click lands on a resting button.
    WriteScript(dir.File("garaz.txt"), "0.2 key down F5\n0.25 key up F5\n0.5 click Arcade\n1.0 click Right\n"
                                       "2.5 touch down 1 1000 250\n2.55 touch move 1 960 250\n"
                                       "2.6 touch move 1 850 250\n2.65 touch move 1 700 250\n2.7 touch up 1 700 250\n"
                                       "4.5 screenshot " +
                                           dir.File("garaz.png") + "\n");
    std::string out;
    ASSERT_EQ(RunOffscreen(dir, "--frames 430 --input " + dir.File("garaz.txt") + " --dump-state " + dir.File("state.json"),
                           &out),
              0)
        << out;
    std::string state = ReadFile(dir.File("state.json"));
    EXPECT_EQ(Field(state, "panel"), "Garaz") << state;
    EXPECT_EQ(Field(state, "litatko"), "Destroyer") << state;
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(dir.File("garaz.png").c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr) << out;
    ASSERT_EQ(w, 1280);
    auto zluta = [](const unsigned char* c) { return c[0] > 200 && c[1] > 170 && c[2] < 120; };
    auto zelena = [](const unsigned char* c) { return c[1] > c[0] + 30 && c[1] > c[2] + 30; };
    auto modra = [](const unsigned char* c) { return c[0] < 120 && c[1] > 150 && c[2] > 220; };
    EXPECT_GT(Pocet(px, w, 540, 360, 740, 470, zelena), 200) << "the Destroyer's green hull in the middle";
    EXPECT_GT(Pocet(px, w, 480, 490, 800, 560, zluta), 300) << "its name under it";
    EXPECT_GT(Pocet(px, w, 140, 490, 400, 560, zluta), 200) << "the label of the machine beside it";
    EXPECT_GT(Pocet(px, w, 190, 150, 410, 350, modra), 1000) << "the bars' fills";
    stbi_image_free(px);
}

}  // namespace

namespace {

// The Explorer, first in the garage row, steered into the corridor's wall: the later the
// turn, the longer the flight.
std::string ExplorerBeh(double zatocka) {
    return "1.5 click Arcade\n3.0 click Play\n" + std::to_string(zatocka) + " key down Left\n" +
           std::to_string(zatocka + 2.5) + " key up Left\n";
}

struct Vysledek {
    std::string state;
    int ulozeno = 0;  // the protected best as the game stored it
};

// One process of the real game on the data directory; then its protected store is read with
// the directory's own key.
Vysledek HrajExplorer(const test::TempDir& dir, double zatocka, const std::string& extra = "") {
    WriteScript(dir.File("explorer.txt"), ExplorerBeh(zatocka) + extra);
    std::string out;
    Vysledek v;
    EXPECT_EQ(RunGame(dir, "--frames 800 --input " + dir.File("explorer.txt") + " --dump-state " + dir.File("state.json"), &out), 0)
        << out;
    v.state = ReadFile(dir.File("state.json"));
    eng::Prefs::Use(eng::OpenPrefsDatabase(dir.File("prefs.db")));
    eng::ProtectedPrefs::UseKeyFile(dir.File("protected.key"));
    v.ulozeno = eng::ProtectedPrefs::GetInt("nejlepsiSkore_Explorer");
    eng::Prefs::Use(nullptr);
    eng::ProtectedPrefs::UseProcessKey();
    return v;
}

TEST(RunnerGame, ExplorerRunsKeepTheirBestAcrossProcesses) {
    test::TempDir dir;
    Vysledek prvni = HrajExplorer(dir, 4.5);
    ASSERT_EQ(Field(prvni.state, "panel"), "Konec hry") << prvni.state;
    int skore = std::stoi(Field(prvni.state, "skore"));
    ASSERT_GT(skore, 20) << prvni.state;
    EXPECT_EQ(Field(prvni.state, "nejlepsiText"), "NO BEST") << prvni.state;
    EXPECT_EQ(std::stod(Field(prvni.state, "nejlepsiSkore")), skore) << prvni.state;
    EXPECT_EQ(Field(prvni.state, "odesli"), "0") << "the login user is signed in, so the new best went out: " << prvni.state;
    EXPECT_EQ(prvni.ulozeno, skore);
    std::string konec = "{\"event\":\"Konec hry Explorer\",\"values\":{\"Litatko\":\"Explorer\",\"Skore\":" +
                        std::to_string(skore) + ".0}}";
    EXPECT_EQ(CountLines(dir.File("analytics.jsonl"), konec), 1) << ReadFile(dir.File("analytics.jsonl"));

    // The same flight again is no record; the label shows the first score.
    Vysledek stejny = HrajExplorer(dir, 4.5);
    EXPECT_EQ(Field(stejny.state, "skore"), std::to_string(skore)) << stejny.state;
    EXPECT_EQ(Field(stejny.state, "nejlepsiText"), "BEST\\n" + std::to_string(skore)) << stejny.state;
    EXPECT_EQ(stejny.ulozeno, skore);

    // A later turn flies further: a new best, stored and marked for sending.
    Vysledek lepsi = HrajExplorer(dir, 5.5);
    int vic = std::stoi(Field(lepsi.state, "skore"));
    ASSERT_GT(vic, skore) << lepsi.state;
    EXPECT_EQ(Field(lepsi.state, "nejlepsiText"), "NEW BEST SCORE\\n") << lepsi.state;
    EXPECT_EQ(Field(lepsi.state, "odesli"), "0") << lepsi.state;
    EXPECT_EQ(lepsi.ulozeno, vic);

    // The shorter flight once more leaves the larger best.
    Vysledek horsi = HrajExplorer(dir, 4.5);
    EXPECT_EQ(Field(horsi.state, "nejlepsiText"), "BEST\\n" + std::to_string(vic)) << horsi.state;
    EXPECT_EQ(std::stod(Field(horsi.state, "nejlepsiSkore")), vic) << horsi.state;
    EXPECT_EQ(horsi.ulozeno, vic);
}

// Under the offscreen driver, a second run's result: the score line and, under it, the best
// label on two lines. The first, headless run turns later, so it flies further and stays the best.
TEST(RunnerGame, ScreenshotShowsTheResultWithTheScoreAndTheBestLabel) {
    test::TempDir dir;
    HrajExplorer(dir, 5.5);
    WriteScript(dir.File("shot.txt"), ExplorerBeh(4.5) + "8.5 screenshot " + dir.File("best.png") + "\n");
    std::string out;
    ASSERT_EQ(RunOffscreen(dir, "--frames 800 --input " + dir.File("shot.txt") + " --dump-state " + dir.File("state.json"), &out), 0)
        << out;
    std::string state = ReadFile(dir.File("state.json"));
    ASSERT_EQ(Field(state, "nejlepsiText").substr(0, 6), "BEST\\n") << state;
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(dir.File("best.png").c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr) << out;
    ASSERT_EQ(w, 1280);
    auto bila = [](const unsigned char* c) { return c[0] > 220 && c[1] > 220 && c[2] > 220; };
    EXPECT_GT(Pocet(px, w, 140, 420, 380, 500, bila), 1000) << "the score line under the best players on the left";
    int horni = Pocet(px, w, 500, 205, 780, 250, bila), dolni = Pocet(px, w, 500, 250, 780, 295, bila);
    EXPECT_GT(horni, 150) << "\"BEST\"";
    EXPECT_GT(dolni, 150) << "the best's value under it";
    stbi_image_free(px);
}

// The leaderboard of the real game: a rival seeded into the data directory's boards, a signed-in
// pilot's Explorer run, then the leaderboards panel of the menu.
void SeedRival(const test::TempDir& dir) {
    eng::LocalLeaderboards boards(dir.File("leaderboards.db"));
    boards.Write("Explorer", {"RIVAL", "", ""}, 950);
}

std::string LeaderboardRun(const test::TempDir& dir, double zatocka, const std::string& args, const std::string& extra,
                           int frames = 1150) {
    WriteScript(dir.File("leaderboards.txt"), ExplorerBeh(zatocka) + "8.0 click Menu\n9.5 click Leaderboards\n" + extra);
    std::string out;
    EXPECT_EQ(RunGame(dir, "--frames " + std::to_string(frames) + " --input " + dir.File("leaderboards.txt") + " --dump-state " +
                               dir.File("state.json") + " " + args,
                      &out),
              0)
        << out;
    return ReadFile(dir.File("state.json"));
}

TEST(RunnerLeaderboards, ASignedInRunReachesTheBoardAndThePanelListsItWithTheRival) {
    test::TempDir dir;
    SeedRival(dir);
    std::string state = LeaderboardRun(dir, 5.5, "--platform-user PILOT", "");
    EXPECT_EQ(Field(state, "panel"), "Leaderboards") << state;
    EXPECT_EQ(Field(state, "prihlasen"), "true") << state;
    EXPECT_EQ(Field(state, "jmenoHrace"), "PILOT") << state;
    EXPECT_EQ(Field(state, "deepLink"), "NONE") << state;
    std::vector<eng::LeaderboardEntry> rows;
    eng::LocalLeaderboards(dir.File("leaderboards.db"))
        .Read("Explorer", 10, eng::LeaderboardFilter::None, eng::LeaderboardStart::Top, "PILOT", rows);
    ASSERT_EQ(rows.size(), 2u) << state;
    const std::int64_t pilot = rows[0].user.oculusID == "PILOT" ? rows[0].score : rows[1].score;
    ASSERT_GT(pilot, 20);
    const bool pilotFirst = pilot > 950;
    std::string names = pilotFirst ? "1. PILOT\\n2. RIVAL\\n" : "1. RIVAL\\n2. PILOT\\n";
    std::string scores = pilotFirst ? std::to_string(pilot) + "\\n950\\n" : "950\\n" + std::to_string(pilot) + "\\n";
    EXPECT_NE(state.find("\"jmena\": \"" + names + "\""), std::string::npos) << state;
    EXPECT_NE(state.find("\"skore\": \"" + scores + "\""), std::string::npos) << state;
    EXPECT_NE(state.find("\"tabulka\": 0"), std::string::npos) << "the Explorer page: " << state;
}

TEST(RunnerLeaderboards, ADeepLinkOpensTheEventsAndTheOverlayPausesARun) {
    test::TempDir dir;
    std::string out;
    ASSERT_EQ(RunGame(dir, "--frames 200 --deeplink king_of_the_hill --dump-state " + dir.File("state.json"), &out), 0) << out;
    std::string state = ReadFile(dir.File("state.json"));
    EXPECT_EQ(Field(state, "panel"), "Eventy") << state;
    EXPECT_EQ(Field(state, "deepLink"), "king_of_the_hill") << state;

    // A fresh directory: the event's garage row is remembered in the first one.
    test::TempDir run;
    WriteScript(run.File("overlay.txt"), "1.5 click Arcade\n3.0 click Play\n5.0 focus lost\n");
    ASSERT_EQ(RunGame(run, "--frames 550 --input " + run.File("overlay.txt") + " --dump-state " + run.File("state.json"), &out), 0)
        << out;
    state = ReadFile(run.File("state.json"));
    EXPECT_EQ(Field(state, "panel"), "Pauza") << state;
    EXPECT_EQ(Field(state, "pauznute"), "true") << state;
    EXPECT_EQ(Field(state, "timeScale"), "0.0") << state;
}

TEST(RunnerLeaderboards, ScreenshotShowsTheExplorerPageWithBothRowsAndPlaceholders) {
    test::TempDir dir;
    SeedRival(dir);
    LeaderboardRun(dir, 5.5, "--platform-user PILOT", "");
    // Late enough that the menu has settled: while the scene starts, the panel of the same name is
    // still active and would take the click.
    WriteScript(dir.File("shot.txt"), "3.0 click Leaderboards\n5.0 screenshot " + dir.File("board.png") + "\n");
    std::string out;
    ASSERT_EQ(RunOffscreen(dir, "--frames 600 --platform-user PILOT --input " + dir.File("shot.txt") + " --dump-state " +
                                    dir.File("state.json"),
                           &out),
              0)
        << out;
    std::string state = ReadFile(dir.File("state.json"));
    EXPECT_NE(state.find("RIVAL"), std::string::npos) << state;
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(dir.File("board.png").c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr) << out;
    ASSERT_EQ(w, 1280);
    auto bila = [](const unsigned char* c) { return c[0] > 220 && c[1] > 220 && c[2] > 220; };
    auto ram = [](const unsigned char* c) { return c[0] > 170 && c[0] < 215 && c[2] > 190 && c[2] < 235; };
    EXPECT_GT(Pocet(px, w, 300, 200, 900, 280, bila), 400) << "the two rows' names and scores";
    EXPECT_GT(Pocet(px, w, 280, 190, 340, 280, ram), 40) << "the placeholder avatars' frames";
    stbi_image_free(px);
}

}  // namespace

namespace {

// The state dump's run counters, as numbers.
int Statistika(const std::string& state, const std::string& citac) {
    std::size_t at = state.find("\"statistika\"");
    std::string v = at == std::string::npos ? std::string() : Field(state.substr(at), citac);
    return v.empty() ? -1 : std::stoi(v);
}

struct Beh {
    std::string state, log, out;
};

// One process: the garage row stepped `doprava` machines to the right, Play, then `dalsi`.
Beh HrajStroj(const test::TempDir& dir, int doprava, const std::string& dalsi, int snimku, int seed = 3) {
    std::string s = "1.5 click Arcade\n";
    for (int i = 0; i < doprava; ++i) s += std::to_string(2.0 + 0.2 * i) + " click Right\n";
    WriteScript(dir.File("beh.txt"), s + "3.5 click Play\n" + dalsi);
    Beh b;
    EXPECT_EQ(RunGame(dir, "--frames " + std::to_string(snimku) + " --seed " + std::to_string(seed) + " --input " +
                               dir.File("beh.txt") + " --dump-state " + dir.File("state.json"),
                      &b.out),
              0)
        << b.out;
    b.state = ReadFile(dir.File("state.json"));
    b.log = ReadFile(dir.File("litatko.log"));
    return b;
}

// The rammer flies straight on: the enemies that come at it score and do not end the run.
TEST(RunnerGame, ADestroyerRunRamsEnemiesForPoints) {
    test::TempDir dir;
    Beh b = HrajStroj(dir, 2, "", 900);
    EXPECT_EQ(Field(b.state, "litatko"), "Destroyer") << b.state;
    int enemaku = Statistika(b.state, "enemy");
    EXPECT_GT(enemaku, 0) << b.state;
    EXPECT_GT(std::stoi(Field(b.state, "skore")), 30 * enemaku) << "the distance and the bonus: " << b.state;
    EXPECT_EQ(b.log.find("Konec hry [Litatko]: Enemy"), std::string::npos) << b.log;
}

// The turret machines cannot dodge, and only enemies kill the defender: these runs end by what
// comes at them, without the pause panel.
TEST(RunnerGame, DefenderAndCannoneerRunsEndByWhatComesAtThem) {
    const struct {
        int doprava;
        const char* stroj;
        int seed;  // a corridor where an enemy finds the slowing defender within the run
    } cases[] = {{6, "Defender", 4}, {4, "Cannoneer", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stroj);
        test::TempDir dir;
        Beh b = HrajStroj(dir, c.doprava, "", 3000, c.seed);
        EXPECT_EQ(Field(b.state, "litatko"), c.stroj) << b.state;
        EXPECT_EQ(Field(b.state, "konecHry"), "true") << b.state;
        EXPECT_EQ(Field(b.state, "panel"), "Konec hry") << b.state;
        EXPECT_EQ(CountLines(dir.File("analytics.jsonl"), std::string("\"Konec hry ") + c.stroj + "\""), 1);
        if (std::string(c.stroj) == "Cannoneer") {
            bool enemak = b.log.find("Konec hry [Litatko]: Enemy | ") != std::string::npos;
            bool strela = b.log.find("Konec hry [Litatko]: StrelaDelo | ") != std::string::npos;
            EXPECT_TRUE(enemak || strela) << b.log;
        }
    }
}

// Cannons stand only in the Destroyer's and the turret machines' corridors. The turrets cannot
// leave the line of the first enemy, so the rammer flies: no blind flight stays in its winding
// corridor, so this is a flight recorded for seed 3's corridor (a few taps past its blocks).
// Runs are the same frame for frame, so the shorter one is the start of the longer one: a
// cannon stands at 20 s, and after it the world origin shifts again.
TEST(RunnerGame, TheWorldShiftsAgainAfterACannon) {
    const std::string let =
        "11.00 key down Up\n11.49 key up Up\n11.50 key down Right\n11.99 key up Right\n12.00 key down Left\n"
        "12.49 key up Left\n17.00 key down Up\n17.49 key up Up\n17.50 key down Right\n17.99 key up Right\n"
        "22.50 key down Up\n22.99 key up Up\n23.00 key down Left\n23.49 key up Left\n23.50 key down Right\n"
        "23.99 key up Right\n24.00 key down Down\n24.49 key up Down\n";
    constexpr const char* kPosun = "Engine: Rebase o ";
    test::TempDir pred, po;
    Beh delo = HrajStroj(pred, 2, let, 1800, 3);
    ASSERT_EQ(Field(delo.state, "litatko"), "Destroyer") << delo.state;
    ASSERT_EQ(Field(delo.state, "konecHry"), "false") << "the recorded flight no longer fits the corridor: " << delo.log;
    EXPECT_EQ(Field(delo.state, "delo"), "true") << delo.state;
    EXPECT_EQ(delo.log.find(kPosun), std::string::npos) << delo.log;

    Beh dale = HrajStroj(po, 2, let, 2400, 3);
    ASSERT_EQ(Field(dale.state, "konecHry"), "false") << dale.log;
    EXPECT_NE(dale.log.find(kPosun), std::string::npos) << dale.log;
}

// A language button: the notice in the new language, the menu reloaded 2 s later in it, and
// the next start opens in it.
TEST(RunnerGame, ChoosingCzechReloadsTheMenuInCzechAndTheNextStartKeepsIt) {
    test::TempDir dir;
    WriteScript(dir.File("jazyk.txt"), "1.5 click Settings\n2.0 click Language\n2.5 click Czech\n");
    for (auto [frames, panel] : {std::pair{405, "Nastaveni"}, std::pair{470, "Mise nebo Arkady"}}) {
        std::string out;
        ASSERT_EQ(RunGame(dir, "--frames " + std::to_string(frames) + " --input " + dir.File("jazyk.txt") + " --dump-state " +
                                   dir.File("state.json"),
                          &out),
                  0)
            << out;
        std::string state = ReadFile(dir.File("state.json"));
        EXPECT_EQ(Field(state, "panel"), panel) << frames << state;
        EXPECT_EQ(Field(state, "dialogs"), "1") << "the notice stays over the reload: " << frames << state;
        EXPECT_EQ(Field(state, "language"), "Czech") << state;
        EXPECT_NE(out.find("Aplikace bude restartovana"), std::string::npos) << out;
        if (frames == 470) {
            EXPECT_EQ(Label(state, "Arcade"), "Arkáda") << "the reloaded menu is in Czech: " << state;
            EXPECT_EQ(Label(state, "Title"), "LITATKO") << state;
        }
    }
    std::string out;
    ASSERT_EQ(RunGame(dir, "--frames 200 --dump-state " + dir.File("state.json"), &out), 0) << out;
    std::string state = ReadFile(dir.File("state.json"));
    EXPECT_EQ(Field(state, "language"), "Czech") << state;
    EXPECT_EQ(Label(state, "Missions"), "Mise") << state;
    EXPECT_EQ(Field(state, "Settings"), "Nastavení") << state;
    auto store = eng::OpenPrefsDatabase(dir.File("prefs.db"));
    EXPECT_EQ(store->GetInt("JazykNastaven", -1), 2);
}

// A new player's first run reads the first-run defaults: sensitivity 1, full difficulty.
TEST(RunnerGame, OnAFreshDataDirectoryTheFirstArcadeRunSteersAtSensitivityOne) {
    test::TempDir dir;
    WriteScript(dir.File("beh.txt"), "1.5 click Arcade\n2.5 click Play\n");
    std::string out;
    ASSERT_EQ(RunGame(dir, "--frames 400 --input " + dir.File("beh.txt") + " --dump-state " + dir.File("state.json"), &out), 0)
        << out;
    std::string state = ReadFile(dir.File("state.json"));
    EXPECT_EQ(Field(state, "startHry"), "true") << state;
    EXPECT_EQ(Field(state, "citlivost"), "1.0") << state;
    EXPECT_EQ(Field(state, "obtiznost"), "1.0") << state;
    EXPECT_EQ(Field(state, "invertControl"), "1.0") << state;
}

// Dark label pixels of the menu panel's four buttons, one count per button row.
std::vector<int> PopiskyMenu(const std::string& png) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 3);
    if (!px) return {};
    std::vector<int> radky;
    for (int y0 : {205, 300, 395, 490}) {
        int tmave = 0;
        for (int y = y0 + 15; y < y0 + 55; ++y)
            for (int x = 470; x < 810; ++x) {
                const unsigned char* c = px + 3 * (y * w + x);
                tmave += c[0] + c[1] + c[2] < 300;
            }
        radky.push_back(tmave);
    }
    stbi_image_free(px);
    return radky;
}

// Under the offscreen driver the menu panel shows its buttons' texts in each language, the
// Chinese ones through the fallback font.
TEST(RunnerGame, ScreenshotsShowTheMenuInEnglishCzechRussianAndChinese) {
    const struct {
        const char* jmeno;
        int index;  // of the supported list; -1: nothing saved
    } jazyky[] = {{"English", -1}, {"Czech", 2}, {"Russian", 7}, {"Chinese", 3}};
    std::vector<std::vector<int>> popisky;
    for (const auto& j : jazyky) {
        test::TempDir dir;
        if (j.index >= 0) eng::OpenPrefsDatabase(dir.File("prefs.db"))->SetInt("JazykNastaven", j.index);
        WriteScript(dir.File("shot.txt"), "1.5 screenshot " + dir.File("menu.png") + "\n");
        std::string out;
        ASSERT_EQ(RunOffscreen(dir, "--frames 150 --input " + dir.File("shot.txt"), &out), 0) << out;
        popisky.push_back(PopiskyMenu(dir.File("menu.png")));
        ASSERT_EQ(popisky.back().size(), 4u) << j.jmeno << out;
        for (int i = 0; i < 4; ++i) EXPECT_GT(popisky.back()[i], 40) << j.jmeno << " button " << i << " shows a label";
    }
    for (std::size_t a = 0; a < popisky.size(); ++a)
        for (std::size_t b = a + 1; b < popisky.size(); ++b)
            EXPECT_NE(popisky[a], popisky[b]) << jazyky[a].jmeno << " and " << jazyky[b].jmeno << " show their own texts";
}

}  // namespace

namespace {

// One process of the missions on the data directory; returns its state dump.
std::string RunMise(const test::TempDir& dir, const std::string& script, int frames) {
    WriteScript(dir.File("mise.txt"), script);
    std::string out;
    EXPECT_EQ(RunGame(dir, "--frames " + std::to_string(frames) + " --input " + dir.File("mise.txt") + " --dump-state " +
                               dir.File("state.json"),
                      &out),
              0)
        << out;
    return ReadFile(dir.File("state.json"));
}

// The stored state and best of a level in the dump's "levely" list.
std::string LevelVeVypisu(const std::string& state, const std::string& jmeno) {
    std::size_t at = state.find("\"jmeno\": \"" + jmeno + "\"");
    if (at == std::string::npos) return "";
    std::size_t od = state.rfind('{', at);
    return state.substr(od, state.find('}', at) - od);
}

}  // namespace

// Mission 1 is reached in its first seconds: the result shows it complete with the time left;
// the next process shows it completed with its best and mission 2 unlocked; "Next mission"
// flies mission 2.
TEST(RunnerGame, AMissionIsCompletedKeptAcrossProcessesAndTheNextOneFlies) {
    test::TempDir dir;
    std::string konec = RunMise(dir, "1.0 click Missions\n2.0 click Mission 1\n", 800);
    EXPECT_EQ(Field(konec, "panel"), "Konec hry Mise") << konec;
    EXPECT_EQ(Label(konec, "Mission complete"), "Mission complete") << konec;
    EXPECT_NE(Label(konec, "Mission failed"), "Mission failed") << konec;
    EXPECT_EQ(Label(konec, "Zbyva Cas"), "6") << konec;
    EXPECT_EQ(Field(konec, "levelSplnenStav"), "true") << konec;
    EXPECT_EQ(Field(konec, "hrajuMise"), "1") << konec;

    std::string menu = RunMise(dir, "1.0 click Missions\n", 200);
    EXPECT_EQ(Field(menu, "panel"), "Mise") << menu;
    EXPECT_NE(LevelVeVypisu(menu, "Mission 1").find("\"stav\": 1"), std::string::npos) << menu;
    EXPECT_NE(LevelVeVypisu(menu, "Mission 1").find("\"best\": 6.0"), std::string::npos) << menu;
    EXPECT_NE(LevelVeVypisu(menu, "Mission 2").find("\"stav\": -1"), std::string::npos) << menu;
    EXPECT_NE(LevelVeVypisu(menu, "Mission 3").find("\"stav\": 0"), std::string::npos) << menu;
    EXPECT_EQ(Label(menu, "Skore"), "6") << menu;
    EXPECT_EQ(Label(menu, "Completed"), "\u2714 1/12") << menu;
    EXPECT_EQ(Label(menu, "Stars"), "\u2605 3/36") << menu;

    std::string dalsi = RunMise(dir, "1.0 click Missions\n2.0 click Mission 1\n9.0 click Next mission\n", 1300);
    EXPECT_EQ(Field(dalsi, "panel"), "Ingame") << dalsi;
    EXPECT_EQ(Field(dalsi, "levelIndex"), "1") << dalsi;
    EXPECT_EQ(Field(dalsi, "litatko"), "Destroyer") << dalsi;
    EXPECT_EQ(Field(dalsi, "startHry"), "true") << dalsi;
}

// A returning player's store: the missions before `mise` completed, so it flies as unlocked.
void DokonceneMiseDo(const test::TempDir& dir, int mise) {
    eng::Prefs::Use(eng::OpenPrefsDatabase(dir.File("prefs.db")));
    ASSERT_TRUE(eng::ProtectedPrefs::UseKeyFile(dir.File("protected.key")));
    for (int i = 1; i < mise; ++i) eng::ProtectedPrefs::SetInt("mise" + std::to_string(i), 1);
    eng::Prefs::Use(nullptr);
    eng::ProtectedPrefs::UseProcessKey();
}

// The collecting mission puts its collectibles on the Explorer's line: flying straight on, it
// takes them.
TEST(RunnerGame, TheExplorerFlyingTheCollectingMissionTakesCollectibles) {
    test::TempDir dir;
    DokonceneMiseDo(dir, 9);
    // The third row of the list shows once it is scrolled down.
    std::string state =
        RunMise(dir, "1.0 click Missions\n1.2 click Scroll down\n2.4 click Scroll down\n3.6 click Mission 9\n", 1450);
    EXPECT_EQ(Field(state, "litatko"), "Explorer") << state;
    EXPECT_EQ(Field(state, "mode"), "0") << state;
    EXPECT_EQ(Field(state, "levelIndex"), "8") << state;
    EXPECT_GE(Statistika(state, "sbirani"), 1) << state;
}

// A mission ended before its goal (from the pause panel, as a crash ends it) is failed;
// "Try again" flies it again and "Menu" returns to the mission menu.
TEST(RunnerGame, AFailedMissionIsTriedAgainAndLeftForTheMissionMenu) {
    test::TempDir dir;
    const std::string start = "1.0 click Missions\n2.0 click Mission 1\n3.0 click Pause\n3.5 click Menu\n";
    std::string neuspech = RunMise(dir, start, 400);
    EXPECT_EQ(Field(neuspech, "panel"), "Konec hry Mise") << neuspech;
    EXPECT_EQ(Label(neuspech, "Mission failed"), "Mission failed") << neuspech;
    EXPECT_NE(Label(neuspech, "Mission complete"), "Mission complete") << neuspech;
    EXPECT_EQ(Label(neuspech, "Try again"), "Try again") << neuspech;

    std::string znovu = RunMise(dir, start + "4.5 click Try again\n", 700);
    EXPECT_EQ(Field(znovu, "panel"), "Ingame") << znovu;
    EXPECT_EQ(Field(znovu, "startHry"), "true") << znovu;
    EXPECT_EQ(Field(znovu, "litatko"), "Explorer") << znovu;

    std::string menu = RunMise(dir, start + "4.5 click Try again\n7.5 click Pause\n8.0 click Menu\n9.0 click Menu\n", 1000);
    EXPECT_EQ(Field(menu, "panel"), "Mise") << menu;
    EXPECT_NE(LevelVeVypisu(menu, "Mission 1").find("\"stav\": -1"), std::string::npos) << menu;
}

// The first component of a number array of the dump ("vrSteering": [x, y, z]).
float FirstOf(const std::string& json, const std::string& key) {
    std::size_t at = json.find("\"" + key + "\": [");
    if (at == std::string::npos) return 0;
    at = json.find_first_of("-0123456789", at + key.size() + 4);
    return std::stof(json.substr(at, json.find_first_of(",\n]", at) - at));
}

std::string HeadsetRun(const test::TempDir& dir, const std::string& script, int frames) {
    WriteScript(dir.File("vr.txt"), script);
    std::string out;
    EXPECT_EQ(RunGame(dir, "--frames " + std::to_string(frames) + " --input " + dir.File("vr.txt") + " --dump-state " +
                               dir.File("state.json"), &out),
              0)
        << out;
    return ReadFile(dir.File("state.json"));
}

// The forced headset mode shows the menu through the rig on a world-space canvas; Play starts
// a run, which a right controller tilted to the right steers into the corridor's right wall.
// Held level, the machine flies straight on.
TEST(RunnerHeadset, TheMenuIsSeenThroughTheRigAndATiltedControllerSteersTheRun) {
    test::TempDir letim, rovne, naklon;
    const std::string start = "0.1 xr connect right\n0.2 xr rotate right -30 0 0\n1.5 click Arcade\n2.5 click Play\n";
    std::string r = HeadsetRun(letim, start, 380);
    EXPECT_EQ(Field(r, "vrInit"), "true") << r;
    EXPECT_EQ(Field(r, "vrRig"), "VR Rig(Clone)") << r;
    EXPECT_EQ(Field(r, "canvas"), "WorldSpace") << r;
    EXPECT_EQ(Field(r, "vrScheme"), "NaklonVertikalni") << "the headset's default: " << r;
    EXPECT_EQ(Field(r, "startHry"), "true") << r;
    EXPECT_EQ(Field(r, "panel"), "Ingame") << r;
    EXPECT_NEAR(FirstOf(r, "vrSteering"), 0, 0.05) << "held level: " << r;

    HeadsetRun(rovne, start, 450);
    std::string n = HeadsetRun(naklon, start + "3.5 xr rotate right -30 25 0\n", 450);
    EXPECT_GT(FirstOf(n, "vrSteering"), 0.5f) << n;
    EXPECT_NE(ReadFile(naklon.File("litatko.log")).find("Konec hry [Litatko]: Untagged"), std::string::npos)
        << "steered into the corridor's wall";
    EXPECT_EQ(ReadFile(rovne.File("litatko.log")).find("Konec hry [Litatko]: Untagged"), std::string::npos)
        << "held level, no wall was met";
}

// The controller's secondary button goes back from the garage; a held menu button goes back
// once: the garage opened again while it is still held stays open.
TEST(RunnerHeadset, TheControllersBackButtonsGoBackOncePerPress) {
    test::TempDir sekundarni, menu;
    std::string s = HeadsetRun(sekundarni,
                               "0.1 xr connect right\n1.5 click Arcade\n2.5 xr button right secondary down\n"
                               "2.6 xr button right secondary up\n",
                               300);
    EXPECT_EQ(Field(s, "panel"), "Mise nebo Arkady") << s;
    std::string m = HeadsetRun(menu,
                               "0.1 xr connect right\n1.5 click Arcade\n2.5 xr button right menu down\n"
                               "3.0 click Arcade\n",
                               400);
    EXPECT_EQ(Field(m, "panel"), "Garaz") << m;
}

// Under the offscreen driver, through the rig: a run's panel travels with it, so well into the
// flight its "Pause" button still stands toward the view's top right corner (in its VR place,
// moved in from the corner).
TEST(RunnerHeadset, ScreenshotShowsTheRunsPanelWithTheFlight) {
    test::TempDir dir;
    WriteScript(dir.File("shot.txt"), "1.5 click Arcade\n2.5 click Play\n4.2 screenshot " + dir.File("let.png") + "\n");
    std::string out;
    ASSERT_EQ(RunOffscreen(dir, "--frames 380 --input " + dir.File("shot.txt"), &out), 0) << out;
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(dir.File("let.png").c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr) << out;
    int tlacitko = 0;  // the light warm grey "Pause" button, 200 x 60 centred at (1010, 140)
    for (int y = 115; y < 165; ++y)
        for (int x = 920; x < 1100; ++x) {
            const unsigned char* c = px + 3 * (y * w + x);
            tlacitko += c[0] > 180 && c[1] > 170 && c[2] > 155 && c[0] > c[2] + 10;
        }
    EXPECT_GT(tlacitko, 180 * 50 / 2) << "the button fills its place";
    stbi_image_free(px);
}
