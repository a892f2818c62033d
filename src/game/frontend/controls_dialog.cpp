// The controls screen's pages, the wait for a key, the question about a key in use, and the
// settings store.
#include "game/frontend/controls_dialog.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/key_names.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/controls/key_caption.h"
#include "game/frontend/menu.h"

namespace game {

namespace {

// Shown where an action has no key or no button.
constexpr const char* kNone = "\u2014";

}  // namespace

// Button listeners and the per-frame update work on one capture at a time. choose() sets
// capturing_, update() hands the next key to pressed(), and that cancels, refuses, binds, or parks
// the key in pendingKey_ until answer() settles it. A non-empty pendingKey_ is what asking()
// reports, so the key is set and cleared together with the question's visibility. Each change of
// bindings_ goes through keep() and is then drawn by showRows().
void controls_dialog::start() {
    requireLinks({{"panel", panel},
                  {"openButton", openButton},
                  {"closeButton", closeButton},
                  {"resetButton", resetButton},
                  {"previousPage", previousPage},
                  {"nextPage", nextPage},
                  {"pageTitle", pageTitle},
                  {"status", status},
                  {"rows", !rows.empty()},
                  {"question", question},
                  {"questionText", questionText},
                  {"replaceButton", replaceButton},
                  {"keepButton", keepButton},
                  {"mainMenu", mainMenu}});
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string row = "rows[" + std::to_string(i) + "].";
        requireLinks({{row + "button", rows[i].button},
                      {row + "action", rows[i].action},
                      {row + "keys", rows[i].keys},
                      {row + "pad", rows[i].pad}});
    }
    for (size_t i = 0; i < coveredPanels.size(); ++i)
        require(coveredPanels[i], "coveredPanels[" + std::to_string(i) + "]");
    for (size_t i = 0; i < closedBy.size(); ++i) require(closedBy[i], "closedBy[" + std::to_string(i) + "]");

    pages_ = controlPages(rows.size());
    bindings_ = ControlBindings::stored(engine().settings(), engine().log());

    openButton->addListener([this] { open(); });
    closeButton->addListener([this] { close(); });
    resetButton->addListener([this] { resetToDefaults(); });
    // Adding the size before subtracting keeps the unsigned index from wrapping below zero: with 5
    // pages, page 0 leads to (0 + 5 - 1) % 5 = 4.
    previousPage->addListener([this] { showPage((page_ + pages_.size() - 1) % pages_.size()); });
    nextPage->addListener([this] { showPage((page_ + 1) % pages_.size()); });
    // The index is captured by value, so each button keeps its own row after the loop ends.
    for (size_t i = 0; i < rows.size(); ++i) rows[i].button->addListener([this, i] { choose(i); });
    replaceButton->addListener([this] { answer(true); });
    keepButton->addListener([this] { answer(false); });
    for (engine::Button* b : closedBy) b->addListener([this] { close(); });
    question->setActive(false);
    panel->setActive(false);
    showPage(0);
    say(text("@controls_choose"));
}

void controls_dialog::update() {
    engine::Input& input = engine().input();
    // 1. A question waits for its answer; the way back refuses the key.
    if (asking()) {
        // Tested before capturing_, which stays set while the question is open; otherwise the next
        // key would start another binding.
        if (input.actionPressed(backAction)) answer(false);
        return;
    }
    // 2. The first key or button pressed goes to the action that waits for one.
    if (capturing_) {
        if (!input.keysPressed().empty()) pressed(input.keysPressed().front());
        // Returns even when no key came, so the way back cannot close the screen during a wait;
        // its key goes to pressed() instead.
        return;
    }
    // 3. Otherwise the way back leaves the screen.
    if (input.actionPressed(backAction)) close();
}

void controls_dialog::open() {
    // The menu's own cancel hides the About panel and the quality dialog, and restores their
    // buttons' colours.
    mainMenu->cancelButtonClick();
    for (engine::GameObject* p : coveredPanels) p->setActive(false);
    // What another game on this data folder or a restart stored is what the screen starts from.
    bindings_ = ControlBindings::stored(engine().settings(), engine().log());
    capturing_ = nullptr;
    pendingKey_.clear();
    question->setActive(false);
    panel->setActive(true);
    showPage(0);
    say(text("@controls_choose"));
}

// Drops a wait or an open question without binding anything. Nothing needs saving here, because
// keep() ran at each change. Calling it on a hidden screen is harmless, as the closedBy buttons
// do.
void controls_dialog::close() {
    capturing_ = nullptr;
    pendingKey_.clear();
    question->setActive(false);
    panel->setActive(false);
}

void controls_dialog::showPage(size_t page) {
    if (page >= pages_.size()) return;
    page_ = page;
    // A wait belongs to a row the player can see, so turning the page ends it.
    capturing_ = nullptr;
    const ControlGroup group = pages_[page].front()->group;
    size_t first = page, count = 0;
    // Numbers the page within its group, which relies on a group's pages standing next to each
    // other. With page groups A, B, B, B, page 2 finds first = 1 and count = 3, so the title ends
    // in "(2/3)". A group with a single page gets no number.
    for (size_t p = 0; p < pages_.size(); ++p)
        if (pages_[p].front()->group == group) {
            if (count == 0) first = p;
            ++count;
        }
    std::string title = text(groupTitle(group));
    if (count > 1) title += " (" + std::to_string(page - first + 1) + "/" + std::to_string(count) + ")";
    pageTitle->text = title;
    showRows();
}

void controls_dialog::choose(size_t row) {
    // Ignored while a question is open, so that pendingKey_ stays paired with the action it was
    // pressed for. During a plain wait, another row simply takes the wait over.
    if (asking() || row >= pages_[page_].size()) return;
    capturing_ = pages_[page_][row];
    say(text("@controls_press") + " \u00AB" + text(capturing_->help) + "\u00BB. " + text("@controls_escape_cancels"));
    showRows();
}

// Needs capturing_ to be set. A refused key leaves it set, so the next key is another try.
void controls_dialog::pressed(const std::string& key) {
    // Comes before the bindable test, so that this key cancels instead of being refused.
    if (key == kFixedBackKey) {
        capturing_ = nullptr;
        say(text("@controls_choose"));
        showRows();
        return;
    }
    if (!ControlBindings::isBindable(key)) {
        say(text("@controls_cannot_bind") + " " + text("@controls_escape_cancels"));
        return;
    }
    // The last key of an action done by a key alone is not taken from it.
    if (const ControlInfo* stranded = bindings_.wouldStrand(*capturing_, key)) {
        say(shownKeys(engine(), hub_, {key}) + ": " + text("@controls_last_key") + " \u00AB" + text(stranded->help) +
            "\u00BB. " + text("@controls_escape_cancels"));
        return;
    }
    // A key in use elsewhere is not bound before the player says so.
    if (const ControlInfo* other = bindings_.conflict(*capturing_, key)) {
        // From here asking() is true; capturing_ stays set because answer() still needs the
        // action.
        pendingKey_ = key;
        questionText->text = shownKeys(engine(), hub_, {key}) + "\n" + text("@controls_used_by") + " \u00AB" +
                             text(other->help) + "\u00BB.\n" + text("@controls_replace_question");
        question->setActive(true);
        return;
    }
    bindNow(key);
}

void controls_dialog::answer(bool replace) {
    if (!asking()) return;
    // Copied because the member is cleared before bindNow() uses the key by reference.
    const std::string key = pendingKey_;
    pendingKey_.clear();
    question->setActive(false);
    // capturing_ can be null here, since showPage() clears it without touching pendingKey_; the
    // key is then dropped unbound.
    if (replace && capturing_) {
        bindNow(key);
        return;
    }
    capturing_ = nullptr;
    say(text("@controls_choose"));
    showRows();
}

void controls_dialog::bindNow(const std::string& key) {
    bindings_.bind(*capturing_, key);
    keep();
    say(text("@controls_bound") + " \u00AB" + text(capturing_->help) + "\u00BB \u2014 " +
        shownKeys(engine(), hub_, {key}));
    // Cleared only after the binding and the message have used it, but before showRows(), so the
    // row loses its highlight.
    capturing_ = nullptr;
    showRows();
}

void controls_dialog::resetToDefaults() {
    capturing_ = nullptr;
    // A key still in question must not be bound over the restored defaults.
    pendingKey_.clear();
    question->setActive(false);
    bindings_.resetToDefaults();
    keep();
    say(text("@controls_reset_done"));
    showRows();
}

void controls_dialog::keep() {
    // Kept at once, like the sound dialog's volumes: the screen has no OK to forget.
    bindings_.store(engine().settings());
    bindings_.apply(engine().input());
}

void controls_dialog::showRows() {
    const std::vector<const ControlInfo*>& page = pages_[page_];
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // Rows beyond a short page are hidden whole: with 8 rows and 5 actions, rows 5 to 7
        // disappear and their texts are left alone.
        r.button->gameObject().setActive(i < page.size());
        if (i >= page.size()) continue;
        r.action->text = text(page[i]->help);
        r.keys->text = keysOf(*page[i], false);
        r.pad->text = keysOf(*page[i], true);
        // Comparing addresses is enough, because choose() takes capturing_ from these same pages.
        r.button->colors.normalColor = page[i] == capturing_ ? menu::kActiveColor : menu::kIdleColor;
    }
}

// Splits the action's single key list in two, keeping gamepad buttons or the other keys in their
// stored order; an empty half shows the dash.
std::string controls_dialog::keysOf(const ControlInfo& row, bool pad) {
    std::vector<std::string> keys;
    for (const std::string& k : bindings_.keys(row.action))
        if (engine::isPadKey(k) == pad) keys.push_back(k);
    return keys.empty() ? kNone : shownKeys(engine(), hub_, keys, !pad);
}

void controls_dialog::say(const std::string& line) {
    status->text = line;
}

std::string controls_dialog::text(std::string_view idOrWords) {
    return resolvedWords(engine(), hub_, idOrWords);
}

}  // namespace game
