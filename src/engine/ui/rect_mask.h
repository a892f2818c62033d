// Clips what its object's children draw to the object's rectangle: a scrolling line inside its bar.
#pragma once

#include "engine/core/component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
