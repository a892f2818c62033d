// Arranges the children of its object in rows of cells, left to right, top to bottom, centred on
// the object: the language buttons of the language scene. With a page size it shows one page of
// rows at a time, starting with the page of the chosen cell, and its two page buttons (shown only
// when there is more than one page) turn them.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {
class Button;
}

namespace game {

class GridLayout : public engine::Component {
public:
    engine::Vec2 cellSize{320.0f, 140.0f};
    engine::Vec2 spacing{24.0f, 24.0f};
    int columns = 4;
    // Rows on one page; 0 shows every row.
    int rowsPerPage = 0;
    // optional: a grid that shows every row on one page (rowsPerPage 0) turns no pages.
    engine::Button* previousPage = nullptr;
    engine::Button* nextPage = nullptr;

    int page() const { return page_; }
    int pageCount() const;
    void showPage(int page);
    void arrange();

protected:
    void start() override;
    void update() override { arrange(); }

private:
    int page_ = 0;
    size_t arrangedCells_ = 0;
};

}  // namespace game
