/*
 * Sends log lines to stderr while the console is on, to an optional file of limited size and then
 * to the registered sinks. Log, LogWarning and LogError differ only in the level they pass to
 * Emit, which checks the file's size before writing. All of it works on one state for the whole
 * process. A LogCapture is an ordinary sink that registers when built and is removed when
 * destroyed.
 */
#include "engine/util/log.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace eng {
namespace {

struct Sinks {
    std::vector<std::pair<int, LogSink>> list;
    int nextId = 1;
    bool console = true;
    std::FILE* file = nullptr;
    std::string path;
    long size = 0;
    long limit = kLogFileLimit;
};

Sinks& sinks() {
    // Built on first use, so a line logged from another file's static initialiser already finds
    // its sinks.
    static Sinks s;
    return s;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

// Opens path for appending and takes the size it has.
bool OpenFile(Sinks& s) {
    s.file = std::fopen(s.path.c_str(), "a");
    if (!s.file) return false;
    // Where a file opened for appending is first positioned is up to the C library, so go to the
    // end before asking for the size.
    std::fseek(s.file, 0, SEEK_END);
    s.size = std::ftell(s.file);
    return true;
}

// The full file becomes "<path>.1"; another game writing to it goes on writing to that one.
// Where it cannot be renamed, it starts again empty rather than grow without bound.
void StartNextFile(Sinks& s) {
    // Closed before the rename, because Windows refuses to rename a file that is open this way.
    std::fclose(s.file);
    s.file = nullptr;
    if (std::rename(s.path.c_str(), (s.path + ".1").c_str()) != 0)
        if (std::FILE* emptied = std::fopen(s.path.c_str(), "w")) std::fclose(emptied);
    OpenFile(s);
}

void Emit(LogLevel level, std::string_view line) {
    Sinks& s = sinks();
    if (s.console) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(line.size()), line.data());
    if (s.file) {
        // The 16 covers the longest prefix (9 bytes) and the line break. With a limit of 100 and
        // 80 bytes in the file, a 5-byte line makes 101 and starts the next file first.
        if (s.size + long(line.size()) + 16 > s.limit) StartNextFile(s);
    }
    // Tested again because StartNextFile leaves file null when the path cannot be reopened.
    if (s.file) {
        int written = std::fprintf(s.file, "%s%.*s\n", Prefix(level), int(line.size()), line.data());
        if (written > 0) s.size += written;
        // Flushed after each line, so the last lines are in the file even if the process crashes.
        std::fflush(s.file);
    }
    for (std::size_t i = 0; i < s.list.size(); ++i) s.list[i].second(level, line);
}

}  // namespace

int AddLogSink(LogSink sink) {
    Sinks& s = sinks();
    // Ids only rise, so removing an id that is already gone cannot hit a later sink.
    s.list.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void RemoveLogSink(int id) {
    auto& list = sinks().list;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->first == id) { list.erase(it); return; }
}

void SetConsoleLog(bool on) { sinks().console = on; }

bool OpenLogFile(const std::string& path, long limit) {
    CloseLogFile();
    Sinks& s = sinks();
    s.path = path;
    s.limit = limit;
    if (!OpenFile(s)) return false;
    // A file left full by an earlier run is moved aside at once. That can fail to reopen, so the
    // result comes from file.
    if (s.size >= limit) StartNextFile(s);
    return s.file != nullptr;
}

void CloseLogFile() {
    if (sinks().file) std::fclose(sinks().file);
    sinks().file = nullptr;
}

std::string Excerpt(std::string_view text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx; a byte of another form begins a
        // character.
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // Cuts only when one more character begins after limit of them: with limit 2, "abc" gives
        // "ab..." while "ab" comes back whole.
        if (starts && characters++ == limit) return std::string(text.substr(0, i)) + "...";
    }
    return std::string(text);
}

void Log(std::string_view line) { Emit(LogLevel::Info, line); }
void LogWarning(std::string_view line) { Emit(LogLevel::Warning, line); }
void LogError(std::string_view line) { Emit(LogLevel::Error, line); }

// The sink keeps this object's address, so the object must stay where it is. lines_ is declared
// before id_ and so exists before the sink can be called.
LogCapture::LogCapture()
    : id_(AddLogSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); })) {}

LogCapture::~LogCapture() { RemoveLogSink(id_); }

int LogCapture::Count(std::string_view part) const {
    int n = 0;
    // Counts lines, not occurrences: a line holding part twice adds one, and an empty part matches
    // each line.
    for (const Line& l : lines_) n += l.text.find(part) != std::string::npos;
    return n;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const Line& l : lines_) n += l.level == level;
    return n;
}

}  // namespace eng
