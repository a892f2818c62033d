// The safe-file helpers: what a cut-short write left is cleared, and nothing else beside the target; what is
// no regular file is neither read, waited on nor replaced.
#include "engine/platform/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/backend/headless/harness.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A missing file reads as an empty string, so existence
// needs its own check.
std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SafeFile, ALeftoverOfACutShortWriteIsClearedAndNothingElse) {
    engine::Harness h;
    const fs::path folder = h.dataFolder();
    const fs::path outside = folder / "outside.txt";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // next step.
    std::ofstream(outside) << "outside";
    std::ofstream(folder / "a1.wav.Ab3dE9xZ.part") << "left by a killed game";
    fs::create_symlink(outside, folder / "a1.wav.Zz9yY8xX.part");
    // Each name misses the leftover pattern in one way: a middle part shorter than eight
    // characters, another ending, another target. The last is the target itself.
    for (const char* kept : {"a1.wav.short.part", "a1.wav.Ab3dE9xZ.tmp", "a2.wav.Ab3dE9xZ.part", "a1.wav"})
        std::ofstream(folder / kept) << "not a leftover";

    engine::writeFileReplacing(folder / "a1.wav", "new");

    EXPECT_EQ(contents(folder / "a1.wav"), "new");
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "a1.wav.Ab3dE9xZ.part")));
    // symlink_status looks at the link itself, where a plain exists would follow it.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "a1.wav.Zz9yY8xX.part")));
    EXPECT_EQ(contents(outside), "outside") << "a leftover link goes, never its target";
    for (const char* kept : {"a1.wav.short.part", "a1.wav.Ab3dE9xZ.tmp", "a2.wav.Ab3dE9xZ.part"})
        EXPECT_EQ(contents(folder / kept), "not a leftover") << kept;
}

TEST(SafeFile, AFailedWriteKeepsTheTargetAndLeavesNoTemporaryFile) {
    engine::Harness h;
    const fs::path target = h.dataFolder() / "settings.txt";
    std::ofstream(target) << "before";
    {
        // Leaving this scope destroys the file object without a commit, which must discard what
        // was written.
        engine::ReplacingFile file(target);
        file.write("half");
        // No commit: as when the write fails part way.
    }
    EXPECT_EQ(contents(target), "before");
    // Counts names that begin with the target's name, so a temporary file beside it would make 2.
    size_t entries = 0;
    for (const auto& e : fs::directory_iterator(h.dataFolder()))
        entries += e.path().filename().string().rfind("settings.txt", 0) == 0;
    EXPECT_EQ(entries, 1u);
}

// What stands under a name that is no regular file: a reader refuses it at once, however long nothing
// writes to it, a writer leaves it as it is, and both say what it is.
struct OddEntry {
    const char* kind;
    std::function<bool(const fs::path&)> make;
};

std::vector<OddEntry> oddEntries() {
    return {{"a named pipe (FIFO)", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }},
            // The null device's numbers; making one needs root.
            {"a device", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0; }},
            {"a folder", [](const fs::path& p) { return fs::create_directory(p); }}};
}

TEST(SafeFile, WhatIsNoFileIsNeitherWaitedOnNorReplaced) {
    engine::Harness h;
    for (const OddEntry& odd : oddEntries()) {
        SCOPED_TRACE(odd.kind);
        const fs::path at = h.dataFolder() / "odd";
        if (!odd.make(at)) {
            EXPECT_STREQ(odd.kind, "a device") << "only a device may be beyond this machine's rights";
            continue;
        }
        const std::string said = std::string("it is ") + odd.kind + ", not a file";
        EXPECT_EQ(engine::entryKind(at), odd.kind);
        try {
            engine::readRegularFile(at, 1024);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), said);
        }
        try {
            engine::writeFileReplacing(at, "new");
            ADD_FAILURE() << "replaced";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(said), std::string::npos) << e.what();
        }
        std::string problem;
        EXPECT_EQ(engine::openForAppend(at, problem), -1);
        EXPECT_EQ(problem, said);
        EXPECT_EQ(engine::entryKind(at), odd.kind) << "left as it was";
        fs::remove(at);
    }
}

TEST(SafeFile, AFileIsReadWithinItsBoundThroughALink) {
    engine::Harness h;
    const fs::path file = h.dataFolder() / "file.txt";
    std::ofstream(file) << "twelve bytes";
    fs::create_symlink(file, h.dataFolder() / "link.txt");
    EXPECT_EQ(engine::readRegularFile(h.dataFolder() / "link.txt", 12), "twelve bytes");
    EXPECT_THROW(engine::readRegularFile(file, 11), std::runtime_error);
    EXPECT_THROW(engine::readRegularFile(h.dataFolder() / "missing", 12), std::runtime_error);
    // A device that never ends is no file either.
    try {
        engine::readRegularFile("/dev/zero", 1 << 20);
        ADD_FAILURE() << "read /dev/zero";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "it is a device, not a file");
    }
}

}  // namespace
