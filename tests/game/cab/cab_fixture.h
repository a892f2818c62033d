// Small scenes for the cab's components: a translation hub, panel controls and one train with its named parts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/animator.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/texts/text_translation_hub.h"
#include "support/text_hub.h"

namespace cabtest {

// A clip whose every sample is the same value, so the mix tells which clips sound.
inline engine::ClipPtr levelClip(const std::string& name, float level, float seconds = 1.0f) {
    const auto frames = static_cast<size_t>(seconds * 8000);
    return engine::AudioClip::create(name, 1, 8000, std::vector<float>(frames, level));
}

// The level the mixer produced in the last frame.
inline float mixedLevel(engine::Engine& e) {
    const auto& f = e.mixer().lastFrame();
    return f.empty() ? 0.0f : f[0];
}

inline game::TextTranslationHub& hub(engine::Scene& s, const testsupport::Texts& texts) {
    return testsupport::textHub(s, texts);
}

// A button object with a label at child 0 and an indicator text at child 1, as the panel expects.
inline engine::GameObject& panelButton(engine::GameObject& parent, const std::string& name) {
    auto& o = parent.createChild(name);
    o.addComponent<engine::RectTransform>(engine::Vec2(100, 60));
    o.addComponent<engine::Button>();
    o.createChild("label").addComponent<engine::Text>(name);
    o.createChild("indicator").addComponent<engine::Text>("*");
    return o;
}

inline engine::GameObject& lightChild(engine::GameObject& train, const std::string& name, bool on) {
    auto& o = train.createChild(name);
    o.addComponent<engine::Light>().setEnabled(on);
    return o;
}

// A renderer with this many materials, each of its own colour.
inline engine::MeshRenderer& tunnelPiece(engine::Scene& s, const std::string& name, size_t materials) {
    auto& r = s.createObject(name).addComponent<engine::MeshRenderer>();
    for (size_t i = 0; i < materials; ++i) {
        auto m = std::make_shared<engine::Material>("m" + std::to_string(i));
        m->color = {0.1f * static_cast<float>(i), 0.5f, 0.5f, 1.0f};
        r.materials.push_back(m);
    }
    return r;
}

}  // namespace cabtest
