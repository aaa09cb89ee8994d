/*
 * Keeps started intents in one process-wide list that grows until it is cleared.
 */
#include "engine/platform/android_intent.h"

#include "engine/util/log.h"

namespace eng {
namespace {
std::vector<AndroidIntent>& Started() {
    static std::vector<AndroidIntent> started;
    return started;
}
}  // namespace

std::string AndroidIntent::Extra(const std::string& name) const {
    // PutExtra appends without replacing, so for a name put twice the first value wins.
    for (const auto& [k, v] : extras)
        if (k == name) return v;
    return {};
}

void AndroidActivity::StartActivity(const AndroidIntent& intent) {
    Started().push_back(intent);
    Logf("Android intent {} ({}) recorded; no program runs on this system", intent.action, intent.type);
}

// This is the live list: a later StartActivity may move its elements.
const std::vector<AndroidIntent>& AndroidActivity::startedIntents() { return Started(); }
void AndroidActivity::ForgetStartedIntents() { Started().clear(); }

}  // namespace eng
