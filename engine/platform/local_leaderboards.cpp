/*
 * Stores scores in SQLite and answers ranked pages through statements that are prepared when the
 * database opens and reused by later calls. A write looks up the board's direction and the stored
 * score before it upserts. A read turns the viewer's rank into a row offset where needed, then
 * steps through one page. Every statement is reset at the end of the scope that used it, which
 * leaves it ready for the next call's bindings.
 */
#include "engine/platform/local_leaderboards.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace eng {
namespace {

// Runs at every open, so it must leave existing tables alone. Without a rowid the rows are stored
// in primary key order, which keeps the entries of one board together.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS boards("
    " id TEXT NOT NULL PRIMARY KEY,"
    " lower_is_better INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS entries("
    " board TEXT NOT NULL,"
    " user TEXT NOT NULL,"
    " score INTEGER NOT NULL,"
    " image_url TEXT NOT NULL DEFAULT '',"
    " small_image_url TEXT NOT NULL DEFAULT '',"
    " PRIMARY KEY(board, user)) WITHOUT ROWID;";

// An empty view may hold a null pointer, which SQLite would bind as NULL: a NOT NULL column
// refuses that and "=" matches nothing. SQLITE_TRANSIENT makes SQLite copy the text, so the view
// need not outlive the call.
void Bind(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text64(s, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string Column(sqlite3_stmt* s, int column) {
    // The text is fetched before its byte count because fetching may convert the value to UTF-8
    // and change its length. A NULL column becomes an empty string.
    const unsigned char* p = sqlite3_column_text(s, column);
    return p ? std::string(reinterpret_cast<const char*>(p), std::size_t(sqlite3_column_bytes(s, column))) : std::string();
}

// Works on every return path. A statement left standing on a row would keep its read transaction
// open, and a reset alone would keep the old bindings.
struct Reset {
    sqlite3_stmt* s;
    ~Reset() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) return nullptr;
    return s;
}

}  // namespace

// The statements of one sort direction.
struct LocalLeaderboards::Order {
    sqlite3_stmt* page = nullptr;
    sqlite3_stmt* rank = nullptr;

    Order(sqlite3* db, bool lower) {
        // A sort direction and a comparison operator cannot be bound as parameters, so each
        // direction gets its own SQL text, built from these fixed words.
        const std::string dir = lower ? "ASC" : "DESC";
        const std::string better = lower ? "<" : ">";
        page = Prepare(db, ("SELECT user, score, image_url, small_image_url FROM entries WHERE board = ?1 "
                            "ORDER BY score " + dir + ", user LIMIT ?2 OFFSET ?3").c_str());
        // The rank is one more than the number of entries ahead, with ties broken by user as in
        // the page's ORDER BY, so rank - 1 is also the entry's offset there. With higher scores
        // better and ann 50, bob 50, cid 40, bob has only ann ahead: rank 2, offset 1. A viewer
        // without an entry yields no row.
        rank = Prepare(db, ("SELECT 1 + (SELECT COUNT(*) FROM entries e WHERE e.board = ?1 AND (e.score " + better +
                            " v.score OR (e.score = v.score AND e.user < v.user))) FROM entries v "
                            "WHERE v.board = ?1 AND v.user = ?2").c_str());
    }
    ~Order() {
        sqlite3_finalize(page);
        sqlite3_finalize(rank);
    }
    bool ok() const { return page && rank; }
};

// Tries the given path, then the same path once an existing file has been moved aside, then
// memory. If all of these fail the object still exists, and Write and Read report "no database".
LocalLeaderboards::LocalLeaderboards(const std::string& path) {
    std::string error;
    if (Open(path, error)) return;
    bool file = path != ":memory:" && std::filesystem::exists(path);
    if (file && !MoveDatabaseAside(path).empty()) {
        LogErrorf("Leaderboards \"{}\" cannot be used ({}): moved aside, starting afresh", path, error);
        if (Open(path, error)) return;
    }
    LogErrorf("Leaderboards \"{}\" cannot be opened ({}): they are kept in memory for this run", path, error);
    if (!Open(":memory:", error)) LogErrorf("Leaderboards cannot be kept at all: {}", error);
}

LocalLeaderboards::~LocalLeaderboards() {
    // The statements go before the connection: sqlite3_close_v2 keeps a connection alive until its
    // last statement is finalized.
    higher_.reset();
    lower_.reset();
    for (sqlite3_stmt* s : {order_, setOrder_, current_, upsert_}) sqlite3_finalize(s);
    sqlite3_close_v2(db_);
}

// May be called again after a failed attempt: it first releases whatever that attempt left behind.
// Finalizing or closing a null pointer does nothing.
bool LocalLeaderboards::Open(const std::string& path, std::string& error) {
    higher_.reset();
    lower_.reset();
    for (sqlite3_stmt** s : {&order_, &setOrder_, &current_, &upsert_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
    if (path != ":memory:") {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    }
    // A failed open usually still hands back a connection, which carries the error text and must
    // be closed; db_ stays null only when memory ran out.
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // Waits up to 2000 ms for another connection's lock before giving up with a busy error.
        sqlite3_busy_timeout(db_, 2000);
        // In WAL mode NORMAL loses no committed entry when the game stops, only on power loss.
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        // Opening alone does not read the file. This statement does, so a file that is not a
        // database is found out here at the latest.
        rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        order_ = Prepare(db_, "SELECT lower_is_better FROM boards WHERE id = ?1");
        setOrder_ = Prepare(db_, "INSERT INTO boards(id, lower_is_better) VALUES(?1, ?2) "
                                 "ON CONFLICT(id) DO UPDATE SET lower_is_better = excluded.lower_is_better");
        current_ = Prepare(db_, "SELECT score FROM entries WHERE board = ?1 AND user = ?2");
        upsert_ = Prepare(db_, "INSERT INTO entries(board, user, score, image_url, small_image_url) "
                               "VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(board, user) DO UPDATE SET "
                               "score = excluded.score, image_url = excluded.image_url, "
                               "small_image_url = excluded.small_image_url");
        higher_ = std::make_unique<Order>(db_, false);
        lower_ = std::make_unique<Order>(db_, true);
        // Existing tables that lack a needed column pass the schema step but fail to prepare, and
        // that counts as a failed open too.
        if (order_ && setOrder_ && current_ && upsert_ && higher_->ok() && lower_->ok()) return true;
    }
    error = db_ ? sqlite3_errmsg(db_) : "out of memory";
    return false;
}

// The result is false in every case, so a caller can log, fill `error` and return in one
// statement. `error` may be null.
bool LocalLeaderboards::Fail(std::string* error, std::string_view what) {
    std::string why = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "no database");
    LogErrorf("Leaderboards: {}", why);
    if (error) *error = why;
    return false;
}

// Stored entries are not touched: reads look the direction up each time, so the board is ranked
// the new way from the next read on.
void LocalLeaderboards::SetLowerIsBetter(std::string_view board, bool lowerIsBetter) {
    if (!setOrder_) return;
    Reset r{setOrder_};
    Bind(setOrder_, 1, board);
    sqlite3_bind_int(setOrder_, 2, lowerIsBetter ? 1 : 0);
    if (sqlite3_step(setOrder_) != SQLITE_DONE) Fail(nullptr, "the sort order cannot be stored");
}

bool LocalLeaderboards::LowerIsBetter(std::string_view board) {
    if (!order_) return false;
    Reset r{order_};
    Bind(order_, 1, board);
    // A board without a row ranks higher scores first.
    return sqlite3_step(order_) == SQLITE_ROW && sqlite3_column_int(order_, 0) != 0;
}

bool LocalLeaderboards::Write(std::string_view board, const PlatformUser& user, std::int64_t score,
                              std::string* error) {
    if (!upsert_) return Fail(error, "no database");
    const bool lower = LowerIsBetter(board);
    {
        Reset r{current_};
        Bind(current_, 1, board);
        Bind(current_, 2, user.oculusID);
        if (sqlite3_step(current_) == SQLITE_ROW) {
            std::int64_t stored = sqlite3_column_int64(current_, 0);
            // An equal score is refused as well, and the stored image addresses then stay as they
            // were. With 90 stored and higher better, 80 and 90 return false; with lower better,
            // 80 goes on to the upsert. `error` is left untouched here, which tells this false
            // from a failure.
            if (lower ? stored <= score : stored >= score) return false;
        }
    }
    Reset r{upsert_};
    Bind(upsert_, 1, board);
    Bind(upsert_, 2, user.oculusID);
    sqlite3_bind_int64(upsert_, 3, score);
    Bind(upsert_, 4, user.imageURL);
    Bind(upsert_, 5, user.smallImageURL);
    if (sqlite3_step(upsert_) != SQLITE_DONE) return Fail(error, "the entry cannot be written");
    return true;
}

int LocalLeaderboards::RankOf(std::string_view board, std::string_view viewer, bool lower) {
    sqlite3_stmt* s = (lower ? lower_ : higher_)->rank;
    Reset r{s};
    Bind(s, 1, board);
    Bind(s, 2, viewer);
    return sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
}

// Appends to `out`; Read has cleared it. Ranks are counted from the offset, not queried: at offset
// 4 the third row has i = 2 and gets rank 7.
bool LocalLeaderboards::ReadFrom(std::string_view board, bool lower, int offset, int limit,
                                 std::vector<LeaderboardEntry>& out) {
    sqlite3_stmt* s = (lower ? lower_ : higher_)->page;
    Reset r{s};
    Bind(s, 1, board);
    sqlite3_bind_int(s, 2, limit);
    sqlite3_bind_int(s, 3, offset);
    int rc;
    for (int i = 0; (rc = sqlite3_step(s)) == SQLITE_ROW; ++i) {
        LeaderboardEntry& e = out.emplace_back();
        e.user = {Column(s, 0), Column(s, 2), Column(s, 3)};
        e.score = sqlite3_column_int64(s, 1);
        e.rank = offset + i + 1;
    }
    // Tells the end of the rows from an error part way, after which `out` may already hold some
    // entries.
    return rc == SQLITE_DONE;
}

bool LocalLeaderboards::Read(std::string_view board, int limit, LeaderboardFilter filter, LeaderboardStart start,
                             std::string_view viewer, std::vector<LeaderboardEntry>& out, std::string* error) {
    // Cleared before any check, so the early returns leave no entries from a previous read.
    out.clear();
    if (!upsert_) return Fail(error, "no database");
    if (limit <= 0) return true;
    const bool lower = LowerIsBetter(board);
    int offset = 0;
    // An unfiltered read from the top needs no rank and skips that query.
    if (filter == LeaderboardFilter::Friends || start != LeaderboardStart::Top) {
        const int rank = RankOf(board, viewer, lower);
        if (filter == LeaderboardFilter::Friends) {
            if (rank == 0) return true;
            // The viewer's own entry is read as a page of one row at its place in the full order.
            offset = rank - 1;
            limit = 1;
        } else if (rank == 0 && start == LeaderboardStart::CenteredOnViewer) {
            return true;
        } else if (rank > 0) {
            // Half the page goes before the viewer: rank 10 with limit 5 gives offset 7, so ranks
            // 8 to 12. Near the top the offset stops at 0: rank 2 gives 1 - 2, raised to 0. With
            // the top as fallback, a viewer without an entry keeps offset 0.
            offset = std::max(0, rank - 1 - limit / 2);
        }
    }
    if (!ReadFrom(board, lower, offset, limit, out)) return Fail(error, "the entries cannot be read");
    return true;
}

}  // namespace eng
