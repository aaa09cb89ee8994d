#pragma once
// Settings store: int, float and string values under string keys.
//
// The game talks to `Prefs` (static functions forwarding to the installed store). The app installs
// the SQLite store from the data directory (`OpenPrefsDatabase`); tests install a memory store or a
// temp-dir database. With none installed, a memory store is made on first use.
//
// Semantics, the same for every store:
// - Reading a missing key, or a key stored with another type, gives the caller's default.
// - Setting a key with another type replaces its type (and value).
// - Keys and string values are arbitrary bytes (UTF-8 expected; empty and embedded NUL allowed).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The settings database's file name inside the data directory.
inline constexpr std::string_view kPrefsFileName = "prefs.db";

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    virtual int GetInt(std::string_view key, int def = 0) const = 0;
    virtual float GetFloat(std::string_view key, float def = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view def = "") const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every Set is already committed when it returns; Save additionally makes the values durable
    // against power loss where the store can (the SQLite store checkpoints its WAL).
    virtual void Save() = 0;
};

// Values in a map; nothing outlives the object. For tests, and the fallback when no database opens.
class MemoryPrefsStore final : public PrefsStore {
public:
    int GetInt(std::string_view key, int def = 0) const override;
    float GetFloat(std::string_view key, float def = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view def = "") const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}

private:
    using Value = std::variant<int, float, std::string>;
    void Put(std::string_view key, Value value);
    std::map<std::string, Value, std::less<>> values_;
};

// One SQLite database file in WAL mode. Every Set / Delete is its own transaction, committed before
// it returns, so a process killed at any point loses no value whose Set returned. Statements are
// prepared once and kept. A failing write or read is logged (once per run of failures) and a read
// then gives the default.
class SqlitePrefsStore final : public PrefsStore {
public:
    // Opens or creates the database at path, without any recovery. On failure returns null, sets
    // *error to a readable reason and *damaged to whether the file is unusable as it stands (not a
    // database, corrupt, or not exactly our schema: another program's database is not written
    // into) as opposed to read-only, unreadable, busy, out of memory, disk full or not creatable.
    // Prefer OpenPrefsDatabase, which moves a damaged file aside.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::string& path, std::string* error = nullptr,
                                                  bool* damaged = nullptr);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    const std::string& path() const { return path_; }

    int GetInt(std::string_view key, int def = 0) const override;
    float GetFloat(std::string_view key, float def = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view def = "") const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

private:
    SqlitePrefsStore(sqlite3* db, std::string path);
    bool Prepare(std::string* error);
    // Runs statement s (already bound) to completion; false (logged) on failure. Always resets s.
    bool Run(sqlite3_stmt* s, std::string_view what, std::string_view key) const;
    // Steps the select for key; true with the row current, or false (reset) when there is none.
    bool Find(std::string_view key) const;
    void Failed(std::string_view what, std::string_view key) const;

    sqlite3* db_ = nullptr;
    std::string path_;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    mutable bool failing_ = false;     // the last operation failed and was logged
    mutable bool busyLogged_ = false;  // a wait for another connection's lock was logged
};

// The values of the database at path, read without writing anything to it; null (with *error)
// when it cannot be read or is not a sound database of ours.
std::unique_ptr<MemoryPrefsStore> ReadPrefsDatabase(const std::string& path, std::string* error);

// Opens or creates the settings database at path (its directory is created when missing).
// A damaged file (not a database, corrupt, not exactly our schema) is moved aside to
// "<path>.damaged-<YYYYMMDD-HHMMSS>" together with its -wal / -shm / -journal files, an error
// naming both paths is logged and a fresh database is started at path. A file that is sound but
// cannot be written, or cannot be read, is left as it is: the run keeps its settings in memory,
// starting from the file's values when they can be read, with one error logged. A 0-byte file
// starts empty with a warning. Never null, never throws.
std::unique_ptr<PrefsStore> OpenPrefsDatabase(const std::string& path);

// Moves a damaged database file and its -wal / -shm / -journal companions aside to
// "<path>.damaged-<YYYYMMDD-HHMMSS>[-n]" (companions keep their suffix after that name).
// Returns the new path of the database file, or "" when it could not be moved (logged).
std::string MoveDatabaseAside(const std::string& path);

// The game's settings API: static functions forwarding to the current store.
class Prefs {
public:
    Prefs() = delete;

    static int GetInt(std::string_view key, int def = 0) { return Store().GetInt(key, def); }
    static float GetFloat(std::string_view key, float def = 0.0f) { return Store().GetFloat(key, def); }
    static std::string GetString(std::string_view key, std::string_view def = "") {
        return Store().GetString(key, def);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }

    // Installs store as the current one (the previous one is destroyed). Null uninstalls: the next
    // use makes a fresh MemoryPrefsStore.
    static void Use(std::unique_ptr<PrefsStore> store);
    // The current store; makes a MemoryPrefsStore when none is installed.
    static PrefsStore& Store();
};

}  // namespace eng
