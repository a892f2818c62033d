// The carousel's pictures of a train, drawn from its look: the front seen from the cab-view button,
// the saloon for the saloon-view button, and the rating stars.
#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace content::trains {

engine::TexturePtr cabPicture(std::string_view id);
engine::TexturePtr salonPicture(std::string_view id);
// Five stars, the first `stars` of them lit.
engine::TexturePtr ratingPicture(int stars);

}  // namespace content::trains
