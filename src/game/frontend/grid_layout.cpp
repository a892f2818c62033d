// Grid placement of children, one page at a time.
#include "game/frontend/grid_layout.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace game {

// Places the object's children in centred rows and, with a page size set, activates only those of
// the current page. The page buttons go through showPage(), which clamps the number and calls
// arrange(); arrange() also runs on every update, so added or removed children are picked up
// without a call. page_ and the last seen child count are the state it carries between runs.
void GridLayout::start() {
    if (previousPage) previousPage->addListener([this] { showPage(page_ - 1); });
    if (nextPage) nextPage->addListener([this] { showPage(page_ + 1); });
    arrange();
}

int GridLayout::pageCount() const {
    const int count = static_cast<int>(gameObject().childCount());
    // At least one page is reported even with no children, so the upper bound of the clamps,
    // pageCount() - 1, never falls below 0.
    if (rowsPerPage < 1 || columns < 1 || count == 0) return 1;
    const int perPage = rowsPerPage * columns;
    // Rounds up: 10 cells at 8 per page give (10 + 7) / 8 = 2.
    return (count + perPage - 1) / perPage;
}

void GridLayout::showPage(int page) {
    page_ = std::clamp(page, 0, pageCount() - 1);
    arrange();
}

void GridLayout::arrange() {
    if (columns < 1) return;
    const int pages = pageCount();
    // When the cells change, open the page of the chosen one (the cell that cannot be pressed).
    if (gameObject().childCount() != arrangedCells_) {
        // Done only when the count changes; otherwise each update would undo the player's page
        // turn.
        arrangedCells_ = gameObject().childCount();
        for (size_t i = 0; i < arrangedCells_; ++i)
            if (auto* s = gameObject().child(i)->getComponent<engine::Selectable>(); s && !s->interactable) {
                // With 2 rows of 4, cell 9 is on page 9 / 8 = 1.
                if (rowsPerPage > 0) page_ = static_cast<int>(i) / (rowsPerPage * columns);
                break;
            }
    }
    // Needed again here because removed children may have left page_ past the end.
    page_ = std::clamp(page_, 0, pages - 1);
    const int total = static_cast<int>(gameObject().childCount());
    const int perPage = rowsPerPage > 0 ? rowsPerPage * columns : total;
    const int first = page_ * perPage;
    std::vector<engine::GameObject*> cells;
    for (int i = 0; i < total; ++i) {
        engine::GameObject* child = gameObject().child(static_cast<size_t>(i));
        const bool shown = i >= first && i < first + perPage;
        if (child->activeSelf() != shown) child->setActive(shown);
        if (shown) cells.push_back(child);
    }
    if (previousPage) {
        previousPage->gameObject().setActive(pages > 1);
        previousPage->interactable = page_ > 0;
    }
    if (nextPage) {
        nextPage->gameObject().setActive(pages > 1);
        nextPage->interactable = page_ < pages - 1;
    }
    if (cells.empty()) return;
    const int count = static_cast<int>(cells.size());
    // Every page keeps the first page's rows in place, so the buttons do not jump as pages turn.
    const int rows = pages > 1 ? rowsPerPage : (count + columns - 1) / columns;
    // Differs from rows on a last page that is not full; it finds the short row, while rows sets
    // the height.
    const int filledRows = (count + columns - 1) / columns;
    const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        // A short last row is centred too.
        const int inRow = row == filledRows - 1 ? count - row * columns : columns;
        // With the default sizes stepX is 344: four cells lie at -516, -172, 172 and 516, two at
        // -172 and 172.
        const float x = (static_cast<float>(column) - (inRow - 1) * 0.5f) * stepX;
        const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * stepY;
        cells[static_cast<size_t>(i)]->setLocalPosition({x, y, 0.0f});
        if (auto* rt = cells[static_cast<size_t>(i)]->getComponent<engine::RectTransform>()) rt->sizeDelta = cellSize;
    }
}

}  // namespace game
