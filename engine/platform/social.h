#pragma once
// The engine's social game-service interface: score reports and the leaderboard and
// achievement screens. No service signs a player in here, so a report answers without success;
// every call is recorded, and answers come from the platform's pump in the next frame.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Social {
public:
    struct Call {
        std::string what;  // "ReportScore", "ShowLeaderboardUI", "ShowAchievementsUI"
        std::string board;
        std::int64_t score = 0;
    };

    static bool localUserAuthenticated() { return false; }
    static std::string localUserName() { return {}; }
    static void ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> callback);
    static void ShowLeaderboardUI();
    static void ShowAchievementsUI();
    static const std::vector<Call>& calls();
};

}  // namespace eng
