// The info and picture pop-up panels.
#include "game/cab/message_creator.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shared/view_id.h"

namespace game {

namespace {

// Drives two pop-up panels whose whole state is a few flags and the alpha of their background
// images. createMessage and withdrawMessage only set text and flags; update then does the fading,
// one step per frame. The info panel goes from showFirstMessage through startAutoHide, which
// counts standBy up to kDisplayTime, to a fade-out that ends by zeroing standBy. The picture panel
// has no timer and stays until hideMessageWithPic is set.
struct Icon {
    const char* kind;
    const char* text;
    engine::Color color;
};

constexpr Icon kIcons[] = {
    {kMessageAlert, "!", {1.0f, 0.0f, 0.0f, 1.0f}},
    {kMessageInfo, "i", {0.0f, 0.627451f, 1.0f, 1.0f}},
    {kMessageBonus, "C+", {0.0f, 1.0f, 0.12941177f, 1.0f}},
    {kMessageFine, "C-", {1.0f, 0.0f, 0.0f, 1.0f}},
};

void setAlpha(engine::Graphic* g, float alpha) {
    g->color.a = alpha;
}

}  // namespace

void message_creator::start() {
    takeWidgets();
}

// Fills the widget pointers from the two panel objects. The children are taken by index, so
// reordering them in the scene breaks the binding.
void message_creator::takeWidgets() {
    requireLinks(
        {{"messageWithInfoObject", messageWithInfoObject}, {"messageWithPictureObject", messageWithPictureObject}});
    auto widget = [this]<class G>(G*& field, engine::GameObject& o, const char* name) {
        field = &require(o.getComponent<G>(), name);
    };
    widget(messageWithInfo, *messageWithInfoObject, "messageWithInfo (the image of messageWithInfoObject)");
    widget(messageWithPicture, *messageWithPictureObject, "messageWithPicture (the image of messageWithPictureObject)");
    widget(infoText, requireChild(*messageWithInfoObject, 0), "infoText (the text of its child 0)");
    widget(infoMessageText, requireChild(*messageWithInfoObject, 1), "infoMessageText (the text of its child 1)");
    widget(picMessageText, requireChild(*messageWithPictureObject, 0), "picMessageText (the text of its child 0)");
    widget(messagePicImage, requireChild(*messageWithPictureObject, 1), "messagePicImage (the image of its child 1)");
}

void message_creator::createMessage(const std::string& msgInformation, const std::string& msgText, int msgType) {
    // Another component may raise a message before this one's start step has run.
    if (!messageWithInfo) takeWidgets();
    // Clearing the hide request lets a picture message that arrives during the fade-out turn it
    // round: the panel rises again from its present alpha.
    if (msgType == 1) {
        picMessageText->text = msgText;
        showSecondMessage = true;
        hideMessageWithPic = false;
        currentSecMsgState = true;
        return;
    }
    if (msgType != 0) return;
    // A kind that is not in the table leaves the icon's last text and colour in place.
    for (const Icon& icon : kIcons) {
        if (msgInformation != icon.kind) continue;
        infoText->text = icon.text;
        // The icon keeps its current alpha, since update owns the fading.
        infoText->color = {icon.color.r, icon.color.g, icon.color.b, infoText->color.a};
        break;
    }
    infoMessageText->text = msgText;
    startAutoHide = false;
    showFirstMessage = true;
    // A new message gets its full display time even when it replaces one on show, and a fade-out
    // under way stops here because it runs only while standBy is at kDisplayTime or more.
    standBy = 0.0f;
}

void message_creator::withdrawMessage(const std::string& msgText) {
    // The text is compared so that a newer message that has since taken the panel is left alone.
    if (!messageWithInfo || !messageWithInfoObject->activeSelf() || infoMessageText->text != msgText) return;
    // Step 3 of the frame fades it out from wherever the fade-in had got to.
    showFirstMessage = false;
    startAutoHide = false;
    // A full standBy is what starts the fade-out in update, as if the display time had run out.
    standBy = kDisplayTime;
}

void message_creator::setInfoAlpha(float alpha) {
    messageWithInfo->color = {0.0f, 0.0f, 0.0f, alpha};
    setAlpha(infoText, alpha);
    setAlpha(infoMessageText, alpha);
}

void message_creator::setPictureAlpha(float alpha) {
    messageWithPicture->color = {0.0f, 0.0f, 0.0f, alpha};
    setAlpha(picMessageText, alpha);
    setAlpha(messagePicImage, alpha);
}

void message_creator::update() {
    const float dt = engine().time().deltaTime();
    const auto alphaOf = [](const engine::Image* bg) { return bg->color.a; };

    // 1. Info panel fade-in.
    if (showFirstMessage) {
        if (!messageWithInfoObject->activeSelf()) messageWithInfoObject->setActive(true);
        // The fade continues from the present alpha; from zero it takes about 0.78 / 0.7 = 1.1
        // seconds.
        if (alphaOf(messageWithInfo) <= kShownAlpha) setInfoAlpha(alphaOf(messageWithInfo) + dt * kFadeRate);
        if (alphaOf(messageWithInfo) >= kShownAlpha) {
            startAutoHide = true;
            showFirstMessage = false;
            // The background stays translucent near kShownAlpha while icon and message go fully
            // opaque.
            setAlpha(infoText, 1.0f);
            setAlpha(infoMessageText, 1.0f);
        }
    }
    // 2. Its display time.
    if (startAutoHide) standBy += dt;
    // 3. Info panel fade-out.
    if (standBy >= kDisplayTime) {
        startAutoHide = false;
        if (alphaOf(messageWithInfo) >= 0.0f) setInfoAlpha(alphaOf(messageWithInfo) - dt * kFadeRate);
        if (alphaOf(messageWithInfo) <= 0.0f) {
            messageWithInfo->color = {0.0f, 0.0f, 0.0f, 0.0f};
            messageWithInfoObject->setActive(false);
            setAlpha(infoText, 0.0f);
            setAlpha(infoMessageText, 0.0f);
            // This ends the fade-out; with standBy left at kDisplayTime the next message's panel
            // would be faded out again at once.
            standBy = 0.0f;
        }
    }
    // 4. Picture panel fade-in; it stays until a hide request.
    if (showSecondMessage) {
        // showSecondMessage stays true after the fade-in, so this step runs each frame until the
        // hide request clears it.
        if (!messageWithPictureObject->activeSelf()) messageWithPictureObject->setActive(true);
        if (alphaOf(messageWithPicture) <= kShownAlpha) setPictureAlpha(alphaOf(messageWithPicture) + dt * kFadeRate);
        if (alphaOf(messageWithPicture) >= kShownAlpha) {
            setAlpha(picMessageText, 1.0f);
            setAlpha(messagePicImage, 1.0f);
        }
    }
    // 5. Picture panel fade-out on request.
    if (hideMessageWithPic) {
        // Without this, step 4 would switch the panel on again and work against the fade-out.
        showSecondMessage = false;
        if (alphaOf(messageWithPicture) >= 0.0f) setPictureAlpha(alphaOf(messageWithPicture) - dt * kFadeRate);
        if (alphaOf(messageWithPicture) <= 0.0f) {
            setAlpha(picMessageText, 0.0f);
            setAlpha(messagePicImage, 0.0f);
            hideMessageWithPic = false;
            currentSecMsgState = false;
            messageWithPictureObject->setActive(false);
        }
    }
}

}  // namespace game
