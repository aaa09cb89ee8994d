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
// Log files are kept short: once the file would pass this size it becomes "<path>.1" (replacing
// the one before) and a new file is started, so the latest lines are never more than two files.
inline constexpr long kLogFileLimit = 4L << 20;
// Appends to the file; false when it cannot be opened.
bool OpenLogFile(const std::string& path, long limit = kLogFileLimit);
void CloseLogFile();

// Outside input quoted in a log line or an error message: at most `limit` characters (UTF-8
// code points), cut before a whole character and then ended with "...".
inline constexpr std::size_t kQuoteLimit = 200;
std::string Excerpt(std::string_view text, std::size_t limit = kQuoteLimit);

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
