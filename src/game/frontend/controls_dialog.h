// The main menu's controls screen: every action of the control table, page by page and group by
// group, with its keys and gamepad buttons. A click on an action waits for the key or button to
// give it; a key that another action of the same place already has is shown and asked about, and
// only bound if the player takes it from there. Every change is kept at once; "Reset to
// defaults" puts every action back. Escape cancels the wait or the question and otherwise closes
// the screen: it is the way back, so it can be neither bound nor taken from there.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/controls/cab_actions.h"
#include "game/controls/control_bindings.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class TextTranslationHub;
class menu;

class controls_dialog : public engine::Component {
public:
    // One line of a page: the action and its keys and buttons, all on one button.
    struct Row {
        engine::Button* button = nullptr;
        engine::Text* action = nullptr;
        engine::Text* keys = nullptr;
        engine::Text* pad = nullptr;
    };

    engine::GameObject* panel = nullptr;  // hidden until the menu's controls button opens it
    engine::Button* openButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* resetButton = nullptr;
    engine::Button* previousPage = nullptr;
    engine::Button* nextPage = nullptr;
    engine::Text* pageTitle = nullptr;  // the group and the page's number
    engine::Text* status = nullptr;     // what to do now, or what was done
    std::vector<Row> rows;              // as many as a page shows
    // The question about a key that another action has, over the rows.
    engine::GameObject* question = nullptr;
    engine::Text* questionText = nullptr;
    engine::Button* replaceButton = nullptr;
    engine::Button* keepButton = nullptr;
    menu* mainMenu = nullptr;  // its other panels close when this one opens
    // Panels that open where this one does (the sound dialog): hidden when it opens.
    std::vector<engine::GameObject*> coveredPanels;
    // The menu's buttons that open something else: each closes this screen.
    std::vector<engine::Button*> closedBy;
    // Closes the screen, cancels a wait or a question.
    std::string backAction = cab_actions::kBack;

    void open();
    void close();
    void showPage(size_t page);
    size_t pageCount() const { return pages_.size(); }
    // Waits for the key of the action on this row of the page.
    void choose(size_t row);
    // The answer to the question: take the key from the other action, or leave everything.
    void answer(bool replace);
    void resetToDefaults();

    const ControlBindings& bindings() const { return bindings_; }
    // The action waiting for its key, or the one the question is about; nullptr when none.
    const ControlInfo* capturing() const { return capturing_; }
    bool asking() const { return !pendingKey_.empty(); }

protected:
    void start() override;
    void update() override;

private:
    void pressed(const std::string& key);
    void bindNow(const std::string& key);
    void keep();
    void showRows();
    void say(const std::string& line);
    std::string text(std::string_view idOrWords);
    std::string keysOf(const ControlInfo& row, bool pad);

    ControlBindings bindings_;
    std::vector<std::vector<const ControlInfo*>> pages_;
    size_t page_ = 0;
    const ControlInfo* capturing_ = nullptr;
    std::string pendingKey_;
    TextTranslationHub* hub_ = nullptr;
};

}  // namespace game
