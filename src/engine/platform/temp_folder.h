// Folders of their own under the system's temporary folder, for runs that must not touch a player's data.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Makes a new, empty folder "<prefix>-XXXXXX" under the system's temporary folder and returns it;
// throws std::runtime_error naming where it tried when it cannot.
std::filesystem::path makeTempFolder(std::string_view prefix);

// A folder made by makeTempFolder and removed, with all it holds, when the object goes.
class TempFolder {
public:
    explicit TempFolder(std::string_view prefix) : path_(makeTempFolder(prefix)) {}
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
