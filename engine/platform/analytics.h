#pragma once
// The analytics service: custom events with named values. Each event is logged and written
// as one JSON line to "analytics.jsonl" in the data directory, which holds the events of the
// latest run (the file stands for what this run sent).
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

using AnalyticsValue = std::variant<std::string, float>;
using AnalyticsValues = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
public:
    static void CustomEvent(std::string_view name, const AnalyticsValues& values);
    // Starts the next event file afresh (a new run, or a test).
    static void Restart();
    static std::string FilePath();
};

}  // namespace eng
