// Grid placement of children.
#include "game/frontend/grid_layout.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace game {

void GridLayout::arrange() {
    std::vector<engine::GameObject*> cells;
    for (size_t i = 0; i < gameObject().childCount(); ++i)
        if (gameObject().child(i)->activeSelf()) cells.push_back(gameObject().child(i));
    if (cells.empty() || columns < 1) return;
    const int count = static_cast<int>(cells.size());
    const int rows = (count + columns - 1) / columns;
    const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        // A short last row is centred too.
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        const float x = (static_cast<float>(column) - (inRow - 1) * 0.5f) * stepX;
        const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * stepY;
        cells[static_cast<size_t>(i)]->setLocalPosition({x, y, 0.0f});
        if (auto* rt = cells[static_cast<size_t>(i)]->getComponent<engine::RectTransform>()) rt->sizeDelta = cellSize;
    }
}

}  // namespace game
