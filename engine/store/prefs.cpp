// Prefs (the static front), MemoryPrefsStore, and opening the settings database with recovery.
#include "engine/store/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/store/store_files.h"
#include "engine/util/log.h"

namespace eng {

// ---- MemoryPrefsStore ----

int MemoryPrefsStore::GetInt(std::string_view key, int def) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // get_if gives null when the key holds another type, so a stored float 2.0 read as an int
    // gives def, not 2.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float MemoryPrefsStore::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

// Assigning the variant replaces type and value together, so a key never holds two types. The
// key's bytes are copied only when it is new.
void MemoryPrefsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) it->second = std::move(value);
    else values_.emplace(std::string(key), std::move(value));
}

void MemoryPrefsStore::SetInt(std::string_view key, int value) { Put(key, value); }
void MemoryPrefsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
// Makes an owned copy, since the caller's view need not outlive the call.
void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool MemoryPrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPrefsStore::DeleteAll() { values_.clear(); }

// ---- Prefs ----

namespace {
// A function-local static is built on first use, so the store can be reached from other static
// initialisers too.
std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}
}  // namespace

void Prefs::Use(std::unique_ptr<PrefsStore> store) { Current() = std::move(store); }

PrefsStore& Prefs::Store() {
    // Bound by reference, so the store made here is installed and later calls find it with the
    // values already set.
    auto& store = Current();
    if (!store) store = std::make_unique<MemoryPrefsStore>();
    return *store;
}

// ---- Opening the database ----

namespace {

namespace fs = std::filesystem;

// Suffixes SQLite adds to the database's file name for its write-ahead log, shared memory and
// rollback journal.
constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};

bool Exists(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as existing. A path that
    // cannot be examined counts as absent.
    return fs::exists(fs::symlink_status(path, ec));
}

std::unique_ptr<PrefsStore> InMemory(const std::string& path, std::string_view why) {
    LogErrorf("settings database {}: {}; settings are kept in memory for this run only", path, why);
    return std::make_unique<MemoryPrefsStore>();
}

// A sound file that cannot be opened for writing is never moved aside: the run starts from its
// values, when they can be read, and keeps this run's changes in memory.
std::unique_ptr<PrefsStore> Unwritable(const std::string& path, const std::string& why) {
    // With no file there are no old values to start from, so an empty memory store will do.
    if (!Exists(path)) return InMemory(path, why);
    std::string readWhy;
    // The copy is itself a memory store, so later Sets change it and not the file.
    if (auto copy = ReadPrefsDatabase(path, &readWhy)) {
        LogErrorf("settings database {}: {}; it is left as it is, its settings are read and this run's changes "
                  "are kept in memory, not saved",
                  path, why);
        return copy;
    }
    // Opens the file only to learn the reason: if even a plain read is refused, the system's error
    // replaces the database's message. O_NONBLOCK keeps a FIFO from blocking here.
    if (int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); fd >= 0) ::close(fd);
    else readWhy = std::string("cannot be read: ") + std::strerror(errno);
    return InMemory(path, readWhy + "; it is left as it is");
}

}  // namespace

std::string MoveDatabaseAside(const std::string& path) {
    const std::string target = DamagedName(path, kCompanions);
    std::error_code ec;
    // The database goes first; if this fails, the companions have not been touched and still match
    // it.
    fs::rename(path, target, ec);
    if (ec) {
        LogErrorf("settings database {}: cannot move it aside to {}: {}", path, target, ec.message());
        return {};
    }
    // A companion left behind would be read as belonging to the fresh database: it must go too.
    for (std::string_view suffix : kCompanions) {
        std::string from = path + std::string(suffix);
        if (!Exists(from)) continue;
        // The suffix follows the new name, so the set stays together: if prefs.db became X,
        // prefs.db-wal becomes X-wal.
        fs::rename(from, target + std::string(suffix), ec);
        if (ec) {
            LogErrorf("settings database {}: cannot move {} aside to {}: {}", path, from, target + std::string(suffix),
                      ec.message());
            // An empty result here can mean the database itself has already moved. The caller then
            // uses memory and starts no fresh database beside the leftover companion.
            return {};
        }
    }
    return target;
}

// The try covers the whole body, so an exception from the filesystem calls or an allocation also
// ends in a memory store.
std::unique_ptr<PrefsStore> OpenPrefsDatabase(const std::string& path) try {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    // A failure here is not reported on its own; opening the database then fails and gives the
    // reason.
    if (!parent.empty() && !fs::is_directory(parent, ec)) fs::create_directories(parent, ec);
    // Measured before Open, which may write to the file and so hide that it was empty.
    const bool empty = fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec;

    std::string why;
    bool damaged = false;
    if (auto store = SqlitePrefsStore::Open(path, &why, &damaged)) {
        if (empty) LogWarningf("settings database {} was empty (0 bytes): no settings were kept; starting with none", path);
        return store;
    }
    // Only a file reported as damaged may be moved. Read-only, busy or full-disk failures leave
    // the file in place, as does a path with nothing at it.
    if (!damaged || !Exists(path)) return Unwritable(path, why);
    // A directory or device at this path is not a database to be moved, so it stays.
    if (!fs::is_regular_file(path, ec)) return InMemory(path, why + " (not a regular file, left as it is)");

    std::string moved = MoveDatabaseAside(path);
    // The old files may still be in the way, so no fresh database is tried.
    if (moved.empty()) return InMemory(path, why);
    LogErrorf("settings database {} is damaged ({}); moved it aside to {} and started a fresh one", path, why,
              moved);

    std::string again;
    // Tried once only: a second failure goes to memory instead of moving more files aside.
    if (auto store = SqlitePrefsStore::Open(path, &again, &damaged)) return store;
    return InMemory(path, "cannot start a fresh database: " + again);
} catch (const std::exception& e) {
    return InMemory(path, e.what());
} catch (...) {
    return InMemory(path, "unknown error");
}

}  // namespace eng
