#pragma once
// Log lines go to every registered sink: the console (stderr) by default, a file, test captures.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

int AddLogSink(LogSink sink);
void RemoveLogSink(int id);
void SetConsoleLog(bool on);
// Appends to the file; false when it cannot be opened.
bool OpenLogFile(const std::string& path);
void CloseLogFile();

void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

template <class... A>
void Logf(fmt::format_string<A...> f, A&&... a) { Log(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void LogWarningf(fmt::format_string<A...> f, A&&... a) { LogWarning(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void LogErrorf(fmt::format_string<A...> f, A&&... a) { LogError(fmt::format(f, std::forward<A>(a)...)); }

// Collects every line logged while it lives.
class LogCapture {
public:
    struct Line { LogLevel level; std::string text; };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    int Count(std::string_view part) const;
    int Count(LogLevel level) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int id_;
};

}  // namespace eng
