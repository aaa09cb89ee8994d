#pragma once
// The headset platform's leaderboards, kept locally in one SQLite file of the data directory
// ("leaderboards.db"). Each board has a sort order (higher scores rank first unless the board
// says lower is better); one entry per user and board, and a write keeps the better value.
//
// Schema (a test or a demo may seed it):
//   boards(id TEXT PRIMARY KEY, lower_is_better INTEGER NOT NULL DEFAULT 0)
//   entries(board TEXT, user TEXT, score INTEGER, image_url TEXT DEFAULT '',
//           small_image_url TEXT DEFAULT '', PRIMARY KEY(board, user))
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

inline constexpr std::string_view kLeaderboardsFileName = "leaderboards.db";

struct PlatformUser {
    std::string oculusID;  // the platform user name
    std::string imageURL;
    std::string smallImageURL;
};

struct LeaderboardEntry {
    PlatformUser user;
    std::int64_t score = 0;
    int rank = 0;  // from 1
};

enum class LeaderboardFilter { None = 0, Friends = 1 };
// Where a read starts: the top, the viewer's entry at the middle, or that with the top as the
// fallback when the viewer has no entry.
enum class LeaderboardStart { Top = 0, CenteredOnViewer = 1, CenteredOnViewerOrTop = 2 };

class LocalLeaderboards {
public:
    // ":memory:" keeps the boards for the object's life. A file that is not a database is moved
    // aside and started afresh; when nothing opens, the boards live in memory (logged).
    explicit LocalLeaderboards(const std::string& path);
    ~LocalLeaderboards();
    LocalLeaderboards(const LocalLeaderboards&) = delete;
    LocalLeaderboards& operator=(const LocalLeaderboards&) = delete;

    void SetLowerIsBetter(std::string_view board, bool lowerIsBetter);
    // True when the stored value changed (a new entry or a better score); false on failure too,
    // with `error` set.
    bool Write(std::string_view board, const PlatformUser& user, std::int64_t score, std::string* error = nullptr);
    // Up to `limit` entries in rank order; the Friends filter keeps the viewer's own entry only
    // (the local platform knows no friends). False on a failed read, with `error` set.
    bool Read(std::string_view board, int limit, LeaderboardFilter filter, LeaderboardStart start,
              std::string_view viewer, std::vector<LeaderboardEntry>& out, std::string* error = nullptr);

private:
    struct Order;
    bool Open(const std::string& path, std::string& error);
    bool LowerIsBetter(std::string_view board);
    // The viewer's rank (from 1), 0 when the viewer has no entry.
    int RankOf(std::string_view board, std::string_view viewer, bool lower);
    bool ReadFrom(std::string_view board, bool lower, int offset, int limit, std::vector<LeaderboardEntry>& out);
    bool Fail(std::string* error, std::string_view what);

    sqlite3* db_ = nullptr;
    std::unique_ptr<Order> higher_, lower_;
    sqlite3_stmt* order_ = nullptr;
    sqlite3_stmt* setOrder_ = nullptr;
    sqlite3_stmt* current_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace eng
