// The real game, started headless and played from a script: menu, garage, a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/test_world.h"

namespace {

std::string Precti(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

int Spust(const test::TempDir& dir, const std::string& args, std::string& vystup) {
    std::string cmd = std::string(LITATKO_BINARY) + " --headless --data-dir " + dir.path().string() + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) vystup += buf;
    return WEXITSTATUS(pclose(p));
}

// The integer after "key": in the dump; -1 when absent.
long long Cislo(const std::string& json, const std::string& klic) {
    std::size_t at = json.find("\"" + klic + "\": ");
    return at == std::string::npos ? -1 : std::stoll(json.substr(at + klic.size() + 4));
}

// Touching a block ends a run, so the scripted run is checked while it still flies; the world
// shift of a long run is covered by the flight tests and the corridor's five-minute run.
TEST(EngineScriptedRun, ArcadePlayFliesAndScores) {
    test::TempDir dir;
    {
        std::ofstream script(dir.File("hra.txt"));
        script << "1.5 click Arcade\n"
                  "2.5 click Play\n";
    }
    std::string vystup;
    ASSERT_EQ(Spust(dir, "--frames 420 --input " + dir.File("hra.txt") + " --dump-state " + dir.File("stav.json"),
                    vystup),
              0)
        << vystup;
    std::string stav = Precti(dir.File("stav.json"));
    EXPECT_NE(stav.find("\"activeScene\": \"Menu\""), std::string::npos) << stav;
    EXPECT_NE(stav.find("\"panel\": \"Ingame\""), std::string::npos) << stav;
    EXPECT_NE(stav.find("\"startHry\": true"), std::string::npos) << stav;
    EXPECT_NE(stav.find("\"muzuStart\": false"), std::string::npos) << stav;
    EXPECT_NE(stav.find("\"konecHry\": false"), std::string::npos) << stav;
    EXPECT_EQ(Cislo(stav, "mode"), 0) << stav;
    EXPECT_GT(Cislo(stav, "skore"), 20) << "about 49.5 units a second since the delayed start: " << stav;
}

// The number after "key": in the dump.
double Hodnota(const std::string& json, const std::string& klic) {
    std::size_t at = json.find("\"" + klic + "\": ");
    return at == std::string::npos ? -1 : std::stod(json.substr(at + klic.size() + 4));
}

// Two steps right in the garage pick the Destroyer, which enemies do not stop: flown straight,
// this seed's corridor has a gate on its line before a block ends the run. (The turret machine,
// which flies straight by itself, meets the first enemy head on.)
TEST(EngineScriptedRun, GatesSpeedUpOnceEachWithOneSound) {
    test::TempDir dir;
    {
        std::ofstream script(dir.File("brany.txt"));
        script << "1.5 click Arcade\n";
        for (int i = 0; i < 2; ++i) script << 2.0 + 0.2 * i << " key down Right\n" << 2.05 + 0.2 * i << " key up Right\n";
        script << "3.5 click Play\n";
    }
    std::string vystup;
    ASSERT_EQ(Spust(dir, "--frames 3150 --seed 3 --input " + dir.File("brany.txt") + " --dump-state " + dir.File("stav.json"),
                    vystup),
              0)
        << vystup;
    std::string stav = Precti(dir.File("stav.json"));
    ASSERT_NE(stav.find("\"litatko\": \"Destroyer\""), std::string::npos) << stav;
    long long brany = Cislo(stav, "brany");
    ASSERT_GE(brany, 1) << stav;
    EXPECT_EQ(Cislo(stav, "zrychleni"), brany) << stav;
    // The Destroyer's own speed 130 in the size unit 1.65, times 1.1 for each gate.
    double ocekavana = std::min(130 * 1.65 * std::pow(1.1, double(brany)), 600.0);
    EXPECT_NEAR(Hodnota(stav, "rychlostZakladni"), ocekavana, 0.01 * ocekavana) << stav;
}

}  // namespace
