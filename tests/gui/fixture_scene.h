// The GUI tests' fixture scene: lit boxes, a textured quad, a 3D text and a UI
// panel with a button and a Cyrillic label. Its numbers are the tests' expectations.
#pragma once

#include "engine/core/scene.h"
#include "engine/math/math.h"

namespace gui::fixture {

inline const engine::Vec3 kEye{0.0f, 1.0f, -6.0f};
inline constexpr float kFov = 60.0f;
inline const engine::Vec3 kRedBox{-2.4f, 0.5f, 0.0f};
inline const engine::Vec3 kGreenBox{0.0f, 0.5f, 0.0f};
inline const engine::Vec3 kQuad{2.4f, 0.8f, -0.5f};
inline const engine::Vec3 kText{0.0f, 2.6f, 0.0f};
inline const engine::Vec3 kLightmapped{-2.4f, 2.4f, 0.0f};
inline constexpr engine::Color kLightMap{0.5f, 0.25f, 1.0f, 1.0f};
inline constexpr engine::Color kLightmappedColor{0.8f, 1.0f, 0.5f, 1.0f};
inline constexpr engine::Color kBackground{0.05f, 0.05f, 0.15f, 1.0f};
inline constexpr engine::Color kPanel{0.1f, 0.3f, 0.8f, 1.0f};
inline constexpr engine::Color kButtonNormal{1.0f, 0.5f, 0.0f, 1.0f};
inline constexpr engine::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

// Paths of the UI elements.
inline constexpr const char* kPanelPath = "Canvas/Panel";
inline constexpr const char* kButtonPath = "Canvas/Panel/ok";
inline constexpr const char* kLockedPath = "Canvas/Panel/locked";
inline constexpr const char* kLabelPath = "Canvas/Panel/label";
inline constexpr const char* kLabelText = "Привет, метро";

void build(engine::Scene& scene);

}  // namespace gui::fixture
