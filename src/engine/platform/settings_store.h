// The persistent key-value settings store: one SQLite database in the data folder.
// A key holds an integer or a string; every write is durable at once.
// The settings are lost only with a file that SQLite itself finds damaged beyond a rebuilt index:
// a locked database is waited for, a read-only one is read, and where no database can be kept
// the settings live in memory for the session.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

class Log;

class SettingsStore {
public:
    // How long another program's lock on the database is waited for.
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{5000};

    // Opens or creates the database. Only a file that SQLite reports as corrupt (after a damaged
    // index has been rebuilt) or that holds another program's tables is moved aside under a new
    // name, and a fresh one is created; a file still locked after busyTimeout, a link in the
    // file's place, or a folder where no database can be created (a full disk) leave the file as
    // it is and keep the settings in memory.
    SettingsStore(std::filesystem::path file, Log& log, std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool hasKey(std::string_view key) const;
    // A missing key, or one that holds a string, reads as the default.
    int getInt(std::string_view key, int defaultValue = 0) const;
    void setInt(std::string_view key, int value);
    // A missing key, or one that holds an integer, reads as the default.
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();
    std::vector<std::string> keys() const;

    // Named tables of strings beside the key store, for lists the game keeps (links and the like).
    std::optional<std::string> tableValue(std::string_view table, std::string_view name) const;
    void setTableValue(std::string_view table, std::string_view name, std::string_view value);

    const std::filesystem::path& file() const { return file_; }
    // False while the settings live in memory only, for this session; problem() says why.
    bool persistent() const { return persistent_; }
    // True when the database is read but cannot be written: writes then fail with a log line
    // and last for the session.
    bool readOnly() const { return readOnly_; }
    const std::string& problem() const { return problem_; }

private:
    // What opening the file found.
    struct Verdict {
        enum class Kind { Usable, Damaged, Unavailable } kind = Kind::Usable;
        std::string why;
    };
    Verdict open();
    Verdict check();
    bool rebuildIndexes();
    bool moveAside(const std::string& why);
    void removePlantedCompanionLinks();
    void keepInMemory(const std::string& why);
    void openInMemory();
    void writeFailed(std::string_view what);
    // Reads are served from a copy of the key table: components read settings in
    // per-frame steps, and a query there costs more than the rest of the frame.
    struct Value {
        std::optional<int> integer;
        std::optional<std::string> text;
    };
    const std::map<std::string, Value, std::less<>>& cache() const;

    std::filesystem::path file_;
    std::chrono::milliseconds busyTimeout_;
    bool persistent_ = true;
    bool readOnly_ = false;
    std::string problem_;
    bool writeFailureShown_ = false;
    mutable std::map<std::string, Value, std::less<>> cache_;
    mutable bool cacheLoaded_ = false;
    Log& log_;
    sqlite3* db_ = nullptr;
};

}  // namespace engine
