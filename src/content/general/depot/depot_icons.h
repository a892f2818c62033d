// The depot's pictograms, drawn in code: arrows, close, menu, line choice, go, turn hint.
#pragma once

#include "engine/render/texture.h"

namespace content::general::icons {

engine::TexturePtr arrowLeft();
engine::TexturePtr arrowRight();
engine::TexturePtr back();
engine::TexturePtr close();
engine::TexturePtr menu();
engine::TexturePtr lineChoice();
engine::TexturePtr go();
engine::TexturePtr turnHint();
engine::TexturePtr train();
// A filled disc in a colour inside a light rim, for the line badges.
engine::TexturePtr disc(engine::Color color);

}  // namespace content::general::icons
