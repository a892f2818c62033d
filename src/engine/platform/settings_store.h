// The persistent key-value settings store: one SQLite database in the data folder.
// A key holds an integer or a string; every write is durable at once.
#pragma once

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
    // Opens or creates the database; a file that cannot be opened or is corrupt is
    // moved aside under a new name and a fresh one is created.
    SettingsStore(std::filesystem::path file, Log& log);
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

private:
    bool open();
    void recoverFrom(const std::string& why);
    void openInMemory();
    void exec(const char* sql);
    // Reads are served from a copy of the key table: components read settings in
    // per-frame steps, and a query there costs more than the rest of the frame.
    struct Value {
        std::optional<int> integer;
        std::optional<std::string> text;
    };
    const std::map<std::string, Value, std::less<>>& cache() const;

    std::filesystem::path file_;
    mutable std::map<std::string, Value, std::less<>> cache_;
    mutable bool cacheLoaded_ = false;
    Log& log_;
    sqlite3* db_ = nullptr;
};

}  // namespace engine
