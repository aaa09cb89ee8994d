#pragma once
// The headset vendor's platform services: the signed-in user, leaderboard writes and reads,
// the launch details with their deep-link message, the vendor runtime's presence and focus.
//
// Every request answers through its callback from the platform's pump, which runs in the
// world's poll step: the first frame after the call, never inside it. The vendor's services
// are not on a desktop; the local platform stands in: the user is the login name (or the one
// given), leaderboards live in SQLite in the data directory, the launch is plain unless a deep
// link was given, and both focuses are the window's.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/local_leaderboards.h"

namespace eng {

template <class T>
struct PlatformMessage {
    bool isError = false;
    std::string error;
    T data{};
};

enum class LaunchType { Normal, Deeplink };
struct LaunchDetails {
    LaunchType launchType = LaunchType::Normal;
    std::string deeplinkMessage;
};

class HeadsetPlatform {
public:
    using UserCallback = std::function<void(const PlatformMessage<PlatformUser>&)>;
    // The data says whether the stored entry changed.
    using WriteCallback = std::function<void(const PlatformMessage<bool>&)>;
    using EntriesCallback = std::function<void(const PlatformMessage<std::vector<LeaderboardEntry>>&)>;

    virtual ~HeadsetPlatform() = default;
    virtual void GetLoggedInUser(UserCallback callback) = 0;
    virtual void WriteEntry(const std::string& board, std::int64_t score, WriteCallback callback) = 0;
    virtual void GetEntries(const std::string& board, int limit, LeaderboardFilter filter, LeaderboardStart start,
                            EntriesCallback callback) = 0;
    virtual LaunchDetails GetLaunchDetails() const = 0;
    // The vendor runtime's manager object exists.
    virtual bool runtimePresent() const = 0;
    virtual bool hasInputFocus() const = 0;
    virtual bool hasVrFocus() const = 0;
    // Delivers the answers that are due; the poll step calls it once a frame.
    virtual void Pump() = 0;

    // Shows another application of the vendor's store. No store runs on a desktop: the launch
    // is recorded and logged.
    void LaunchOtherApp(std::uint64_t appId);
    const std::vector<std::uint64_t>& launchedApps() const { return launchedApps_; }
    // The vendor store's web pages; a placeholder on a desktop, where there is no store.
    static constexpr const char* kStoreWebAddress = "https://store.example.org/";

    // The current world's platform; a local one with leaderboards in memory until one is installed.
    static HeadsetPlatform& Current();
    static void Install(std::unique_ptr<HeadsetPlatform> platform);

private:
    std::vector<std::uint64_t> launchedApps_;
};

struct LocalPlatformOptions {
    std::string leaderboardsPath = ":memory:";
    std::string userName;  // empty: the login name
    bool signedIn = true;  // false: nobody is signed in (tests)
    std::optional<std::string> deeplink;
};

class LocalHeadsetPlatform final : public HeadsetPlatform {
public:
    explicit LocalHeadsetPlatform(LocalPlatformOptions options);

    void GetLoggedInUser(UserCallback callback) override;
    void WriteEntry(const std::string& board, std::int64_t score, WriteCallback callback) override;
    void GetEntries(const std::string& board, int limit, LeaderboardFilter filter, LeaderboardStart start,
                    EntriesCallback callback) override;
    LaunchDetails GetLaunchDetails() const override;
    bool runtimePresent() const override { return runtimePresent_; }
    bool hasInputFocus() const override;
    bool hasVrFocus() const override;
    void Pump() override;

    LocalLeaderboards& leaderboards() { return boards_; }
    const PlatformUser& user() const { return user_; }
    // The runtime appears at the first pump; tests may hold it back.
    void SetRuntimePresent(bool present);
    // The next reads fail with this error (empty: they succeed again), for tests.
    void FailReads(std::string error) { readError_ = std::move(error); }

private:
    void Later(std::function<void()> answer) { pending_.push_back(std::move(answer)); }

    LocalPlatformOptions options_;
    PlatformUser user_;
    LocalLeaderboards boards_;
    bool runtimePresent_ = false;
    bool runtimeHeld_ = false;
    std::string readError_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

// The login name of the user running the game; empty when the system gives none.
std::string LoginName();

}  // namespace eng
