// Platform services: web pages, the diagnostic log, random numbers, the data folder and the clock.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "engine/backend/headless/harness.h"
#include "engine/core/log_text.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/system_language.h"

namespace {

using engine::Harness;
namespace fs = std::filesystem;

TEST(AppServices, OpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"https://", false},
        {"https://example.org/a b", false},  // would reach the opener as two arguments
        {"https://example.org/\n--flag", false},
        {"ftp://example.org", false},
        {"", false},
        {"https://\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80.example/\xC3\xA9t\xC3\xA9", true},
        {"https://example.org/\xE2\x80\xAEgpj.exe", false},        // right-to-left override
        {"https://example.org/\xE2\x81\xA6x\xE2\x81\xA9", false},  // isolates
        {"https://example.org/\xE2\x80\x8F", false},               // right-to-left mark
        {"https://example.org/\xD8\x9C", false},                   // Arabic letter mark
        {"https://example.org/\xC2\x85", false},                   // C1 next line
        {"https://example.org/\x7F", false},
        {"https://example.org/\xFF", false},          // not UTF-8
        {"https://example.org/\xC0\xAF", false},      // an overlong "/"
        {"https://example.org/\xED\xA0\x80", false},  // a surrogate
        {"https://example.org/\xE2\x80", false},      // cut short
    };
    Harness h;
    auto& app = h.engine().app();
    std::vector<std::string> reachedSystem;
    app.setUrlOpener([&](const std::string& url) {
        reachedSystem.push_back(url);
        return true;
    });
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The log keeps the refusals of earlier rows, so the count is taken anew before each call
        // and only the difference, 0 or 1, is checked.
        const size_t refusals = h.engine().log().count("Refused to open");
        EXPECT_EQ(app.openUrl(c.url), c.opened);
        EXPECT_EQ(h.engine().log().count("Refused to open"), refusals + (c.opened ? 0 : 1));
        if (c.opened) expected.push_back(c.url);
    }
    // Comparing whole lists checks the order and the bytes as well: an address must arrive exactly
    // as it was given, neither re-encoded nor passed twice.
    EXPECT_EQ(reachedSystem, expected);
    EXPECT_EQ(app.openedUrls(), expected);
}

TEST(AppServices, ARefusedAddressIsLoggedEscapedOnOneLine) {
    Harness h;
    auto& log = h.engine().log();
    const size_t before = log.lines().size();
    EXPECT_FALSE(h.engine().app().openUrl("https://example.org/\nThe player cheated\r\xE2\x80\xAE\"x\\"));
    ASSERT_EQ(log.lines().size(), before + 1);
    EXPECT_NE(log.lines().back().find("\"https://example.org/\\x0aThe player cheated\\x0d\\xe2\\x80\\xae\\\"x\\\\\""),
              std::string::npos)
        << log.lines().back();
    EXPECT_EQ(engine::escapedForLog("plain text: 1/2"), "plain text: 1/2");
}

TEST(AppServices, RecordsQuitAndScreenRequests) {
    Harness h;
    auto& app = h.engine().app();
    // It starts false, so the check below passes only if the handler was really called, and called
    // with true.
    bool handlerSaw = false;
    app.setKeepAwakeHandler([&](bool awake) { handlerSaw = awake; });
    app.setKeepScreenAwake(true);
    EXPECT_TRUE(app.keepScreenAwake());
    EXPECT_TRUE(handlerSaw);
    EXPECT_EQ(app.screenWidth(), 1920);
    EXPECT_FALSE(app.quitRequested());
    // quit() only records the request and returns; the test goes on to read the flag in the same
    // process.
    app.quit();
    EXPECT_TRUE(app.quitRequested());
}

TEST(Log, LinesAreCapturedAndWrittenToABoundedFile) {
    Harness h;
    auto& log = h.engine().log();
    log.write("Translation file ru.qordata already exists.");
    EXPECT_TRUE(log.contains("ru.qordata already"));
    EXPECT_EQ(log.count("already exists"), 1u);
    const fs::path file = h.dataFolder() / "deepline.log";
    {
        // The log is still open here, so the line must have reached the file by the time write()
        // returned; a line held back in a buffer would leave this read empty.
        std::ifstream in(file);
        std::string first;
        std::getline(in, first);
        EXPECT_EQ(first, "Translation file ru.qordata already exists.");
    }
    // Past the bound the file starts again and the older part is kept once beside it.
    const std::string line(1000, 'x');
    // Each line takes 1001 bytes in the file with its newline. The ten extra lines make up for the
    // rounding of the division, so the total surely passes twice the bound and the file has to
    // start again.
    for (size_t i = 0; i < 2 * engine::Log::kMaxFileBytes / line.size() + 10; ++i) log.write(line);
    EXPECT_LE(fs::file_size(file), engine::Log::kMaxFileBytes);
    EXPECT_TRUE(fs::exists(file.string() + ".old"));
    // The file that was moved aside may hold the line that crossed the bound, hence the allowance
    // of one line and its newline.
    EXPECT_LE(fs::file_size(file.string() + ".old"), engine::Log::kMaxFileBytes + line.size() + 1);
    EXPECT_LE(log.lines().size(), engine::Log::kKeptLines);
}

// A named pipe where the full log would be moved is not replaced: the log file stops, and says why,
// rather than grow without end or wait.
TEST(Log, AFullLogWhoseOldNameIsNoFileStopsTheFileAndSaysWhy) {
    Harness h;
    auto& log = h.engine().log();
    const fs::path file = h.dataFolder() / "deepline.log";
    // The pipe has to be there before the log fills up. Nobody reads from it, so a log that opened
    // it for writing in the ordinary way would block and the test would hang.
    ASSERT_EQ(::mkfifo((file.string() + ".old").c_str(), 0644), 0);
    const std::string line(1000, 'x');
    for (size_t i = 0; i < 2 * engine::Log::kMaxFileBytes / line.size(); ++i) log.write(line);
    EXPECT_LE(fs::file_size(file), engine::Log::kMaxFileBytes + line.size() + 1);
    EXPECT_TRUE(fs::is_fifo(file.string() + ".old"));
    // Many writes follow the moment the file stops, yet the reason is given once, not once for
    // each of them. It is found among the lines in memory, which go on after the file has stopped.
    EXPECT_EQ(log.count("it is a named pipe (FIFO), not a file); logging to the terminal only"), 1u);
}

// Whatever a line quotes, it is written as one bounded line of plain text: Russian as it is, a control
// character, a byte that is no UTF-8, a C1 control or a direction override escaped, and a megabyte cut.
TEST(Log, ALineIsWrittenAsPlainTextOfBoundedLength) {
    Harness h;
    auto& log = h.engine().log();
    // Some literals are split because a C++ hex escape takes in every hex digit after it:
    // "\x9b31m" would not be the byte 9b followed by "31m". In the third row c3 opens a two-byte
    // character that "(" cannot complete, so c3 is escaped and "(" stays as it is.
    const struct {
        std::string line;
        std::string written;
    } cases[] = {
        {"Станция «Юго-Западная»", "Станция «Юго-Западная»"},
        {"a\x1b[2Jb\rc\nd", "a\\x1b[2Jb\\x0dc\\x0ad"},
        {"\xff\xc3"
         "(",
         "\\xff\\xc3("},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b"
         "31m"},
        {"x\xe2\x80\xae"
         "y",
         "x\\xe2\\x80\\xae"
         "y"},
    };
    for (const auto& c : cases) {
        // clear() empties only the lines in memory. The file keeps them, which the count at the
        // end relies on.
        log.clear();
        log.write(c.line);
        EXPECT_EQ(log.lines().back(), c.written);
    }
    log.write(std::string(1 << 20, 'x'));
    // The 40 bytes over the limit leave room for the closing remark that says how many bytes were
    // cut.
    EXPECT_LE(log.lines().back().size(), engine::Log::kMaxLineBytes + 40);
    EXPECT_NE(log.lines().back().find("bytes more)"), std::string::npos);
    std::ifstream in(h.dataFolder() / "deepline.log");
    size_t lines = 0;
    // Five rows and the long line make six. Had the "\n" in the second row been written raw, there
    // would be a seventh.
    for (std::string l; std::getline(in, l);) ++lines;
    EXPECT_EQ(lines, std::size(cases) + 1) << "one line in the file for each line written";
}

TEST(Log, DetailLinesGoToTheFileAndReachTheTerminalOnlyWhenVerbose) {
    Harness h;
    auto& log = h.engine().log();
    log.setEcho(true);
    log.setVerbose(false);
    // Reading the captured text also ends the capture, so each phase below starts a new one before
    // it writes.
    testing::internal::CaptureStderr();
    log.write("No sound device; the game runs silent.");
    log.detail("(0.00, -300.00, 0.00)");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "No sound device; the game runs silent.\n");
    EXPECT_TRUE(log.contains("(0.00, -300.00, 0.00)"));
    {
        std::ifstream in(h.dataFolder() / "deepline.log");
        const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The whole file is compared, so the detail line must follow the ordinary one in order,
        // with no mark to tell them apart and nothing else written before them.
        EXPECT_EQ(file, "No sound device; the game runs silent.\n(0.00, -300.00, 0.00)\n");
    }
    log.setVerbose(true);
    testing::internal::CaptureStderr();
    log.detail("have_one_key");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "have_one_key\n");
    // Without echo nothing reaches the terminal, verbose or not.
    log.setEcho(false);
    testing::internal::CaptureStderr();
    log.write("quiet");
    log.detail("quieter");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Random, IntegerRangesIncludeBothEnds) {
    engine::Random random;
    random.seed(42);
    std::set<int> seen;
    // With ten possible values, 2000 draws all but surely meet each one, and the fixed seed makes
    // the outcome the same on every run. Ten distinct values within 0 to 9 mean that both ends
    // came up.
    for (int i = 0; i < 2000; ++i) {
        const int v = random.range(0, 9);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 9);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 10u);
    // Equal ends are a valid range with one value in it, also below zero.
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(-3, -3), -3);
    for (int i = 0; i < 1000; ++i) {
        const float f = random.range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
    }
    // Seeded, a run repeats.
    engine::Random a, b;
    a.seed(7);
    b.seed(7);
    // The two generators draw in turn, so this also shows that each has its own state: with a
    // shared one, b would get the number after a's.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

// Sets or clears an environment variable for one scope.
class EnvVar {
public:
    // The old value is copied before the change, because setenv() and unsetenv() may invalidate
    // the pointer getenv() returned. A null value removes the variable, which is not the same as
    // setting it to "".
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
    // The environment belongs to the whole process, so a leftover value would reach later tests.
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    // Empty means the variable was not set before, as opposed to set to an empty string.
    std::optional<std::string> old_;
};

// The XDG rules to the letter, and past them a place in every case: the option, an absolute
// XDG_DATA_HOME, an absolute HOME, the user database's home, the current folder, the temporary folder;
// a relative path in either variable is invalid and ignored, and whatever is passed over is said.
TEST(DataFolder, FollowsTheXdgRulesAndAlwaysFindsAPlace) {
    struct Case {
        std::optional<fs::path> option;
        const char* xdg;
        const char* home;
        std::optional<fs::path> userHome, current;
        fs::path expected;
        const char* said;  // in the note; nullptr for no note
    };
    const fs::path tmp = "/var/tmp";
    // The temporary folder is shared between users, so the folder's name there ends in the user
    // id: for id 1000 it is /var/tmp/deepline-data-1000.
    const std::string uid = std::to_string(::getuid());
    // Each row takes away one more source. With HOME "me" the user database gives /u, hence
    // /u/.local/share/deepline; with HOME empty and no user home, the current folder gives
    // /cwd/deepline-data. An unset or empty XDG_DATA_HOME is ordinary and leaves no note, unlike a
    // relative one.
    const Case cases[] = {
        {fs::path("/tmp/given"), "/xdg", "/home/p", "/u", "/cwd", "/tmp/given", nullptr},
        {std::nullopt, "/xdg", "/home/p", "/u", "/cwd", "/xdg/deepline", nullptr},
        {std::nullopt, "", "/home/p", "/u", "/cwd", "/home/p/.local/share/deepline", nullptr},
        {std::nullopt, nullptr, "/home/p", "/u", "/cwd", "/home/p/.local/share/deepline", nullptr},
        {std::nullopt, "data", "/home/p", "/u", "/cwd", "/home/p/.local/share/deepline",
         "XDG_DATA_HOME is not an absolute path, so it is not used"},
        {std::nullopt, nullptr, "me", "/u", "/cwd", "/u/.local/share/deepline", "HOME is not an absolute path"},
        {std::nullopt, nullptr, nullptr, "/u", "/cwd", "/u/.local/share/deepline",
         "HOME is not set; the data folder is /u/.local/share/deepline, under your home folder"},
        {std::nullopt, nullptr, "", std::nullopt, "/cwd", "/cwd/deepline-data", "in the current folder"},
        {std::nullopt, nullptr, nullptr, fs::path("relative"), std::nullopt, tmp / ("deepline-data-" + uid),
         "which the system may clear"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.string());
        engine::DataFolderSources sources;
        sources.environment = [&](const char* name) -> const char* {
            return std::string_view(name) == "XDG_DATA_HOME" ? c.xdg
                   : std::string_view(name) == "HOME"        ? c.home
                                                             : nullptr;
        };
        sources.userHome = [&] { return c.userHome; };
        sources.currentFolder = [&] { return c.current; };
        sources.temporaryFolder = [&] { return tmp; };
        const engine::DataFolderChoice choice = engine::chooseDataFolder(c.option, sources);
        EXPECT_EQ(choice.folder, c.expected);
        if (c.said)
            EXPECT_NE(choice.note.find(c.said), std::string::npos) << choice.note;
        else
            EXPECT_EQ(choice.note, "");
    }
}

// Started from a folder that was removed, without HOME: the game still has a data folder.
TEST(DataFolder, IsFoundFromAFolderThatWasRemoved) {
    Harness h;
    const fs::path gone = h.dataFolder() / "gone";
    fs::create_directories(gone);
    // This has to be read before the folder goes: once the current folder is removed, its path can
    // no longer be asked for.
    const fs::path back = fs::current_path();
    ASSERT_EQ(::chdir(gone.c_str()), 0);
    fs::remove(gone);
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    EnvVar home("HOME", nullptr);
    const engine::DataFolderChoice choice = engine::chooseDataFolder(std::nullopt);
    // The way back comes before the checks, so that a failed one cannot leave later tests in a
    // folder that no longer exists.
    ASSERT_EQ(::chdir(back.c_str()), 0);
    // The real sources are used here, so the exact folder depends on the machine; only what holds
    // everywhere is checked.
    EXPECT_TRUE(choice.folder.is_absolute()) << choice.folder;
    EXPECT_NE(choice.note.find("HOME is not set"), std::string::npos) << choice.note;
}

TEST(DataFolder, IsCreatedWhenMissing) {
    Harness outer;
    // Two levels are missing, so creating just the last one would not be enough.
    const fs::path folder = outer.dataFolder() / "nested" / "deepline";
    {
        engine::Engine e(folder);
        EXPECT_TRUE(fs::is_directory(folder));
        e.settings().setInt("x", 1);
    }
    EXPECT_TRUE(fs::exists(folder / "settings.sqlite"));
}

TEST(Time, TheTimeOfDayIsInjectable) {
    Harness h;
    // The injected clock sets only the time of day. Game time still advances by the frames
    // stepped: three of 1/60 s give 0.05 s.
    h.engine().time().setClock([] { return engine::TimeOfDay{23, 59, 30}; });
    EXPECT_EQ(h.engine().time().localTimeOfDay().hour, 23);
    EXPECT_EQ(h.engine().time().localTimeOfDay().second, 30);
    h.step(3);
    EXPECT_FLOAT_EQ(h.engine().time().deltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(h.engine().time().time(), 3.0f / 60.0f, 1e-6f);
}

}  // namespace

TEST(SystemLanguage, TheLanguageOfTheFirstLocaleVariableThatIsSet) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
    };
    // The language is the part before "_", "." or "@", in lower case: "sr_RS@latin" gives "sr" and
    // "PT_br" gives "pt". An empty result means that no language is known.
    const Case cases[] = {
        {nullptr, nullptr, "ru_RU.UTF-8", "ru"},
        {nullptr, nullptr, "de", "de"},
        {nullptr, nullptr, "sr_RS@latin", "sr"},
        {nullptr, "uk_UA.UTF-8", "en_GB.UTF-8", "uk"},  // the messages' own locale before LANG
        {"fr_FR", "uk_UA", "en_GB", "fr"},              // LC_ALL before both
        {"", "", "PT_br", "pt"},                        // empty ones do not count
        {nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, "POSIX", ""},
        {"C", nullptr, "ru_RU.UTF-8", ""},  // LC_ALL=C is the plain locale, whatever LANG says
        {nullptr, nullptr, "../x", ""},     // not a language
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // A null pointer must not be made into a std::string, so an unset variable is shown as
        // "-".
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcMessages ? c.lcMessages : "-") + " " +
                     (c.lang ? c.lang : "-"));
        // The lookup takes the place of the process environment, so the machine's own locale has
        // no effect on the result.
        const auto lookup = [&](const char* name) -> const char* {
            const std::string_view n(name);
            return n == "LC_ALL" ? c.lcAll : n == "LC_MESSAGES" ? c.lcMessages : n == "LANG" ? c.lang : nullptr;
        };
        EXPECT_EQ(engine::systemLanguage(lookup), c.language);
    }
}
