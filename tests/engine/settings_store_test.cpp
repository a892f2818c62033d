// The settings store: durable writes, one kind of value per key, and recovery from a damaged file.
#include "engine/platform/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/backend/headless/harness.h"
#include "engine/core/log.h"

namespace {

using engine::Log;
using engine::SettingsStore;
namespace fs = std::filesystem;

// A harness only for its temporary folder; the stores are opened by hand to test reopening.
class SettingsStoreTest : public ::testing::Test {
protected:
    // Turns off the echo of log lines. They are still recorded, and the tests read them back.
    SettingsStoreTest() { log.setEcho(false); }
    fs::path file() const { return h.dataFolder() / "prefs.sqlite"; }
    // Collects the files a recovery moved aside, known by the prefix at position 0 of their names.
    // A directory lists its entries in no fixed order, so callers that compare several must sort.
    std::vector<fs::path> damagedFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(h.dataFolder()))
            if (e.path().filename().string().find("prefs.sqlite.damaged-") == 0) out.push_back(e.path());
        return out;
    }
    // Reads the raw bytes, so that a before and after comparison notices any change to a database
    // file. A file that can't be opened gives an empty string.
    static std::string contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    engine::Harness h;
    Log log;
};

TEST_F(SettingsStoreTest, ValuesSurviveAReopen) {
    {
        // The inner scope closes this store, so the values read below come from the file and not
        // from memory.
        SettingsStore store(file(), log);
        store.setInt("quality", 4);
        store.setString("lang", "ru");
        store.setInt("quality", 5);
    }
    SettingsStore again(file(), log);
    // The key was written twice, and the later value is the one that lasts.
    EXPECT_EQ(again.getInt("quality"), 5);
    EXPECT_EQ(again.getString("lang"), "ru");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsStoreTest, AKeyHoldsEitherAnIntegerOrAString) {
    SettingsStore store(file(), log);
    store.setInt("k", 7);
    EXPECT_TRUE(store.hasKey("k"));
    EXPECT_EQ(store.getInt("k"), 7);
    // Reading a key as the other kind acts as if it were missing: the default comes back and
    // nothing is converted.
    EXPECT_EQ(store.getString("k"), "");
    EXPECT_EQ(store.getString("k", "fallback"), "fallback");
    // Writing the other kind replaces the value together with its kind, so the integer 7 is gone
    // afterwards.
    store.setString("k", "seven");
    EXPECT_EQ(store.getString("k"), "seven");
    EXPECT_EQ(store.getInt("k"), 0);
    EXPECT_EQ(store.getInt("k", -1), -1);
    EXPECT_FALSE(store.hasKey("other"));
    EXPECT_EQ(store.getInt("other", 3), 3);
    // Keys and values are data, whatever they contain.
    const std::string odd = "x'); DELETE FROM settings; --";
    // Put into the SQL text as it stands, this key would end the statement early and empty the
    // table. The key "k" still being there below shows that it was stored as plain data.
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
    // The first store is still open here, so the deletion must already have reached the file and
    // can't be waiting for a close.
    SettingsStore again(file(), log);
    EXPECT_FALSE(again.hasKey("c"));
}

TEST_F(SettingsStoreTest, ACorruptFileIsMovedAsideAndAFreshStoreCreated) {
    const std::string garbage = "this is no database, just bytes the player's disk left behind";
    std::ofstream(file(), std::ios::binary) << garbage;
    SettingsStore store(file(), log);
    // A recovery writes a single log line, and this must be an ASSERT because the next line reads
    // its first entry.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("was unusable"), std::string::npos);
    const auto aside = damagedFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The message names the path the old file was moved to, so its owner can find it.
    EXPECT_NE(log.lines()[0].find(aside[0].string()), std::string::npos);
    EXPECT_EQ(contents(aside[0]), garbage) << "the old file is kept as it was";
    store.setInt("quality", 2);
    SettingsStore again(file(), log);
    EXPECT_EQ(again.getInt("quality"), 2);
}

TEST_F(SettingsStoreTest, RepeatedRecoveriesKeepEveryDamagedFile) {
    // Both within the same second: the second must not overwrite the first.
    for (const char* text : {"first damaged file", "second damaged file"}) {
        // Truncating replaces the healthy database that the round before left here, so each round
        // starts from a damaged file again.
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << text;
        SettingsStore store(file(), log);
        store.setInt("ok", 1);
    }
    const auto aside = damagedFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> kept{contents(aside[0]), contents(aside[1])};
    // The order of the listing is unspecified, so the contents are sorted before they are
    // compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damaged file", "second damaged file"}));
}

TEST_F(SettingsStoreTest, AnotherProgramsDatabaseIsMovedAsideToo) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    // A valid SQLite file whose table has the expected name but other columns. Opening it works,
    // so the store has to look at the table's layout to see that it can't use it.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE settings(name TEXT, blob BLOB)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    SettingsStore store(file(), log);
    EXPECT_EQ(damagedFiles().size(), 1u);
    store.setInt("quality", 1);
    EXPECT_EQ(store.getInt("quality"), 1);
    // A store that had fallen back to memory would also return 1 above. The absence of this
    // message shows that the value was saved.
    EXPECT_EQ(log.count("Cannot save"), 0u);
}

}  // namespace

namespace {

// A settings file with a few values, written by a store and closed.
void writeSettings(const fs::path& file, Log& log) {
    // The store is a local, so the file is closed when the function returns and other connections
    // can then lock or alter it.
    SettingsStore store(file, log);
    store.setInt("firstRun", 1);
    store.setString("currentLangCode", "ru");
    store.setInt("qual", 3);
}

// Expects the values that writeSettings stored, so the two must be changed together.
void expectSettingsKept(const SettingsStore& store) {
    EXPECT_EQ(store.getInt("firstRun"), 1);
    EXPECT_EQ(store.getString("currentLangCode"), "ru");
    EXPECT_EQ(store.getInt("qual"), 3);
}

// Another program's connection that holds the database locked for writing.
class ForeignLock {
public:
    explicit ForeignLock(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        // BEGIN EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first
        // access. It can fail, so a test must check locked() before it relies on the lock.
        locked_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~ForeignLock() {
        release();
        sqlite3_close(db_);
    }
    bool locked() const { return locked_; }
    // Clearing the flag makes a second call do nothing, so the destructor may follow an early
    // release. Nothing guards the flag between threads: a thread that calls this must be joined
    // before the lock is destroyed.
    void release() {
        if (locked_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        locked_ = false;
    }

private:
    sqlite3* db_ = nullptr;
    bool locked_ = false;
};

// A folder shown read-only: a read-only bind mount for root, whom file modes do not stop.
class ReadOnlyView {
public:
    ReadOnlyView(const fs::path& folder, const fs::path& view) : view_(view) {
        fs::create_directories(view);
        // Without root, file modes are enough. The files lose their write bits, and so does the
        // folder, since SQLite must not create a journal there either.
        if (::geteuid() != 0) {
            for (const auto& e : fs::directory_iterator(folder))
                fs::permissions(e.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
            // The directory made above has to go, because the link needs its name.
            fs::remove(view);
            fs::create_directory_symlink(folder, view);
            ok_ = true;
            return;
        }
        // Linux ignores the read-only flag on the first bind, so a second call remounts the view
        // with it. If that one fails, ok() is false but mounted_ stays true and the destructor
        // still unmounts.
        mounted_ = ::mount(folder.c_str(), view.c_str(), nullptr, MS_BIND, nullptr) == 0;
        ok_ = mounted_ && ::mount(nullptr, view.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyView() {
        if (mounted_) ::umount(view_.c_str());
    }
    bool ok() const { return ok_; }

private:
    fs::path view_;
    bool mounted_ = false;
    bool ok_ = false;
};

}  // namespace

TEST_F(SettingsStoreTest, ALockHeldByAnotherProgramIsWaitedFor) {
    writeSettings(file(), log);
    ForeignLock lock(file());
    ASSERT_TRUE(lock.locked());
    // Frees the lock after a second, while the constructor below is waiting for it. The store's
    // default timeout has to be longer than that.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        lock.release();
    });
    SettingsStore store(file(), log);
    // The join comes before the checks, so the thread has finished with the lock before either of
    // them can be destroyed.
    releaser.join();
    expectSettingsKept(store);
    EXPECT_TRUE(store.persistent());
    // A busy database is not a damaged one and must not be moved aside.
    EXPECT_TRUE(damagedFiles().empty());
    store.setInt("qual", 2);
    SettingsStore again(file(), log);
    EXPECT_EQ(again.getInt("qual"), 2);
}

TEST_F(SettingsStoreTest, ALockHeldPastTheTimeoutLeavesTheFileAndKeepsTheSessionInMemory) {
    writeSettings(file(), log);
    const std::string before = contents(file());
    {
        ForeignLock lock(file());
        ASSERT_TRUE(lock.locked());
        // Waits for 200 ms while the lock is held for the whole scope. The store is declared after
        // the lock and so closes first, with no chance to write once the lock is gone.
        SettingsStore store(file(), log, std::chrono::milliseconds(200));
        EXPECT_FALSE(store.persistent());
        EXPECT_NE(store.problem().find("locked"), std::string::npos) << store.problem();
        // The change lives in memory for the session. The file keeps its 3, which the reopened
        // store below reads.
        store.setInt("qual", 1);
        EXPECT_EQ(store.getInt("qual"), 1);
    }
    EXPECT_TRUE(damagedFiles().empty());
    EXPECT_EQ(contents(file()), before);
    SettingsStore again(file(), log);
    expectSettingsKept(again);
}

TEST_F(SettingsStoreTest, AReadOnlyDatabaseIsReadAndWritesLastForTheSession) {
    const fs::path folder = h.dataFolder() / "ro";
    fs::create_directories(folder);
    writeSettings(folder / "prefs.sqlite", log);
    const std::string before = contents(folder / "prefs.sqlite");
    {
        // Declared before the store so that the store closes first: a mount with open files can't
        // be unmounted.
        ReadOnlyView view(folder, h.dataFolder() / "view");
        if (!view.ok()) GTEST_SKIP() << "no read-only view of a folder can be made here";
        SettingsStore store(h.dataFolder() / "view" / "prefs.sqlite", log);
        expectSettingsKept(store);
        EXPECT_TRUE(store.readOnly());
        // The store counts as persistent although it can't write, because its values do come from
        // the file. A caller that needs to save must ask readOnly() as well.
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(log.contains("is read-only"));
        store.setInt("qual", 1);
        store.deleteKey("firstRun");
        EXPECT_EQ(store.getInt("qual"), 1) << "the change lasts for the session";
        EXPECT_FALSE(store.hasKey("firstRun"));
        // One message for each change that could not be saved, here the setInt and the deleteKey.
        EXPECT_EQ(log.count("Cannot save"), 2u);
    }
    // Gives the owner full access again where the modes were taken away, so the temporary folder
    // can be emptied.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(contents(folder / "prefs.sqlite"), before);
    // For root the unmounted view is an empty directory again; otherwise it is the link. is_empty
    // follows the link into the full folder, which is why the link needs its own test.
    EXPECT_TRUE(fs::is_empty(h.dataFolder() / "view") || fs::is_symlink(h.dataFolder() / "view"));
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos) << e.path();
}

TEST_F(SettingsStoreTest, ADamagedIndexIsRebuiltAndEverySettingKept) {
    writeSettings(file(), log);
    {
        // The key index swapped with another table's empty one: the table holds rows its index misses.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        // A text primary key makes SQLite add an automatic index, which stays empty because the
        // table has no rows.
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE spare(k TEXT PRIMARY KEY)", nullptr, nullptr, nullptr), SQLITE_OK);
        // Looks up the page where an index starts. Pages are numbered from 1, so 0 can stand for
        // not found, and the ASSERTs below rely on that.
        const auto rootOf = [db](const char* index) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?1", -1, &s, nullptr);
            sqlite3_bind_text(s, 1, index, -1, SQLITE_STATIC);
            const int page = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
            sqlite3_finalize(s);
            return page;
        };
        const int settingsRoot = rootOf("sqlite_autoindex_settings_1");
        const int spareRoot = rootOf("sqlite_autoindex_spare_1");
        ASSERT_GT(settingsRoot, 0);
        ASSERT_GT(spareRoot, 0);
        // The two root pages trade places: with roots 3 and 5, settings would get 5 and spare 3.
        // Each page still has one owner, so the file stays readable and just the link between
        // table and index is wrong. SQLite refuses to update its schema table unless
        // writable_schema is on.
        const std::string damage =
            "PRAGMA writable_schema=ON;"
            "UPDATE sqlite_schema SET rootpage=" +
            std::to_string(spareRoot) +
            " WHERE name='sqlite_autoindex_settings_1';"
            "UPDATE sqlite_schema SET rootpage=" +
            std::to_string(settingsRoot) + " WHERE name='sqlite_autoindex_spare_1';";
        ASSERT_EQ(sqlite3_exec(db, damage.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    {
        SettingsStore store(file(), log);
        EXPECT_TRUE(log.contains("the index was rebuilt and every setting kept")) << log.lines().front();
        expectSettingsKept(store);
        // Saving to an existing key has to find its row through the index. An index still missing
        // the row would let a second "qual" in.
        store.setInt("qual", 4);
        EXPECT_TRUE(damagedFiles().empty());
    }
    SettingsStore again(file(), log);
    EXPECT_EQ(again.getInt("qual"), 4);
    // Three keys were written at the start, and the later change to "qual" must not make a fourth
    // row.
    EXPECT_EQ(again.keys().size(), 3u) << "a key written while the index was damaged is not doubled";
}

TEST_F(SettingsStoreTest, ADamagedTableIsMovedAside) {
    writeSettings(file(), log);
    {
        // The settings table's page overwritten: SQLite reports the file as corrupt.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        // The root page tells where the table's rows begin in the file, so the damage hits the
        // table and not the header or the schema.
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name='settings'", -1, &s, nullptr);
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
        const int page = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(db);
        // Opening for both reading and writing keeps the rest of the file, where writing alone
        // would truncate it.
        std::fstream f(file(), std::ios::in | std::ios::out | std::ios::binary);
        // Page numbers start at 1, so page 2 begins at byte (2 - 1) * 4096 = 4096. This holds for
        // a database with 4096-byte pages.
        f.seekp((page - 1) * 4096);
        const std::string garbage(4096, '\x5A');
        f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    SettingsStore store(file(), log);
    // Unlike a bad index, a lost table can't be rebuilt from the rest, so the whole file goes
    // aside and a new one takes its place.
    EXPECT_EQ(damagedFiles().size(), 1u);
    EXPECT_TRUE(log.contains("was unusable"));
    EXPECT_TRUE(store.persistent());
    store.setInt("qual", 2);
    EXPECT_EQ(store.getInt("qual"), 2);
}

TEST_F(SettingsStoreTest, ALinkInPlaceOfTheDatabaseIsNotFollowed) {
    const fs::path elsewhere = h.dataFolder() / "elsewhere";
    fs::create_directories(elsewhere);
    writeSettings(elsewhere / "real.sqlite", log);
    const std::string before = contents(elsewhere / "real.sqlite");
    fs::create_symlink(elsewhere / "real.sqlite", file());
    {
        SettingsStore store(file(), log);
        // The store refuses the link and works from memory, though the database behind it is
        // sound.
        EXPECT_FALSE(store.persistent());
        EXPECT_NE(store.problem().find("symbolic link"), std::string::npos);
        store.setInt("qual", 1);
    }
    EXPECT_EQ(contents(elsewhere / "real.sqlite"), before);
    // The link itself stays as well: it is neither replaced by a new database nor moved aside as a
    // damaged one.
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_TRUE(damagedFiles().empty());
}

TEST_F(SettingsStoreTest, ADiskTooFullForTheDatabaseKeepsTheSettingsInMemory) {
    const fs::path disk = h.dataFolder() / "disk";
    fs::create_directories(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small disk cannot be mounted here (needs root)";
    {
        // Filled to the last block.
        std::ofstream fill(disk / "fill", std::ios::binary);
        const std::string block(4096, 'x');
        // Up to 64 blocks of 4096 bytes are 256 KiB, four times the size of the disk, so a failed
        // write ends the loop and not the count.
        for (int i = 0; i < 64 && fill.write(block.data(), block.size()); ++i) {
        }
    }
    // The second launch meets whatever the first one left on the full disk, and must not take it
    // for a damaged database.
    for (int launch = 0; launch < 2; ++launch) {
        SettingsStore store(disk / "prefs.sqlite", log);
        EXPECT_FALSE(store.persistent());
        EXPECT_NE(store.problem().find("kept in memory"), std::string::npos) << store.problem();
        store.setInt("firstRun", 1);
        store.setString("currentLangCode", "en");
        EXPECT_EQ(store.getInt("firstRun"), 1);
        EXPECT_EQ(store.getString("currentLangCode"), "en");
    }
    // Counted before the unmount, since the contents of a tmpfs vanish with it.
    size_t damaged = 0;
    for (const auto& e : fs::directory_iterator(disk))
        damaged += e.path().filename().string().find(".damaged-") != std::string::npos;
    ::umount(disk.c_str());
    EXPECT_EQ(damaged, 0u);
}
