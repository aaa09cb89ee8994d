// SqlitePrefsStore: one table, one row per key, every write its own committed transaction.
#include <sqlite3.h>

#include <algorithm>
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

// The columns of our table as pragma_table_info shows them: name, type, not null, primary key.
constexpr std::string_view kColumns = "key TEXT 1 1, type TEXT 1 0, value  0 0";

// Only these say the file itself is unusable; permissions, locks, a full disk or an I/O error
// say nothing about what it holds.
bool DamageCode(int rc) { return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT; }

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

// A database being opened: each statement's result code and message are kept for the reason.
struct Opening {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    std::string why;

    // Runs one statement; the first row's first column goes to *result when asked for.
    bool Exec(const char* sql, std::string* result = nullptr) {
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
    }
    // A file that SQLite reads but that is not ours to write: damaged as far as we are concerned.
    bool Foreign(std::string reason) {
        rc = SQLITE_CORRUPT;
        why = "unexpected schema: " + std::move(reason);
        return false;
    }
};

enum class Contents { Ours, Empty, Unusable };

// Reads, never writes: is the file sound, and either empty or exactly our one table with rows
// of known types? Anything else, another program's database too, is not written into.
Contents CheckContents(Opening& o) {
    std::string check;
    if (!o.Exec("PRAGMA quick_check(1)", &check)) return Contents::Unusable;
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');  // one log line
        o.rc = SQLITE_CORRUPT;
        o.why = "integrity check failed: " + check;
        return Contents::Unusable;
    }
    std::string objects;
    if (!o.Exec("SELECT group_concat(type || ' ' || name, ', ') FROM sqlite_master "
                "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                &objects))
        return Contents::Unusable;
    if (objects.empty()) return Contents::Empty;
    if (objects != "table prefs") return o.Foreign(objects), Contents::Unusable;
    std::string columns, withoutRowid, bad;
    if (!o.Exec("SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' || pk, ', ') "
                "FROM (SELECT * FROM pragma_table_info('prefs') ORDER BY cid)",
                &columns) ||
        !o.Exec("SELECT wr FROM pragma_table_list WHERE schema = 'main' AND name = 'prefs'", &withoutRowid))
        return Contents::Unusable;
    if (columns != kColumns) return o.Foreign("prefs has the columns " + columns), Contents::Unusable;
    if (withoutRowid != "1") return o.Foreign("prefs is a table with row ids"), Contents::Unusable;
    if (!o.Exec("SELECT count(*) FROM prefs WHERE type IS NOT 'int' AND type IS NOT 'float' AND type IS NOT 'string' "
                "OR value IS NULL AND type IS NOT 'float'",
                &bad))
        return Contents::Unusable;
    if (bad != "0") return o.Foreign("rows of unknown type"), Contents::Unusable;
    return Contents::Ours;
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    for (sqlite3_stmt* s : {get_, set_, has_, delete_, deleteAll_}) sqlite3_finalize(s);
    // The last connection to close checkpoints the WAL into the database and removes it.
    sqlite3_close_v2(db_);
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::string& path, std::string* error,
                                                         bool* damaged) {
    Opening o;
    // Owns the connection until the store does, so every failure path closes it.
    std::unique_ptr<SqlitePrefsStore> store;
    auto fail = [&](std::string reason) -> std::unique_ptr<SqlitePrefsStore> {
        if (error) *error = std::move(reason);
        if (damaged) *damaged = DamageCode(o.rc);
        return nullptr;
    };

    o.rc = sqlite3_open_v2(path.c_str(), &o.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (o.rc != SQLITE_OK) {
        std::string why = o.db ? sqlite3_errmsg(o.db) : sqlite3_errstr(o.rc);
        sqlite3_close_v2(o.db);
        return fail("cannot open: " + why);
    }
    store.reset(new SqlitePrefsStore(o.db, path));
    sqlite3_extended_result_codes(o.db, 1);
    sqlite3_busy_timeout(o.db, 2000);
    // Until the file has passed the checks, closing must not checkpoint a -wal into it (nor delete
    // the -wal): a damaged database is moved aside exactly as it was found.
    sqlite3_db_config(o.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    const Contents contents = CheckContents(o);
    if (contents == Contents::Unusable) return fail(o.why);
    if (sqlite3_db_readonly(o.db, "main") == 1) {
        o.rc = SQLITE_READONLY;
        return fail("the file cannot be written (read-only)");
    }
    std::string mode;
    if (!o.Exec("PRAGMA journal_mode = WAL", &mode)) return fail(o.why);
    if (mode == "wal") {
        // Under WAL, NORMAL loses nothing committed when the process dies (only on power loss).
        if (!o.Exec("PRAGMA synchronous = NORMAL")) return fail(o.why);
    } else {
        LogWarningf("settings database {}: WAL mode unavailable (journal mode {}), using synchronous writes",
                    path, mode);
        if (!o.Exec("PRAGMA synchronous = FULL")) return fail(o.why);
    }
    if (contents == Contents::Empty && !o.Exec(kSchema)) return fail("cannot create the table: " + o.why);
    std::string why;
    if (!store->Prepare(&why)) {
        o.rc = SQLITE_CORRUPT;
        return fail("unexpected schema: " + why);
    }
    sqlite3_db_config(o.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return store;
}

std::unique_ptr<MemoryPrefsStore> ReadPrefsDatabase(const std::string& path, std::string* error) {
    Opening o;
    auto fail = [&](std::string_view what) -> std::unique_ptr<MemoryPrefsStore> {
        if (error) *error = fmt::format("{}: {}", what, o.why.empty() ? sqlite3_errstr(o.rc) : o.why.c_str());
        sqlite3_close_v2(o.db);
        return nullptr;
    };
    o.rc = sqlite3_open_v2(path.c_str(), &o.db, SQLITE_OPEN_READONLY, nullptr);
    if (o.rc != SQLITE_OK) return fail("cannot open it to read");
    sqlite3_busy_timeout(o.db, 2000);
    auto copy = std::make_unique<MemoryPrefsStore>();
    const Contents contents = CheckContents(o);
    if (contents == Contents::Unusable) return fail("cannot read it");
    sqlite3_stmt* s = nullptr;
    if (contents == Contents::Ours) {
        o.rc = sqlite3_prepare_v2(o.db, "SELECT key, type, value FROM prefs", -1, &s, nullptr);
        while (o.rc == SQLITE_OK && (o.rc = sqlite3_step(s)) == SQLITE_ROW) {
            std::string key(ColumnText(s, 0));
            std::string_view type = ColumnText(s, 1);
            if (type == kInt) copy->SetInt(key, int(sqlite3_column_int64(s, 2)));
            else if (type == kString) copy->SetString(key, ColumnText(s, 2));
            else if (sqlite3_column_type(s, 2) == SQLITE_NULL) copy->SetFloat(key, std::numeric_limits<float>::quiet_NaN());
            else copy->SetFloat(key, float(sqlite3_column_double(s, 2)));
            o.rc = SQLITE_OK;
        }
        sqlite3_finalize(s);
        if (o.rc != SQLITE_DONE) {
            o.why = sqlite3_errmsg(o.db);
            return fail("cannot read it");
        }
    }
    sqlite3_close_v2(o.db);
    return copy;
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
    if ((sqlite3_errcode(db_) & 0xff) == SQLITE_BUSY) {
        // Another game holding the database a while is normal: said once, not at every write.
        if (busyLogged_) return;
        busyLogged_ = true;
        LogErrorf("settings database {}: cannot {} \"{}\": busy for 2 s (another game writing?); later waits "
                  "are not logged",
                  path_, what, key);
        return;
    }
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
