// SqlitePrefsStore: one table, one row per key, every write its own committed transaction.
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace eng {
namespace {

// The type column holds one of these; the value column has no affinity, so values keep the
// storage class they were bound with.
constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    " key TEXT NOT NULL PRIMARY KEY,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value"
    ") WITHOUT ROWID";

// Failures that say nothing about the file itself: moving it aside would not help.
bool Transient(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
        case SQLITE_FULL:
            return true;
        default:
            return false;
    }
}

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // SQLITE_STATIC: the statement is stepped and reset before the caller's text goes away.
    // An empty string_view may have a null data(): bind a valid pointer so the value is '' not NULL.
    sqlite3_bind_text64(s, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string_view ColumnText(sqlite3_stmt* s, int column) {
    const unsigned char* p = sqlite3_column_text(s, column);
    if (!p) return {};
    return {reinterpret_cast<const char*>(p), std::size_t(sqlite3_column_bytes(s, column))};
}

// Resets and unbinds a statement when leaving a scope, so that no read transaction stays open.
struct ResetOnExit {
    sqlite3_stmt* s;
    ~ResetOnExit() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    for (sqlite3_stmt* s : {get_, set_, has_, delete_, deleteAll_}) sqlite3_finalize(s);
    // The last connection to close checkpoints the WAL into the database and removes it.
    sqlite3_close_v2(db_);
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::string& path, std::string* error,
                                                         bool* damaged) {
    std::string why;
    int rc = SQLITE_OK;
    sqlite3* db = nullptr;
    // Owns db until the store does, so every failure path closes it.
    std::unique_ptr<SqlitePrefsStore> store;

    auto fail = [&](std::string reason) -> std::unique_ptr<SqlitePrefsStore> {
        if (error) *error = std::move(reason);
        if (damaged) *damaged = !Transient(rc);
        return nullptr;
    };
    // Runs one pragma / statement; the first row's first column goes to *result when asked for.
    auto exec = [&](const char* sql, std::string* result) -> bool {
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        if (rc == SQLITE_OK) {
            bool first = true;
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                if (first && result) *result = std::string(ColumnText(s, 0));
                first = false;
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK) why = sqlite3_errmsg(db);
        sqlite3_finalize(s);
        return rc == SQLITE_OK;
    };

    rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        return fail("cannot open: " + why);
    }
    store.reset(new SqlitePrefsStore(db, path));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // Until the file has passed the checks, closing must not checkpoint a -wal into it (nor delete
    // the -wal): a damaged database is moved aside exactly as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(db, "main") == 1) {
        rc = SQLITE_READONLY;
        return fail("the file is read-only");
    }

    // Checks that only read, before anything is written.
    std::string check;
    if (!exec("PRAGMA quick_check(1)", &check)) return fail(why);
    if (check != "ok") {
        rc = SQLITE_CORRUPT;
        for (char& c : check)
            if (c == '\n') c = ' ';  // one log line
        return fail("integrity check failed: " + check);
    }
    std::string existing;
    if (!exec("SELECT type FROM sqlite_master WHERE name = 'prefs'", &existing)) return fail(why);
    if (!existing.empty()) {
        std::string bad;
        if (existing != "table" ||
            !exec("SELECT count(*) FROM prefs WHERE key IS NULL OR type IS NOT 'int' AND type IS NOT 'float' "
                  "AND type IS NOT 'string' OR value IS NULL AND type IS NOT 'float'",
                  &bad))
            return fail("unexpected schema: " + (existing != "table" ? "prefs is a " + existing : why));
        if (bad != "0") return fail("unexpected schema: rows of unknown type");
    }

    std::string mode;
    if (!exec("PRAGMA journal_mode = WAL", &mode)) return fail(why);
    if (mode == "wal") {
        // Under WAL, NORMAL loses nothing committed when the process dies (only on power loss).
        if (!exec("PRAGMA synchronous = NORMAL", nullptr)) return fail(why);
    } else {
        LogWarningf("settings database {}: WAL mode unavailable (journal mode {}), using synchronous writes",
                    path, mode);
        if (!exec("PRAGMA synchronous = FULL", nullptr)) return fail(why);
    }
    if (!exec(kSchema, nullptr)) return fail("cannot create the table: " + why);
    if (!store->Prepare(&why)) return fail("unexpected schema: " + why);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return store;
}

bool SqlitePrefsStore::Prepare(std::string* error) {
    struct {
        sqlite3_stmt** s;
        const char* sql;
    } const statements[] = {
        {&get_, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&set_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, ?2, ?3)"},
        {&has_, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const auto& st : statements) {
        int rc = sqlite3_prepare_v3(db_, st.sql, -1, SQLITE_PREPARE_PERSISTENT, st.s, nullptr);
        if (rc != SQLITE_OK) {
            *error = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

void SqlitePrefsStore::Failed(std::string_view what, std::string_view key) const {
    if (failing_) return;  // one line per run of failures, not one per frame
    failing_ = true;
    LogErrorf("settings database {}: cannot {} \"{}\": {}", path_, what, key, sqlite3_errmsg(db_));
}

bool SqlitePrefsStore::Run(sqlite3_stmt* s, std::string_view what, std::string_view key) const {
    ResetOnExit reset{s};
    int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) {
        Failed(what, key);
        return false;
    }
    failing_ = false;
    return true;
}

bool SqlitePrefsStore::Find(std::string_view key) const {
    BindText(get_, 1, key);
    int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW) {
        failing_ = false;
        return true;
    }
    if (rc != SQLITE_DONE) Failed("read", key);
    else failing_ = false;
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    return false;
}

int SqlitePrefsStore::GetInt(std::string_view key, int def) const {
    if (!Find(key)) return def;
    ResetOnExit reset{get_};
    if (ColumnText(get_, 0) != kInt) return def;
    return int(sqlite3_column_int64(get_, 1));
}

float SqlitePrefsStore::GetFloat(std::string_view key, float def) const {
    if (!Find(key)) return def;
    ResetOnExit reset{get_};
    if (ColumnText(get_, 0) != kFloat) return def;
    // SQLite stores a NaN as NULL.
    if (sqlite3_column_type(get_, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return float(sqlite3_column_double(get_, 1));
}

std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view def) const {
    if (!Find(key)) return std::string(def);
    ResetOnExit reset{get_};
    if (ColumnText(get_, 0) != kString) return std::string(def);
    return std::string(ColumnText(get_, 1));
}

void SqlitePrefsStore::SetInt(std::string_view key, int value) {
    BindText(set_, 1, key);
    BindText(set_, 2, kInt);
    sqlite3_bind_int64(set_, 3, value);
    Run(set_, "save", key);
}

void SqlitePrefsStore::SetFloat(std::string_view key, float value) {
    BindText(set_, 1, key);
    BindText(set_, 2, kFloat);
    sqlite3_bind_double(set_, 3, double(value));  // exact: every float is a double
    Run(set_, "save", key);
}

void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
    BindText(set_, 1, key);
    BindText(set_, 2, kString);
    BindText(set_, 3, value);
    Run(set_, "save", key);
}

bool SqlitePrefsStore::HasKey(std::string_view key) const {
    ResetOnExit reset{has_};
    BindText(has_, 1, key);
    int rc = sqlite3_step(has_);
    if (rc == SQLITE_ROW) {
        failing_ = false;
        return true;
    }
    if (rc != SQLITE_DONE) Failed("read", key);
    else failing_ = false;
    return false;
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
    BindText(delete_, 1, key);
    Run(delete_, "delete", key);
}

void SqlitePrefsStore::DeleteAll() { Run(deleteAll_, "delete", "*"); }

void SqlitePrefsStore::Save() {
    // Every write is committed already; a checkpoint syncs the WAL and then the database file,
    // which makes the values durable against power loss as well.
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) LogErrorf("settings database {}: cannot checkpoint: {}", path_,
                                                        sqlite3_errmsg(db_));
}

}  // namespace eng
