// The scene's one map picture.
#include "content/trains/saloon_maps.h"

#include "engine/core/game_object.h"
#include "game/cab/saloon_line_map.h"

namespace content::trains {

// Hands out the scene's one map material, making it on the first call. The object's name is the
// key: later calls find the object and return the material stored on its component, so all the
// cars share one picture.
engine::MaterialPtr saloonMapMaterial(engine::Scene& scene) {
    if (engine::GameObject* o = scene.find(kSaloonMapObject))
        if (auto* map = o->getComponent<game::saloon_line_map>(); map && map->material) return map->material;
    engine::GameObject& o = scene.createObject(kSaloonMapObject);
    auto& map = o.addComponent<game::saloon_line_map>();
    map.picture = std::make_shared<engine::Texture>("saloon_line_map", game::saloon_line_map::kWidth,
                                                    game::saloon_line_map::kHeight);
    // White until the component draws the map.
    map.picture->fill(engine::Color::white());
    map.picture->repeat = false;
    auto material = std::make_shared<engine::Material>("saloon_line_map");
    material->setMainTexture(map.picture);
    material->smoothness = 0.6f;
    // Kept on the component so that the next call finds it.
    map.material = material;
    return material;
}

}  // namespace content::trains
