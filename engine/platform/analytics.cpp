/*
 * Turns each event into one JSON object, logs it and writes it as a line to a file in the
 * application's data directory. A process-wide flag decides whether the next write empties that
 * file or extends it.
 */
#include "engine/platform/analytics.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/platform/application.h"
#include "engine/util/log.h"

namespace eng {
namespace {
bool startedThisRun = false;
}

std::string Analytics::FilePath() {
    const std::string& dir = Application::persistentDataPath();
    return dir.empty() ? std::string() : dir + "/analytics.jsonl";
}

void Analytics::Restart() { startedThisRun = false; }

void Analytics::CustomEvent(std::string_view name, const AnalyticsValues& values) {
    // Values keep the order they were given in.
    nlohmann::ordered_json event;
    event["event"] = std::string(name);
    nlohmann::ordered_json& fields = event["values"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values)
        std::visit([&](const auto& v) { fields[key] = v; }, value);
    std::string line = event.dump();
    Logf("Analytics: {}", line);

    // Logging came first, so an event still reaches the log without a data directory. Returning
    // here leaves the flag unset, so the first event that has a path still truncates.
    std::string path = FilePath();
    if (path.empty()) return;
    std::ofstream out(path, startedThisRun ? std::ios::app : std::ios::trunc);
    startedThisRun = true;
    if (!out) {
        LogWarningf("Analytics: \"{}\" cannot be written", path);
        return;
    }
    out << line << '\n';
}

}  // namespace eng
