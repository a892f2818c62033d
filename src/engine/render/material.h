// A material: colour, shader name and named texture slots ("_MainTex", "_LightMap", ...).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {

// Shader names the renderer knows; any other name draws as the lit default.
inline constexpr std::string_view kShaderStandard = "Standard";
inline constexpr std::string_view kShaderUnlit = "Unlit/Texture";
inline constexpr std::string_view kShaderLightmapped = "Legacy Shaders/Lightmapped/Diffuse";

class Material {
public:
    explicit Material(std::string name = "Material", std::string shader = std::string(kShaderStandard))
        : shader(std::move(shader)), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    Color color = Color::white();
    // Light the material gives off by itself (lamps, lit signs).
    Color emission = Color::black();
    std::string shader;
    float smoothness = 0.2f;
    // A cube map the surface reflects, when set.
    CubemapPtr reflection;

    TexturePtr texture(std::string_view slot) const;
    // A null texture clears the slot.
    void setTexture(std::string_view slot, TexturePtr texture);
    bool hasTexture(std::string_view slot) const { return texture(slot) != nullptr; }
    const std::map<std::string, TexturePtr, std::less<>>& textures() const { return textures_; }

    TexturePtr mainTexture() const { return texture("_MainTex"); }
    void setMainTexture(TexturePtr t) { setTexture("_MainTex", std::move(t)); }

private:
    std::string name_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
