// The settings store on SQLite, with recovery from a damaged database file.
#include "engine/platform/settings_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/safe_file.h"

namespace engine {

namespace {

// A prepared statement that finalizes itself.
class Statement {
public:
    // A failed prepare leaves stmt_ null instead of throwing. Every method below accepts that
    // state, so callers can chain bind() and run() and test once at the end.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& bind(int i, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since the view may not outlive the
        // statement. The length is passed because a string_view need not end in a zero byte.
        if (stmt_) sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int i, int value) {
        if (stmt_) sqlite3_bind_int(stmt_, i, value);
        return *this;
    }
    // True only while a row is ready to read. The end of the rows and an error both give false.
    bool step() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    bool run() {
        if (!stmt_) return false;
        // One step carries a write to its end, so SQLITE_DONE is the usual success.
        const int rc = sqlite3_step(stmt_);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }
    sqlite3_stmt* get() { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// A settings row fills either int_value or str_value and leaves the other NULL, which is how the
// type of a value is told. The primary keys are what INSERT OR REPLACE relies on to overwrite a
// row instead of adding a second one.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, int_value INTEGER, str_value TEXT);"
    "CREATE TABLE IF NOT EXISTS tables(tbl TEXT, name TEXT, value TEXT, PRIMARY KEY(tbl, name));";

// The files SQLite keeps beside a database while it writes.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

bool isDamage(int rc) {
    // The low byte is the primary result code; extended codes add detail above it.
    // SQLITE_CORRUPT_INDEX is 779, and 779 & 0xFF is 11, SQLITE_CORRUPT.
    return (rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB;
}

bool isLock(int rc) {
    return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED;
}

bool isLink(const std::filesystem::path& p) {
    struct stat info {};
    // lstat looks at the name's own entry, so a link is seen even when its target is missing. A
    // name that cannot be examined counts as no link.
    return ::lstat(p.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

// Tries the file at most twice. A damaged one is moved aside and open() runs again on the freed
// name; if that finds damage too, the verdict becomes Unavailable, so recovery cannot go round in
// circles.
SettingsStore::SettingsStore(std::filesystem::path file, Log& log, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), busyTimeout_(busyTimeout), log_(log) {
    Verdict verdict = open();
    if (verdict.kind == Verdict::Kind::Damaged) {
        // When the move fails, moveAside() has already switched to the in-memory store, so nothing
        // is left to do here.
        if (!moveAside(verdict.why)) return;
        verdict = open();
        if (verdict.kind == Verdict::Kind::Damaged) verdict.kind = Verdict::Kind::Unavailable;
    }
    if (verdict.kind == Verdict::Kind::Unavailable) keepInMemory(verdict.why);
}

SettingsStore::~SettingsStore() {
    sqlite3_close(db_);
}

// Checks the names on the disk first, then opens, checks the content, creates the tables and last
// compares their columns. The first step that fails decides the verdict; acting on it is left to
// the constructor.
SettingsStore::Verdict SettingsStore::open() {
    using Kind = Verdict::Kind;
    // The constructor may call this a second time, so whatever an earlier attempt left is dropped
    // first. Closing a null handle does nothing.
    sqlite3_close(db_);
    db_ = nullptr;
    cacheLoaded_ = false;
    readOnly_ = false;
    // The database is the game's own file: a link in its place is not followed out of the data folder.
    if (isLink(file_))
        return {Kind::Unavailable, file_.string() +
                                       " is a symbolic link, which the game does not follow; replace it with the "
                                       "file itself to keep the settings"};
    // Nor is anything but a regular file used, under its name or its journal's: SQLite would wait for
    // ever on a named pipe, and a device or a folder is no place for the settings.
    if (const std::string why = whyNotReplaceable(file_); !why.empty())
        return {Kind::Unavailable, why + "; the game leaves it as it is"};
    // Must come before SQLite opens the file, and before the loop below, for which a link counts
    // as replaceable and so raises no objection.
    removePlantedCompanionLinks();
    for (const char* companion : kCompanions) {
        std::filesystem::path p = file_;
        p += companion;
        // The reason starts with "it ", which substr(3) cuts off: "it is a named pipe (FIFO), not
        // a file" continues the sentence as "its own file ... is a named pipe (FIFO), not a file".
        if (const std::string why = whyNotReplaceable(p); !why.empty())
            return {Kind::Unavailable,
                    "its own file " + p.string() + " " + why.substr(3) + "; the game leaves it as it is"};
    }
    // SQLITE_OPEN_NOFOLLOW has SQLite refuse a link as well, which covers one that appears after
    // isLink() has looked.
    const int rc = sqlite3_open_v2(file_.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // SQLite normally hands back a handle even when opening fails, and it carries the message.
    // Without one, only the code can be put into words.
    if (rc != SQLITE_OK)
        return {Kind::Unavailable,
                std::string("it cannot be opened or created: ") + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc))};
    // Set before the first query, so that the integrity check already waits for another program's
    // lock.
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
    // The check precedes the schema, so tables are created only in a database that passed it or
    // whose indexes were rebuilt.
    if (Verdict checked = check(); checked.kind != Kind::Usable) return checked;

    // SQLite may open a write-protected file for reading although writing was asked for, so the
    // actual mode has to be queried.
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    if (!readOnly_) {
        const int created = sqlite3_exec(db_, "PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr) == SQLITE_OK
                                ? sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr)
                                : sqlite3_errcode(db_);
        // The message is copied into the verdict's string, so it stays valid after moveAside()
        // closes the connection it came from.
        if (isDamage(created)) return {Kind::Damaged, sqlite3_errmsg(db_)};
        if (isLock(created))
            return {Kind::Unavailable, "another program (a second copy of the game, a backup tool) holds it locked"};
        // A folder the system does not let us write to: what is there can still be read.
        if ((created & 0xFF) == SQLITE_READONLY || (created & 0xFF) == SQLITE_CANTOPEN)
            readOnly_ = true;
        else if (created != SQLITE_OK)
            return {Kind::Unavailable, std::string("it cannot be written: ") + sqlite3_errmsg(db_)};
    }
    // Someone else's database with tables of these names but other columns is no settings store.
    Statement shape(db_, "SELECT key, int_value, str_value FROM settings LIMIT 0");
    Statement tableShape(db_, "SELECT tbl, name, value FROM tables LIMIT 0");
    // Preparing alone fails on a missing table or column, so no row needs reading. Both statements
    // are finalized when open() returns, before moveAside() closes the connection; sqlite3_close
    // refuses while statements are open.
    if (!shape.ok() || !tableShape.ok()) {
        // In a read-only database the tables could not be created, so their absence does not show
        // that the file is another program's, and it stays where it is.
        if (readOnly_) return {Kind::Unavailable, "it is read-only and holds no settings"};
        return {Kind::Damaged, "it holds another program's tables"};
    }
    if (readOnly_)
        log_.write("The settings database " + file_.string() +
                   " is read-only: the settings are read, and changes last only until the game ends.");
    return {};
}

SettingsStore::Verdict SettingsStore::check() {
    using Kind = Verdict::Kind;
    std::vector<std::string> findings;
    int rc = SQLITE_OK;
    {
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &stmt, nullptr);
        // A failed prepare skips the loop and leaves its code in rc; otherwise rc ends as
        // SQLITE_DONE or as the error that stopped the reading.
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = sqlite3_step(stmt);
            if (rc != SQLITE_ROW) break;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            findings.emplace_back(text ? text : "");
        }
        sqlite3_finalize(stmt);
    }
    // The wait is shown with one decimal: 5000 ms becomes "5.000000", cut to "5.0".
    if (isLock(rc))
        return {Kind::Unavailable, "another program (a second copy of the game, a backup tool) held it locked for " +
                                       std::to_string(busyTimeout_.count() / 1000.0).substr(0, 3) + " s"};
    if (isDamage(rc)) return {Kind::Damaged, sqlite3_errmsg(db_)};
    if (rc != SQLITE_DONE) return {Kind::Unavailable, std::string("it cannot be read: ") + sqlite3_errmsg(db_)};
    if (findings.size() == 1 && findings[0] == "ok") return {};
    std::string first = findings.empty() ? std::string("no verdict") : findings[0];
    // Line breaks become spaces so that the finding fits on one log line.
    for (char& c : first)
        if (c == '\n') c = ' ';
    // Damage confined to an index is repaired from the table it indexes: no setting is lost.
    if (rebuildIndexes()) {
        log_.write("The settings database " + file_.string() + " had a damaged index (" + first +
                   "); the index was rebuilt and every setting kept.");
        return {};
    }
    return {Kind::Damaged, first};
}

// Removes duplicate keys, rebuilds the indexes and checks again. NOT INDEXED makes the grouping
// read the table itself, not the index under suspicion. If rows 3 and 9 hold the same key, row 9
// stays. Duplicates have to go first, since REINDEX fails on a unique index with repeated keys.
bool SettingsStore::rebuildIndexes() {
    if (sqlite3_db_readonly(db_, "main") == 1) return false;
    // A damaged unique index may have let a key in twice: the last write of it is kept.
    sqlite3_exec(
        db_,
        "DELETE FROM settings WHERE rowid NOT IN (SELECT max(rowid) FROM settings NOT INDEXED GROUP BY key);"
        "DELETE FROM tables WHERE rowid NOT IN (SELECT max(rowid) FROM tables NOT INDEXED GROUP BY tbl, name);",
        nullptr, nullptr, nullptr);
    if (sqlite3_exec(db_, "REINDEX", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    // The result of the deletions is not looked at; this second check decides whether the repair
    // worked.
    Statement again(db_, "PRAGMA integrity_check");
    if (!again.step()) return false;
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(again.get(), 0));
    return verdict && std::string_view(verdict) == "ok";
}

void SettingsStore::removePlantedCompanionLinks() {
    // SQLite refuses to write through a link in a journal's place, so every write would fail: the
    // link (never its target) goes.
    for (const char* companion : kCompanions) {
        std::filesystem::path p = file_;
        p += companion;
        if (!isLink(p)) continue;
        std::error_code ec;
        std::filesystem::remove(p, ec);
        log_.write("A symbolic link " + p.string() + " stood in the place of the settings database's own file" +
                   (ec ? "; it cannot be removed: " + ec.message() : "; the link was removed") + ".");
    }
}

bool SettingsStore::moveAside(const std::string& why) {
    // Closed before the renaming, so that no connection is still using the file or its companions
    // under the old names.
    sqlite3_close(db_);
    db_ = nullptr;
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // A name no earlier recovery used, so that no damaged file is ever overwritten.
    std::error_code ec;
    std::filesystem::path aside;
    // With stamp 1000 the names tried end in ".damaged-1000", ".damaged-1000-1" and so on up to
    // "-1000". Only a name already taken leads to the next; success or another error ends the
    // loop.
    for (int n = 0; n <= 1000; ++n) {
        std::string suffix = ".damaged-";
        suffix += std::to_string(stamp);
        if (n > 0) suffix.append("-").append(std::to_string(n));
        aside = file_;
        aside += suffix;
        if (renameNoReplace(file_, aside, ec) || ec != std::errc::file_exists) break;
    }
    if (ec) {
        keepInMemory("it is unusable (" + why + ") and cannot be moved aside: " + ec.message());
        return false;
    }
    // A journal left beside the damaged file belongs to it: the fresh database must not replay it.
    for (const char* companion : kCompanions) {
        std::filesystem::path from = file_, to = aside;
        from += companion;
        to += companion;
        std::error_code ignored;
        // Companions keep their suffix after the new name, as in ".damaged-1000-wal", so SQLite
        // still finds them beside the moved database. symlink_status also sees a link whose target
        // is gone.
        if (std::filesystem::exists(std::filesystem::symlink_status(from, ignored))) renameNoReplace(from, to, ignored);
    }
    log_.write("The settings database " + file_.string() + " was unusable (" + why + "); it was moved to " +
               aside.string() + " and a new one was created.");
    return true;
}

void SettingsStore::keepInMemory(const std::string& why) {
    persistent_ = false;
    // The in-memory database accepts writes, whatever the file allowed.
    readOnly_ = false;
    problem_ = "The settings database " + file_.string() + " is not used: " + why +
               ". The settings are kept in memory until the game ends.";
    log_.write(problem_);
    openInMemory();
}

void SettingsStore::openInMemory() {
    sqlite3_close(db_);
    db_ = nullptr;
    cacheLoaded_ = false;
    sqlite3_open(":memory:", &db_);
    // The same tables as in the file, so the other methods run their queries unchanged.
    sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
}

// Call this straight after the failed statement: sqlite3_errmsg describes the connection's latest
// call, and another one in between would change the reason given.
void SettingsStore::writeFailed(std::string_view what) {
    const std::string line = "Cannot save " + std::string(what) + " in " + file_.string() + ": " + sqlite3_errmsg(db_) +
                             "; the change lasts until the game ends.";
    // The player is told once; every further failure is kept in the log file.
    if (writeFailureShown_) {
        log_.detail(line);
    } else {
        log_.write(line);
        writeFailureShown_ = true;
    }
}

// Loaded by the first read or write that needs it, then kept in step by the setters and deletions.
// Opening another database clears cacheLoaded_, so the next use reads afresh.
const std::map<std::string, SettingsStore::Value, std::less<>>& SettingsStore::cache() const {
    if (cacheLoaded_) return cache_;
    cache_.clear();
    Statement s(db_, "SELECT key, int_value, str_value FROM settings");
    while (s.step()) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
        // SQLite allows NULL in a TEXT primary key; such a row has no name to be looked up by.
        if (!key) continue;
        Value v;
        // A NULL column leaves its optional empty, which is what lets getInt() and getString()
        // tell the types apart.
        if (sqlite3_column_type(s.get(), 1) != SQLITE_NULL) v.integer = sqlite3_column_int(s.get(), 1);
        if (sqlite3_column_type(s.get(), 2) != SQLITE_NULL) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 2));
            const int bytes = sqlite3_column_bytes(s.get(), 2);
            // Copied with its byte count, so a zero byte inside the text does not cut it short.
            // The copy is needed because SQLite's pointer is valid only until the next step.
            v.text = text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
        }
        cache_.emplace(key, std::move(v));
    }
    cacheLoaded_ = true;
    return cache_;
}

bool SettingsStore::hasKey(std::string_view key) const {
    return cache().find(key) != cache().end();
}

int SettingsStore::getInt(std::string_view key, int defaultValue) const {
    auto it = cache().find(key);
    // Nothing is converted: a key holding the string "7" gives the default.
    return it != cache().end() && it->second.integer ? *it->second.integer : defaultValue;
}

// Writes keep the copy current even when the file refuses them, so the session goes on with them.
void SettingsStore::setInt(std::string_view key, int value) {
    // The copy must be loaded before it is changed. A later first load would clear it and read the
    // file, losing a change the file had refused.
    cache();
    // The whole Value is replaced, so a string held under the key before is gone, as the NULL
    // below does in the row.
    cache_[std::string(key)] = Value{value, std::nullopt};
    Statement s(db_, "INSERT OR REPLACE INTO settings(key, int_value, str_value) VALUES(?1, ?2, NULL)");
    if (!s.bind(1, key).bind(2, value).run()) writeFailed("the setting \"" + std::string(key) + "\"");
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = cache().find(key);
    return it != cache().end() && it->second.text ? *it->second.text : std::string(defaultValue);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    cache();
    cache_[std::string(key)] = Value{std::nullopt, std::string(value)};
    Statement s(db_, "INSERT OR REPLACE INTO settings(key, int_value, str_value) VALUES(?1, NULL, ?2)");
    if (!s.bind(1, key).bind(2, value).run()) writeFailed("the setting \"" + std::string(key) + "\"");
}

void SettingsStore::deleteKey(std::string_view key) {
    cache();
    if (auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
    // Deleting a key that does not exist matches no row and still counts as success.
    Statement s(db_, "DELETE FROM settings WHERE key = ?1");
    if (!s.bind(1, key).run()) writeFailed("the deletion of \"" + std::string(key) + "\"");
}

void SettingsStore::deleteAll() {
    cache();
    cache_.clear();
    // Only the key store is emptied; the entries of the named tables stay.
    if (sqlite3_exec(db_, "DELETE FROM settings", nullptr, nullptr, nullptr) != SQLITE_OK)
        writeFailed("the deletion of every setting");
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> out;
    // The map is ordered, so the keys come out sorted.
    for (const auto& [key, value] : cache()) out.push_back(key);
    return out;
}

// Asks the database each time, as the copy holds only the settings table. A missing entry, a NULL
// value and a failed query all give nullopt.
std::optional<std::string> SettingsStore::tableValue(std::string_view table, std::string_view name) const {
    Statement s(db_, "SELECT value FROM tables WHERE tbl = ?1 AND name = ?2");
    if (!s.bind(1, table).bind(2, name).step()) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    return text ? std::optional<std::string>(text) : std::nullopt;
}

void SettingsStore::setTableValue(std::string_view table, std::string_view name, std::string_view value) {
    // The pair of table and name is the key, so the same name in two tables makes two separate
    // rows.
    Statement s(db_, "INSERT OR REPLACE INTO tables(tbl, name, value) VALUES(?1, ?2, ?3)");
    if (!s.bind(1, table).bind(2, name).bind(3, value).run())
        writeFailed("\"" + std::string(name) + "\" of the table \"" + std::string(table) + "\"");
}

}  // namespace engine
