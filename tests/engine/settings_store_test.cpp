// The settings store: durable writes, one kind of value per key, and recovery from a damaged file.
#include "engine/platform/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/backend/headless/harness.h"
#include "engine/core/log.h"

namespace {

using engine::Log;
using engine::SettingsStore;
namespace fs = std::filesystem;

// A harness only for its temporary folder; the stores are opened by hand to test reopening.
class SettingsStoreTest : public ::testing::Test {
protected:
    SettingsStoreTest() { log.setEcho(false); }
    fs::path file() const { return h.dataFolder() / "prefs.sqlite"; }
    std::vector<fs::path> damagedFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(h.dataFolder()))
            if (e.path().filename().string().find("prefs.sqlite.damaged-") == 0) out.push_back(e.path());
        return out;
    }
    static std::string contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    engine::Harness h;
    Log log;
};

TEST_F(SettingsStoreTest, ValuesSurviveAReopen) {
    {
        SettingsStore store(file(), log);
        store.setInt("quality", 4);
        store.setString("lang", "ru");
        store.setInt("quality", 5);
    }
    SettingsStore again(file(), log);
    EXPECT_EQ(again.getInt("quality"), 5);
    EXPECT_EQ(again.getString("lang"), "ru");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsStoreTest, AKeyHoldsEitherAnIntegerOrAString) {
    SettingsStore store(file(), log);
    store.setInt("k", 7);
    EXPECT_TRUE(store.hasKey("k"));
    EXPECT_EQ(store.getInt("k"), 7);
    EXPECT_EQ(store.getString("k"), "");
    EXPECT_EQ(store.getString("k", "fallback"), "fallback");
    store.setString("k", "seven");
    EXPECT_EQ(store.getString("k"), "seven");
    EXPECT_EQ(store.getInt("k"), 0);
    EXPECT_EQ(store.getInt("k", -1), -1);
    EXPECT_FALSE(store.hasKey("other"));
    EXPECT_EQ(store.getInt("other", 3), 3);
    // Keys and values are data, whatever they contain.
    const std::string odd = "x'); DELETE FROM settings; --";
    store.setString(odd, "\"quoted\" 'value' ü");
    EXPECT_EQ(store.getString(odd), "\"quoted\" 'value' ü");
    EXPECT_TRUE(store.hasKey("k"));
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAll) {
    SettingsStore store(file(), log);
    store.setInt("a", 1);
    store.setString("b", "2");
    store.setInt("c", 3);
    store.deleteKey("a");
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_TRUE(store.hasKey("b"));
    store.deleteAll();
    EXPECT_TRUE(store.keys().empty());
    SettingsStore again(file(), log);
    EXPECT_FALSE(again.hasKey("c"));
}

TEST_F(SettingsStoreTest, ACorruptFileIsMovedAsideAndAFreshStoreCreated) {
    const std::string garbage = "this is no database, just bytes the player's disk left behind";
    std::ofstream(file(), std::ios::binary) << garbage;
    SettingsStore store(file(), log);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("was unusable"), std::string::npos);
    const auto aside = damagedFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(log.lines()[0].find(aside[0].string()), std::string::npos);
    EXPECT_EQ(contents(aside[0]), garbage) << "the old file is kept as it was";
    store.setInt("quality", 2);
    SettingsStore again(file(), log);
    EXPECT_EQ(again.getInt("quality"), 2);
}

TEST_F(SettingsStoreTest, RepeatedRecoveriesKeepEveryDamagedFile) {
    // Both within the same second: the second must not overwrite the first.
    for (const char* text : {"first damaged file", "second damaged file"}) {
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << text;
        SettingsStore store(file(), log);
        store.setInt("ok", 1);
    }
    const auto aside = damagedFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> kept{contents(aside[0]), contents(aside[1])};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damaged file", "second damaged file"}));
}

TEST_F(SettingsStoreTest, AnotherProgramsDatabaseIsMovedAsideToo) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE settings(name TEXT, blob BLOB)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    SettingsStore store(file(), log);
    EXPECT_EQ(damagedFiles().size(), 1u);
    store.setInt("quality", 1);
    EXPECT_EQ(store.getInt("quality"), 1);
    EXPECT_EQ(log.count("Cannot save"), 0u);
}

}  // namespace
