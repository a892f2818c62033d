// The look of a train for the models and pictures: the look columns of its row in the train table.
#pragma once

#include <string_view>

#include "game/shared/train_table.h"

namespace content::trains {

using engine::Color;
using game::FrontShape;
using game::LampLayout;
using game::TrainLook;

// The look of a train, by identifier (the first row's for an unknown one).
inline const TrainLook& lookOf(std::string_view id) {
    const game::TrainInfo* t = game::trainInfo(id);
    return t ? t->look : game::kTrains[0].look;
}

}  // namespace content::trains
