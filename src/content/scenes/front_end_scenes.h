// Builders of the front-end scenes.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void buildIntro(engine::Scene& scene);
void buildLic(engine::Scene& scene);
void buildGdpr(engine::Scene& scene);
void buildMenu(engine::Scene& scene);
void buildOut(engine::Scene& scene);

}  // namespace content
