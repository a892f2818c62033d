// Material texture slots.
#include "engine/render/material.h"

namespace engine {

// Textures are kept by slot name and null is never stored, so a null result from texture() means
// that the slot is unset.
TexturePtr Material::texture(std::string_view slot) const {
    auto it = textures_.find(slot);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::setTexture(std::string_view slot, TexturePtr texture) {
    if (!texture) {
        auto it = textures_.find(slot);
        if (it != textures_.end()) textures_.erase(it);
        return;
    }
    textures_[std::string(slot)] = std::move(texture);
}

}  // namespace engine
