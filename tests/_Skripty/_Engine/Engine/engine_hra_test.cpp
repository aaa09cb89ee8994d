// The real game, started headless and played from a script: menu, garage, a run.
#include <gtest/gtest.h>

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

TEST(EngineScriptedRun, ArcadePlayFliesScoresAndShiftsTheWorld) {
    test::TempDir dir;
    {
        std::ofstream script(dir.File("hra.txt"));
        script << "1.5 click Arcade\n"
                  "2.5 click Play\n"
                  "4.0 key down Right\n"
                  "4.6 key up Right\n"
                  "5.0 key down Up\n"
                  "5.4 key up Up\n";
    }
    std::string vystup;
    ASSERT_EQ(Spust(dir, "--frames 2600 --input " + dir.File("hra.txt") + " --dump-state " + dir.File("stav.json"),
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
    EXPECT_GT(Cislo(stav, "skore"), 1000) << "flown past the world shift: " << stav;
    EXPECT_GE(Cislo(stav, "pooledObjects"), 0) << stav;
    std::string log = Precti(dir.File("litatko.log"));
    EXPECT_NE(log.find("Engine: Rebase"), std::string::npos) << vystup;
}

}  // namespace
