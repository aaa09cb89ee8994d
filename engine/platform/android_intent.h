#pragma once
// Stand-in for the Android activity's intents: an intent the game starts is recorded (for the
// log and the state dump) and no program runs.
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct AndroidIntent {
    static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
    static constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
    static constexpr const char* EXTRA_TITLE = "android.intent.extra.TITLE";
    static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";

    std::string action;
    std::string type;
    std::vector<std::pair<std::string, std::string>> extras;

    void PutExtra(std::string name, std::string value) { extras.emplace_back(std::move(name), std::move(value)); }
    // The extra's value; empty when it has none.
    std::string Extra(const std::string& name) const;
};

class AndroidActivity {
public:
    static void StartActivity(const AndroidIntent& intent);
    // Every intent started in this process, oldest first.
    static const std::vector<AndroidIntent>& startedIntents();
    static void ForgetStartedIntents();
};

}  // namespace eng
