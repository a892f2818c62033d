// Links planted in the data folder under the names the game writes: a first launch through the
// real scenes, a recording, a translator's edit and the log leave every link's target as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "content/translations/translation_setup.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/temp_folder.h"
#include "frontend_test_support.h"
#include "game/informator/save_audio.h"
#include "game/texts/text_processing_component.h"

namespace fs = std::filesystem;
using namespace frontend_test;

namespace {

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder outside the data folder whose files are the targets of the planted links.
class PlantedLinks : public ::testing::Test {
protected:
    PlantedLinks() {
        fs::create_directories(outside());
        fs::create_directories(data());
    }

    fs::path outside() const { return root / "outside"; }
    fs::path data() const { return root / "data"; }

    // A link at the data folder's name to a file outside; existing targets hold a known text.
    void plant(const std::string& name, bool targetExists = true) {
        const fs::path target = outside() / (std::to_string(targets.size()) + ".victim");
        if (targetExists) std::ofstream(target, std::ios::binary) << "victim " << name;
        targets[target] = targetExists ? "victim " + name : "";
        fs::create_directories((data() / name).parent_path());
        fs::create_symlink(target, data() / name);
    }

    // Every existing target as it was, no missing target created, nothing else added outside.
    void expectOutsideUntouched() const {
        size_t files = 0;
        for (const auto& e : fs::directory_iterator(outside())) {
            ++files;
            auto it = targets.find(e.path());
            ASSERT_NE(it, targets.end()) << "written outside the data folder: " << e.path();
            EXPECT_FALSE(it->second.empty()) << "created through a link: " << e.path();
            EXPECT_EQ(contents(e.path()), it->second) << e.path();
        }
        size_t existing = 0;
        for (const auto& [path, text] : targets) existing += text.empty() ? 0 : 1;
        EXPECT_EQ(files, existing);
    }

    const engine::TempFolder folder{"deepline-links"};
    const fs::path root = folder.path();
    std::map<fs::path, std::string> targets;
};

TEST_F(PlantedLinks, NoWriterOfTheGameFollowsALinkOutOfTheDataFolder) {
    // The log, the settings database's journal, the translation files and their old temporary
    // names, a recording and its old temporary name; one of them dangling, to be created through.
    for (const char* name : {"deepline.log", "settings.sqlite-journal", "Translation/en.qordata.tmp",
                             "Translation/ru.qordata.tmp", "a1.wav", "a1.wav.part", "a2.wav.part"})
        plant(name);
    plant("Translation/ru.qordata", false);
    {
        engine::Harness h(data());
        ASSERT_TRUE(firstLaunchToMenu(h));
        EXPECT_EQ(h.text("Canvas/Menu/MainButtons/NewGame/Text"), "New game");

        const auto clip = engine::AudioClip::create("rec", 1, 8000, std::vector<float>(800, 0.5f));
        game::SaveAudio::Save(h.engine(), "a1", *clip);
        game::SaveAudio::Save(h.engine(), "a2", *clip);
        game::TextProcessingComponent::AddIdToFile(data() / "Translation" / "en.qordata", "new_id", "New text",
                                                   [](const std::string&) {});
        EXPECT_TRUE(h.engine().log().contains("symbolic link")) << "the refused log file is reported";
    }
    expectOutsideUntouched();
    // What the game wrote is in the data folder, in place of the links it replaced.
    EXPECT_FALSE(fs::is_symlink(data() / "a1.wav"));
    EXPECT_EQ(contents(data() / "a1.wav").substr(0, 4), "RIFF");
    EXPECT_FALSE(fs::is_symlink(data() / "Translation" / "ru.qordata"));
    EXPECT_NE(contents(data() / "Translation" / "en.qordata").find("@new_id:New text"), std::string::npos);
    // The settings were kept although a link stood in the journal's place.
    engine::Harness again(data());
    EXPECT_EQ(again.engine().settings().getString("currentLangCode"), "en");
    EXPECT_EQ(again.engine().settings().getInt("firstRun"), 1);
}

TEST_F(PlantedLinks, AFolderOfTheGamesThatIsALinkIsNotWrittenTo) {
    fs::create_symlink(outside(), data() / "Translation");
    engine::Harness h(data());
    content::registerScenes(h.engine());
    h.load("intro");
    ASSERT_TRUE(reach(h, "gdpr"));
    EXPECT_TRUE(fs::is_empty(outside()));
    EXPECT_TRUE(h.engine().log().contains((data() / "Translation").string() + " is a symbolic link"));
    // The built-in languages are still offered.
    ASSERT_TRUE(h.click("Canvas/Dialog/OK"));
    ASSERT_TRUE(reach(h, "lic"));
    EXPECT_FALSE(languageButton(h, "En").empty());
}

}  // namespace
