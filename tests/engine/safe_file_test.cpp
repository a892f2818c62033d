// The safe-write helper: what a cut-short write left is cleared, and nothing else beside the target.
#include "engine/platform/safe_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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

}  // namespace
