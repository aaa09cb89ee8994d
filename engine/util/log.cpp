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
};

Sinks& sinks() {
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

void Emit(LogLevel level, std::string_view line) {
    Sinks& s = sinks();
    if (s.console) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(line.size()), line.data());
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", Prefix(level), int(line.size()), line.data());
        std::fflush(s.file);
    }
    for (std::size_t i = 0; i < s.list.size(); ++i) s.list[i].second(level, line);
}

}  // namespace

int AddLogSink(LogSink sink) {
    Sinks& s = sinks();
    s.list.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void RemoveLogSink(int id) {
    auto& list = sinks().list;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->first == id) { list.erase(it); return; }
}

void SetConsoleLog(bool on) { sinks().console = on; }

bool OpenLogFile(const std::string& path) {
    CloseLogFile();
    sinks().file = std::fopen(path.c_str(), "a");
    return sinks().file != nullptr;
}

void CloseLogFile() {
    if (sinks().file) std::fclose(sinks().file);
    sinks().file = nullptr;
}

void Log(std::string_view line) { Emit(LogLevel::Info, line); }
void LogWarning(std::string_view line) { Emit(LogLevel::Warning, line); }
void LogError(std::string_view line) { Emit(LogLevel::Error, line); }

LogCapture::LogCapture()
    : id_(AddLogSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); })) {}

LogCapture::~LogCapture() { RemoveLogSink(id_); }

int LogCapture::Count(std::string_view part) const {
    int n = 0;
    for (const Line& l : lines_) n += l.text.find(part) != std::string::npos;
    return n;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const Line& l : lines_) n += l.level == level;
    return n;
}

}  // namespace eng
