// Resolving the persistent data folder from the command line and the environment.
#include "engine/platform/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Picks the folder by trying sources in a fixed order and returning at the first usable one. Each
// environment variable passed over can leave a reason in a shared list, and the branch that
// finally answers joins that list into the note, so the reasons read in the order they arose. All
// system reads go through the four functions in DataFolderSources, except the user id in the last
// fallback's name. Nothing here creates the folder.
constexpr const char* kName = "deepline";

// A variable's value when it is set to an absolute path; the XDG rules treat a relative one as invalid,
// and a relative home would put the data wherever the game is started from. Why it is not used goes to
// `why`.
std::optional<fs::path> absoluteVariable(const DataFolderSources& sources, const char* name,
                                         std::vector<std::string>& why) {
    const char* value = sources.environment(name);
    if (!value || !*value) {
        // An empty value counts as unset. Only HOME is reported, since an unset XDG_DATA_HOME is
        // ordinary and HOME then serves.
        if (std::string_view(name) == "HOME") why.push_back("HOME is not set");
        return std::nullopt;
    }
    const fs::path path(value);
    if (path.is_absolute()) return path;
    why.push_back(std::string(name) + " is not an absolute path, so it is not used");
    return std::nullopt;
}

// With a relative XDG_DATA_HOME and a good HOME, the note is just the first reason; with nothing
// in either list or ending it stays empty, which means the usual place.
std::string joined(const std::vector<std::string>& why, const std::string& then) {
    std::string out;
    for (const std::string& w : why) out += (out.empty() ? "" : "; ") + w;
    if (then.empty()) return out;
    return out.empty() ? then : out + "; " + then;
}

}  // namespace

DataFolderSources systemSources() {
    DataFolderSources s;
    s.environment = [](const char* name) -> const char* { return std::getenv(name); };
    s.userHome = []() -> std::optional<fs::path> {
        long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        // sysconf gives -1 when the system names no limit, hence the fixed size.
        std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
        passwd entry{};
        passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
            return std::nullopt;
        // pw_dir points into buffer, so the path must copy it before the lambda returns.
        return fs::path(found->pw_dir);
    };
    s.currentFolder = []() -> std::optional<fs::path> {
        std::error_code ec;
        fs::path here = fs::current_path(ec);
        if (ec) return std::nullopt;
        return here;
    };
    s.temporaryFolder = [] {
        std::error_code ec;
        const fs::path tmp = fs::temp_directory_path(ec);
        return ec || !tmp.is_absolute() ? fs::path("/tmp") : tmp;
    };
    return s;
}

DataFolderChoice chooseDataFolder(const std::optional<fs::path>& override, const DataFolderSources& sources) {
    // An explicit folder is taken as given, even a relative one; an empty one counts as none.
    if (override && !override->empty()) return {*override, {}};
    std::vector<std::string> why;
    if (const auto xdg = absoluteVariable(sources, "XDG_DATA_HOME", why)) return {*xdg / kName, joined(why, "")};
    if (const auto home = absoluteVariable(sources, "HOME", why))
        return {*home / ".local" / "share" / kName, joined(why, "")};
    // From here on the list holds at least the reason HOME failed.
    if (const auto user = sources.userHome(); user && user->is_absolute()) {
        const fs::path folder = *user / ".local" / "share" / kName;
        return {folder, joined(why, "the data folder is " + folder.string() + ", under your home folder")};
    }
    if (const auto here = sources.currentFolder(); here && here->is_absolute()) {
        const fs::path folder = *here / "deepline-data";
        return {folder, joined(why, "no home folder is known; the data folder is " + folder.string() +
                                        ", in the current folder")};
    }
    // The user id keeps users apart in a shared temporary folder: user 1000 gets
    // deepline-data-1000.
    const fs::path folder = sources.temporaryFolder() / ("deepline-data-" + std::to_string(::getuid()));
    return {folder, joined(why, "neither a home folder nor the current folder is known; the data folder is " +
                                    folder.string() + ", which the system may clear")};
}

fs::path resolveDataFolder(const std::optional<fs::path>& override) {
    return chooseDataFolder(override).folder;
}

}  // namespace engine
