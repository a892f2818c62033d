// The registry of the game's scenes.
#include "content/game_scenes.h"

#include "content/general/general_parts.h"
#include "content/scenes/front_end_scenes.h"
#include "engine/core/engine.h"

namespace content {

namespace {

struct SceneEntry {
    const char* name;
    void (*build)(engine::Scene&);
};

// Both registerScenes and sceneNames walk this table in order, so a new row reaches both. The
// header spells kFirstScene separately, so renaming "intro" here means changing it there too.
constexpr SceneEntry kScenes[] = {
    {"intro", buildIntro},
    {"lic", buildLic},
    {"gdpr", buildGdpr},
    {"menu", buildMenu},
    {"general", general::buildGeneral},
    {"Out", buildOut},
};

}  // namespace

// Hands over names and builder functions without calling a builder itself.
void registerScenes(engine::Engine& engine) {
    auto& scenes = engine.scenes();
    for (const SceneEntry& s : kScenes) scenes.registerScene(s.name, s.build);
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& s : kScenes) names.emplace_back(s.name);
    return names;
}

}  // namespace content
