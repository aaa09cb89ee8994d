/*
 * Answers user, leaderboard and launch requests on the local machine. The work is done at once
 * inside the request, and the finished answer is queued with its callback; Pump later runs the
 * queue. Launch details and focus are returned directly.
 */
#include "engine/platform/headset_platform.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "engine/platform/application.h"

namespace eng {

// The account of the effective user id comes first; the USER variable is used only when the
// password database gives no name.
std::string LoginName() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return {};
}

// The path is taken from options_, since the parameter has been moved from; this relies on
// options_ being declared before boards_.
LocalHeadsetPlatform::LocalHeadsetPlatform(LocalPlatformOptions options)
    : options_(std::move(options)), boards_(options_.leaderboardsPath) {
    // An empty id is what marks nobody signed in, so a login name that cannot be found has the
    // same effect as signedIn being false.
    if (options_.signedIn) user_.oculusID = options_.userName.empty() ? LoginName() : options_.userName;
}

void LocalHeadsetPlatform::GetLoggedInUser(UserCallback callback) {
    PlatformMessage<PlatformUser> answer;
    answer.data = user_;
    if (user_.oculusID.empty()) {
        answer.isError = true;
        answer.error = "no user is signed in";
    }
    Later([callback = std::move(callback), answer = std::move(answer)] { callback(answer); });
}

void LocalHeadsetPlatform::WriteEntry(const std::string& board, std::int64_t score, WriteCallback callback) {
    PlatformMessage<bool> answer;
    if (user_.oculusID.empty()) {
        answer.isError = true;
        answer.error = "no user is signed in";
    } else {
        answer.data = boards_.Write(board, user_, score, &answer.error);
        // The error text decides failure, not the returned bool, so false without an error is
        // still a successful answer.
        answer.isError = !answer.error.empty();
    }
    // A write may be sent without a callback; the score has already been handed to the boards by
    // then.
    if (callback) Later([callback = std::move(callback), answer = std::move(answer)] { callback(answer); });
}

void LocalHeadsetPlatform::GetEntries(const std::string& board, int limit, LeaderboardFilter filter,
                                      LeaderboardStart start, EntriesCallback callback) {
    PlatformMessage<std::vector<LeaderboardEntry>> answer;
    if (!readError_.empty()) {
        answer.isError = true;
        answer.error = readError_;
    } else {
        answer.isError = !boards_.Read(board, limit, filter, start, user_.oculusID, answer.data, &answer.error);
    }
    Later([callback = std::move(callback), answer = std::move(answer)] { callback(answer); });
}

LaunchDetails LocalHeadsetPlatform::GetLaunchDetails() const {
    if (!options_.deeplink) return {};
    return {LaunchType::Deeplink, *options_.deeplink};
}

bool LocalHeadsetPlatform::hasInputFocus() const { return Application::isFocused(); }
bool LocalHeadsetPlatform::hasVrFocus() const { return Application::isFocused(); }

// Holding the runtime back also stops Pump from making it appear; passing true shows it at once
// and lifts the hold.
void LocalHeadsetPlatform::SetRuntimePresent(bool present) {
    runtimePresent_ = present;
    runtimeHeld_ = !present;
}

void LocalHeadsetPlatform::Pump() {
    if (!runtimeHeld_) runtimePresent_ = true;
    if (pending_.empty()) return;
    // Callbacks may make new requests, which append to pending_. Swapping first keeps the loop's
    // vector unchanged and leaves those answers for the next pump.
    std::swap(pending_, running_);
    for (auto& answer : running_) answer();
    running_.clear();
}

}  // namespace eng
