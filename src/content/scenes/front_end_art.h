// The front end's generated art and sound, and its translated labels.
#pragma once

#include <string>

#include "content/kit/ui_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"

namespace content::front {

// The game's emblem: a ring around a tunnel mouth with a train's lit front, size pixels square.
engine::TexturePtr logoTexture(int size = 256);
// A deep blue-to-black backdrop with faint tunnel rings.
engine::TexturePtr backdropTexture();
// The short click of the menus.
engine::ClipPtr clickClip();

// A text that shows the translation of "@" + id when its scene starts (fallback until then).
engine::GameObject& label(engine::GameObject& parent, std::string name, ui::Vec2 pos, ui::Vec2 size,
                          const std::string& id, std::string fallback, int fontSize = 36,
                          ui::Color color = ui::palette::kText,
                          engine::Text::Align align = engine::Text::Align::MiddleCenter, bool bold = false);
// A button whose "Text" child shows the translation of "@" + id.
engine::GameObject& labelledButton(engine::GameObject& parent, std::string name, ui::Vec2 pos, ui::Vec2 size,
                                   const std::string& id, std::string fallback, ui::Color color = ui::palette::kButton,
                                   int fontSize = 36);

}  // namespace content::front
