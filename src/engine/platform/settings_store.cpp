// The settings store on SQLite, with recovery from a damaged database file.
#include "engine/platform/settings_store.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& bind(int i, std::string_view text) {
        if (stmt_) sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int i, int value) {
        if (stmt_) sqlite3_bind_int(stmt_, i, value);
        return *this;
    }
    bool step() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    bool run() {
        if (!stmt_) return false;
        const int rc = sqlite3_step(stmt_);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }
    sqlite3_stmt* get() { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
    if (!open()) recoverFrom(db_ ? sqlite3_errmsg(db_) : "cannot open");
}

SettingsStore::~SettingsStore() {
    sqlite3_close(db_);
}

bool SettingsStore::open() {
    sqlite3_close(db_);
    db_ = nullptr;
    cacheLoaded_ = false;
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db_, 2000);
    // Reading the schema is what notices a file that is not a database.
    Statement check(db_, "PRAGMA quick_check");
    if (!check.ok() || !check.step()) return false;
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") return false;
    // A file the system lets us read but not write cannot keep the settings either.
    if (sqlite3_db_readonly(db_, "main") == 1) return false;
    if (sqlite3_exec(db_,
                     "PRAGMA synchronous=FULL;"
                     "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, int_value INTEGER, str_value TEXT);"
                     "CREATE TABLE IF NOT EXISTS tables(tbl TEXT, name TEXT, value TEXT, PRIMARY KEY(tbl, name));",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    // Someone else's database with tables of these names but other columns is no settings store.
    Statement shape(db_, "SELECT key, int_value, str_value FROM settings LIMIT 0");
    Statement tableShape(db_, "SELECT tbl, name, value FROM tables LIMIT 0");
    return shape.ok() && tableShape.ok();
}

void SettingsStore::recoverFrom(const std::string& why) {
    sqlite3_close(db_);
    db_ = nullptr;
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // A name no earlier recovery used, so that no damaged file is ever overwritten.
    std::error_code ec;
    std::filesystem::path aside;
    for (int n = 0;; ++n) {
        std::string suffix = ".damaged-";
        suffix += std::to_string(stamp);
        if (n > 0) suffix.append("-").append(std::to_string(n));
        aside = file_;
        aside += suffix;
        if (!std::filesystem::exists(aside, ec) && !ec) break;
        if (ec || n > 1000) break;
    }
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        log_.write("The settings database " + file_.string() + " is unusable (" + why +
                   ") and cannot be moved aside: " + ec.message() + ". Settings are kept in memory only.");
        openInMemory();
        return;
    }
    // A journal left beside the damaged file belongs to it: the fresh database must not replay it.
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path from = file_, to = aside;
        from += companion;
        to += companion;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    }
    log_.write("The settings database " + file_.string() + " was unusable (" + why + "); it was moved to " +
               aside.string() + " and a new one was created.");
    if (!open()) {
        log_.write("Cannot create a new settings database at " + file_.string() +
                   ". Settings are kept in memory only.");
        openInMemory();
    }
}

void SettingsStore::openInMemory() {
    sqlite3_close(db_);
    db_ = nullptr;
    cacheLoaded_ = false;
    sqlite3_open(":memory:", &db_);
    exec(
        "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, int_value INTEGER, str_value TEXT);"
        "CREATE TABLE IF NOT EXISTS tables(tbl TEXT, name TEXT, value TEXT, PRIMARY KEY(tbl, name));");
}

void SettingsStore::exec(const char* sql) {
    sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

const std::map<std::string, SettingsStore::Value, std::less<>>& SettingsStore::cache() const {
    if (cacheLoaded_) return cache_;
    cache_.clear();
    Statement s(db_, "SELECT key, int_value, str_value FROM settings");
    while (s.step()) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
        if (!key) continue;
        Value v;
        if (sqlite3_column_type(s.get(), 1) != SQLITE_NULL) v.integer = sqlite3_column_int(s.get(), 1);
        if (sqlite3_column_type(s.get(), 2) != SQLITE_NULL) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 2));
            const int bytes = sqlite3_column_bytes(s.get(), 2);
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
    return it != cache().end() && it->second.integer ? *it->second.integer : defaultValue;
}

void SettingsStore::setInt(std::string_view key, int value) {
    Statement s(db_, "INSERT OR REPLACE INTO settings(key, int_value, str_value) VALUES(?1, ?2, NULL)");
    if (!s.bind(1, key).bind(2, value).run()) {
        log_.write("Cannot save the setting \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
        return;
    }
    if (cacheLoaded_) cache_[std::string(key)] = Value{value, std::nullopt};
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = cache().find(key);
    return it != cache().end() && it->second.text ? *it->second.text : std::string(defaultValue);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    Statement s(db_, "INSERT OR REPLACE INTO settings(key, int_value, str_value) VALUES(?1, NULL, ?2)");
    if (!s.bind(1, key).bind(2, value).run()) {
        log_.write("Cannot save the setting \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
        return;
    }
    if (cacheLoaded_) cache_[std::string(key)] = Value{std::nullopt, std::string(value)};
}

void SettingsStore::deleteKey(std::string_view key) {
    Statement s(db_, "DELETE FROM settings WHERE key = ?1");
    s.bind(1, key).run();
    cacheLoaded_ = false;
}

void SettingsStore::deleteAll() {
    exec("DELETE FROM settings");
    cacheLoaded_ = false;
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> out;
    Statement s(db_, "SELECT key FROM settings ORDER BY key");
    while (s.step()) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)));
    return out;
}

std::optional<std::string> SettingsStore::tableValue(std::string_view table, std::string_view name) const {
    Statement s(db_, "SELECT value FROM tables WHERE tbl = ?1 AND name = ?2");
    if (!s.bind(1, table).bind(2, name).step()) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    return text ? std::optional<std::string>(text) : std::nullopt;
}

void SettingsStore::setTableValue(std::string_view table, std::string_view name, std::string_view value) {
    Statement s(db_, "INSERT OR REPLACE INTO tables(tbl, name, value) VALUES(?1, ?2, ?3)");
    s.bind(1, table).bind(2, name).bind(3, value).run();
}

}  // namespace engine
