/*
 * Edits one line of chat and shows the log above it. Input reaches chatText through keyPressed and
 * keyboardNewChar, and sendChatMessage hands it to the network, the log and the history before
 * clearing it. keyboardVisible decides both the layout and the platform's keyboard, so code that
 * changes it while the screen is open calls updateKeyboardVisibility afterwards. The platform is
 * told of edits made here through updateTextBox. setupPositions hides the HUD's chat and removed
 * shows it again.
 */
#include "client/gui/screens/ChatScreen.h"

#include <algorithm>

#include "client/Cubeshire.h"
#include "client/gui/components/BlankButton.h"
#include "client/gui/components/ImageWithBackground.h"
#include "client/gui/components/TButton.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/Font.h"
#include "network/IRakNetInstance.h"
#include "network/packet/MessagePacket.h"
#include "platform/AppPlatform.h"
#include "util/Color4.h"
#include "util/Util.h"

namespace {

constexpr int BACK_ID = 2;
constexpr int TEXT_AREA_ID = 1;
constexpr int KEYBOARD_ID = 10;
constexpr int ECHO_TICKS = 200;
const char* const SPRITES = "gui/spritesheet.png";

} // namespace

ChatScreen::ChatScreen() = default;

ChatScreen::~ChatScreen() = default;

void ChatScreen::init() {
    AppPlatform* platform = cubeshire != nullptr ? cubeshire->platform() : nullptr;
    if (platform != nullptr) {
        platform->showDialog(2);
        platform->createUserInput();
    }
    textAreaButton = std::make_unique<BlankButton>(TEXT_AREA_ID);
    keyboardButton = std::make_unique<ImageWithBackground>(KEYBOARD_ID);
    keyboardButton->init(cubeshire != nullptr ? cubeshire->textures.get() : nullptr, 32, 32,
                         IntRectangle{112, 0, 8, 67}, IntRectangle{120, 0, 8, 67}, 2, 2, SPRITES);
    backButton = std::make_unique<Touch::TButton>(BACK_ID, "Back");
    backButton->width = 38;
    backButton->height = 18;
    backButton->init(cubeshire);
    buttons.push_back(backButton.get());
    buttons.push_back(textAreaButton.get());
    buttons.push_back(keyboardButton.get());
    updateKeyboardVisibility();
    historyIndex = 0;
}

void ChatScreen::setupPositions() {
    // Before init there are no widgets to place.
    if (!backButton) return;
    backButton->x = width - 38 - 4;
    backButton->y = 8;
    keyboardButton->setSize(20.0f, 20.0f);
    keyboardButton->x = width - 20;
    updateToggleKeyboardButton();
    if (cubeshire != nullptr) cubeshire->gui.chatHidden = true;
}

// The shown keyboard is taken to cover the lower half: at a height of 240 the box rests on 120,
// otherwise on 240.
int ChatScreen::inputBase() const { return keyboardVisible ? height / 2 : height; }

// The text wraps inside a margin of 2 pixels on each side, hence the 4 taken from the width and
// added to the height. With a button 20 high, text 8 high gives 12 and the box stays at 20, while
// text 18 high gives 22 and the box grows.
int ChatScreen::inputBoxHeight() const {
    const int textWidth = width - (keyboardButton ? keyboardButton->width : 0);
    const int lineHeight = font != nullptr ? font->height(chatText, textWidth - 4) + 4 : 0;
    return std::max(keyboardButton ? keyboardButton->height : 0, lineHeight);
}

void ChatScreen::render(int mouseX, int mouseY, float partialTick) {
    renderBackground(0);
    const int textWidth = width - (keyboardButton ? keyboardButton->width : 0);
    const int box = inputBoxHeight();
    const int top = inputBase() - box;
    drawChatMessages(top);
    Screen::render(mouseX, mouseY, partialTick);
    if (textAreaButton) {
        textAreaButton->x = 0;
        // Measured from the screen's bottom, not from top. The button is active only while the
        // keyboard is hidden, and then both give the same place.
        textAreaButton->y = height - box;
        textAreaButton->width = textWidth;
        textAreaButton->height = box;
    }
    // Filled down to the screen's bottom, so the area behind a shown keyboard is black as well.
    fill(0, top, textWidth, height, static_cast<int>(0xFF000000u));
    if (font != nullptr) {
        font->drawWordWrap(keyboardVisible ? chatText + "_" : chatText, 2.0f, static_cast<float>(top + 2),
                           static_cast<float>(textWidth - 4), static_cast<int>(0xFFFFFFFFu), true, false);
    }
}

// The log grows upwards from the input box, newest at the bottom. A line
// that wraps takes the font's line height for every row it wraps to, the
// height its wrapped text is drawn with.
void ChatScreen::drawChatMessages(int bottom) {
    if (font == nullptr) return;
    const float* widths = font->getMeasure().glyphWidths().floats();
    const int lineHeight = font->getLineHeight();
    int y = bottom;
    // chatLog runs from newest to oldest, so each message is placed above the previous one. With a
    // bottom of 200 and a line height of 10, a message of two rows is drawn from 180 and the next
    // one ends there.
    for (const GuiMessage& m : chatLog) {
        if (y <= 0) break;  // the rest lies above the screen
        int rows = 0;
        Util::stringSplit(m.text, width, widths, [&rows](const std::string&, float) { rows++; });
        y -= rows * lineHeight;
        // The colour is chosen from message, while the line drawn is text, so a prefix in text
        // does not hide the slash.
        const bool command = !m.message.empty() && m.message[0] == '/';
        // The alpha bits are forced on, making the text opaque whatever alpha the colour has.
        const int colour = static_cast<int>(0xFF000000u) | (command ? Color4::GREY : Color4::WHITE).toARGB();
        font->drawWordWrap(m.text, 2.0f, static_cast<float>(y), static_cast<float>(width), colour, true, false);
    }
}

bool ChatScreen::guiMessagesUpdated() const {
    if (cubeshire == nullptr) return false;
    const std::vector<GuiMessage>& log = cubeshire->gui.guiMessages;
    // Equal sizes are not enough to stop here: the log can change its lines and keep its length.
    if (log.size() != chatLog.size()) return true;
    for (size_t i = 0; i < log.size(); i++) {
        if (log[i].text != chatLog[i].text) return true;
    }
    return false;
}

void ChatScreen::updateGuiMessages() {
    if (cubeshire != nullptr) chatLog = cubeshire->gui.guiMessages;
}

void ChatScreen::tick() {
    Screen::tick();
    if (guiMessagesUpdated()) updateGuiMessages();
}

void ChatScreen::updateToggleKeyboardButton() {
    if (!keyboardButton) return;
    ImageDef def;
    def.name = SPRITES;
    def.sourceX = 36;
    def.sourceY = keyboardVisible ? 9 : 0;
    def.sourceWidth = keyboardVisible ? 12 : 13;
    def.sourceHeight = keyboardVisible ? 8 : 11;
    def.width = static_cast<float>(def.sourceWidth);
    def.height = static_cast<float>(def.sourceHeight);
    def.useSourceRect = true;
    keyboardButton->setImageDef(def, false);
    // The position depends on the keyboard state as well as the picture, so both are refreshed
    // together.
    keyboardButton->y = inputBase() - keyboardButton->height;
}

void ChatScreen::hidePlatformKeyboard() {
    AppPlatform* platform = cubeshire != nullptr ? cubeshire->platform() : nullptr;
    if (platform != nullptr) platform->hideKeyboard();
}

void ChatScreen::updateTextBox() {
    AppPlatform* platform = cubeshire != nullptr ? cubeshire->platform() : nullptr;
    if (platform != nullptr) platform->updateTextBoxText(chatText);
}

void ChatScreen::updateKeyboardVisibility() {
    AppPlatform* platform = cubeshire != nullptr ? cubeshire->platform() : nullptr;
    // The platform hands over typed text only while its keyboard is up. A
    // desktop types on its own keyboard, so there it stays up for as long as
    // the chat is open; the on-screen layout is still only the touch one's.
    if (keyboardVisible || (cubeshire != nullptr && !useTouchscreen())) {
        if (platform != nullptr) platform->showKeyboard(&chatText, MaxLength, false);
    } else {
        hidePlatformKeyboard();
    }
    updateToggleKeyboardButton();
    // While hidden, a tap on the input line shows it.
    if (textAreaButton) textAreaButton->active = !keyboardVisible;
}

void ChatScreen::closeWindow() {
    hidePlatformKeyboard();
    if (cubeshire != nullptr) cubeshire->setScreen(nullptr);
}

void ChatScreen::buttonClicked(Button* button) {
    if (button == backButton.get()) {
        closeWindow();
    } else if (button == textAreaButton.get() || button == keyboardButton.get()) {
        // The input line is inactive while the keyboard is up, so it can only show it; the
        // keyboard button works both ways.
        keyboardVisible = !keyboardVisible;
        updateKeyboardVisibility();
    }
}

bool ChatScreen::handleBackEvent(bool down) {
    if (down) return true;
    // Back works in two steps: the first release hides a shown keyboard and the next closes the
    // chat.
    if (keyboardVisible) {
        keyboardVisible = false;
        updateKeyboardVisibility();
    } else {
        closeWindow();
    }
    return true;
}

// Undoes what the open screen changed outside itself, however it was closed, so the HUD's chat
// lines return and the platform keyboard goes away.
void ChatScreen::removed() {
    if (cubeshire != nullptr) cubeshire->gui.chatHidden = false;
    keyboardVisible = false;
    hidePlatformKeyboard();
    updateToggleKeyboardButton();
    if (textAreaButton) textAreaButton->active = true;
}

void ChatScreen::keyPressed(int key) {
    const int n = static_cast<int>(history.size());
    switch (key) {
    case KEY_BACKSPACE:
        if (chatText.empty()) return;
        // Cuts a whole character, not a byte, so a two-byte letter such as é does not leave half a
        // sequence behind.
        chatText = Util::utf8substring(chatText, 0, Util::utf8len(chatText) - 1);
        updateTextBox();
        return;
    case KEY_ENTER:
        sendChatMessage();
        return;
    case KEY_UP:
        // historyIndex runs from 0, the oldest line, to n, the blank line after the newest. With
        // three lines sent it starts at 3; Up goes to 2, 1 and 0 and stays there, and Down climbs
        // back to 3, where the line is cleared.
        historyIndex = historyIndex > n ? std::max(n - 1, 0) : std::max(historyIndex - 1, 0);
        if (n > 0) {
            chatText = history[historyIndex];
            updateTextBox();
        }
        return;
    case KEY_DOWN:
        historyIndex = std::min(historyIndex + 1, n);
        if (historyIndex == n) chatText.clear();
        else chatText = history[historyIndex];
        updateTextBox();
        return;
    default:
        Screen::keyPressed(key);
    }
}

void ChatScreen::keyboardNewChar(const std::string& input, unsigned char provisional) {
    // Built as a copy, so input that is too long leaves the current line whole: 116 characters are
    // accepted and 117 are not.
    std::string candidate = chatText;
    if (lastInputProvisional && !candidate.empty()) {
        candidate = Util::utf8substring(candidate, 0, Util::utf8len(candidate) - 1);
    }
    candidate += input;
    lastInputProvisional = provisional != 0;
    if (Util::utf8len(candidate) <= MaxLength) chatText = candidate;
}

void ChatScreen::sendChatMessage() {
    if (chatText.empty() || cubeshire == nullptr) return;
    const std::string name = cubeshire->player != nullptr ? cubeshire->player->name : std::string();
    MessagePacket packet(chatText, name);
    // Without a network session the line is still echoed and remembered.
    if (cubeshire->raknetInstance) cubeshire->raknetInstance->send(packet);
    if (!cubeshire->isOnlineClient()) cubeshire->gui.addTypedMessage(name, chatText, ECHO_TICKS);
    history.push_back(chatText);
    // Points just past the newest line, so the next Up brings back what was just sent.
    historyIndex = static_cast<int>(history.size());
    // Cleared only after the packet, the echo and the history have taken the text.
    chatText.clear();
    updateTextBox();
}
