// Shared pieces for building 3D scenes: materials, shapes with renderers, lights, cameras, generated textures.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace engine {
class Engine;
}

namespace content::kit {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

engine::MaterialPtr material(std::string name, Color color, engine::TexturePtr texture = nullptr,
                             std::string_view shader = engine::kShaderStandard);
// An object with a mesh renderer.
GameObject& shape(GameObject& parent, std::string name, engine::MeshPtr mesh, engine::MaterialPtr mat,
                  Vec3 localPos = Vec3(0.0f), Vec3 localEuler = Vec3(0.0f));
// A box; boxes of one size share one mesh.
GameObject& box(GameObject& parent, std::string name, Vec3 size, engine::MaterialPtr mat, Vec3 localPos = Vec3(0.0f),
                Vec3 localEuler = Vec3(0.0f));
engine::MeshPtr boxMesh(engine::Engine& engine, Vec3 size);
engine::Light& light(GameObject& parent, std::string name, engine::Light::Type type, Color color, float intensity,
                     float range, Vec3 localPos = Vec3(0.0f), Vec3 localEuler = Vec3(0.0f));
engine::Camera& camera(GameObject& parent, std::string name, Vec3 localPos, Vec3 localEuler, float depth = 0.0f,
                       float fov = 60.0f);

namespace textures {
// Square tiles with grout lines.
engine::TexturePtr tiles(std::string name, Color tile, Color grout, int tilesAcross = 8, int size = 128);
// Horizontal stripes, for liveries and signs.
engine::TexturePtr stripes(std::string name, Color a, Color b, int stripes = 4, int size = 64);
// A flat colour with light noise, for concrete and metal.
engine::TexturePtr noisy(std::string name, Color base, float amount, unsigned seed, int size = 64);
// Concrete: broad soft patches over a fine grain, and a few darker specks.
engine::TexturePtr concrete(std::string name, Color base, unsigned seed, int size = 128);
// Soft light veins over a pale ground.
engine::TexturePtr marble(std::string name, Color ground, Color vein, unsigned seed, int size = 128);
// Packed stones of varied shade.
engine::TexturePtr ballast(std::string name, Color stone, unsigned seed, int size = 128);
// Bricks in courses, each half a brick along from the one below, with mortar between.
engine::TexturePtr bricks(std::string name, Color brick, Color mortar, unsigned seed, int size = 128);
// Diagonal warning stripes of two colours.
engine::TexturePtr hazard(std::string name, Color a, Color b, int stripes = 4, int size = 64);
// A tight weave of two shades.
engine::TexturePtr weave(std::string name, Color a, Color b, int threads = 16, int size = 64);
}  // namespace textures

}  // namespace content::kit
