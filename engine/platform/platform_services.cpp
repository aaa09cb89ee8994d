// The world's platform services: the installed headset platform and the social interface,
// pumped once a frame in the poll step.
#include <utility>

#include "engine/core/world.h"
#include "engine/platform/headset_platform.h"
#include "engine/platform/social.h"
#include "engine/util/log.h"

namespace eng {
namespace {

class PlatformServices : public Service {
public:
    // The world is remembered so that the destructor unhooks from the same one, whichever is
    // current by then. The hook captures `this` and must not outlive the object.
    PlatformServices() : world_(&World::Current()) {
        hook_ = world_->AddHook(HookPhase::Poll, [this] { Pump(); });
    }
    ~PlatformServices() override { world_->RemoveHook(hook_); }

    static PlatformServices& Get() { return World::Current().Get<PlatformServices>(); }

    HeadsetPlatform& headset() {
        // A local platform with default options is made on the first request, unless one was
        // installed before.
        if (!headset_) headset_ = std::make_unique<LocalHeadsetPlatform>(LocalPlatformOptions{});
        return *headset_;
    }
    // Takes ownership and destroys the platform held so far, which ends any reference to it that
    // Current() gave out.
    void Use(std::unique_ptr<HeadsetPlatform> platform) { headset_ = std::move(platform); }

    std::vector<Social::Call> socialCalls;
    std::vector<std::function<void()>> socialPending;

private:
    void Pump() {
        // Tests the pointer instead of calling headset(), so that pumping alone does not create a
        // platform.
        if (headset_) headset_->Pump();
        if (socialPending.empty()) return;
        // An answer may call ReportScore, which appends to socialPending. After the swap it
        // appends to the other vector, so this loop stays valid and the new answer waits for the
        // next pump.
        std::swap(socialPending, socialRunning_);
        for (auto& answer : socialRunning_) answer();
        socialRunning_.clear();
    }

    World* world_;
    int hook_;
    std::unique_ptr<HeadsetPlatform> headset_;
    std::vector<std::function<void()>> socialRunning_;
};

}  // namespace

HeadsetPlatform& HeadsetPlatform::Current() { return PlatformServices::Get().headset(); }

void HeadsetPlatform::LaunchOtherApp(std::uint64_t appId) {
    launchedApps_.push_back(appId);
    Logf("Platform: launching the store application {}", appId);
}

void HeadsetPlatform::Install(std::unique_ptr<HeadsetPlatform> platform) { PlatformServices::Get().Use(std::move(platform)); }

void Social::ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> callback) {
    PlatformServices& s = PlatformServices::Get();
    s.socialCalls.push_back({"ReportScore", board, score});
    // The answer is queued, so the callback does not run inside this call. A report without a
    // callback is only recorded.
    if (callback) s.socialPending.push_back([cb = std::move(callback)] { cb(localUserAuthenticated()); });
}

void Social::ShowLeaderboardUI() { PlatformServices::Get().socialCalls.push_back({"ShowLeaderboardUI", {}, 0}); }

void Social::ShowAchievementsUI() { PlatformServices::Get().socialCalls.push_back({"ShowAchievementsUI", {}, 0}); }

const std::vector<Social::Call>& Social::calls() { return PlatformServices::Get().socialCalls; }

}  // namespace eng
