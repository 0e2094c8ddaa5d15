#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/gui/Screen.h"
#include "util/GuiMessage.h"

class BlankButton;
class ImageWithBackground;
namespace Touch {
class TButton;
}

// Reading the whole chat log and typing a line: the log grows upwards from
// the input line at the bottom (or above the on-screen keyboard), a line is
// sent to the other players and echoed into the log when the game is hosted
// or local, and the up and down keys walk through the lines sent from this
// screen. The HUD hides its own chat lines while the screen is open.
class ChatScreen : public Screen {
public:
    // UTF-8 characters: as many as a chat packet carries
    // (PacketUtil::MAX_CHAT_LENGTH), so what is typed arrives whole.
    static constexpr int MaxLength = 116;
    static constexpr int KEY_BACKSPACE = 8;
    static constexpr int KEY_ENTER = 13;
    static constexpr int KEY_UP = 38;
    static constexpr int KEY_DOWN = 40;

    ChatScreen();
    ~ChatScreen() override;

    void init() override;
    void setupPositions() override;
    void render(int mouseX, int mouseY, float partialTick) override;
    bool handleBackEvent(bool down) override;
    // Also copies the HUD's log when it has changed.
    void tick() override;
    void removed() override;
    bool renderGameBehind() override { return true; }
    bool isPauseScreen() override { return false; }
    bool isErrorScreen() override { return false; }
    bool isInGameScreen() override { return true; }
    bool closeOnPlayerHurt() override { return true; }
    void setTextboxText(const std::string& text) override { chatText = text; }
    void buttonClicked(Button* button) override;
    void keyPressed(int key) override;
    // A provisional input is replaced by the next one; input that would
    // make the line longer than MaxLength is dropped.
    void keyboardNewChar(const std::string& input, unsigned char provisional) override;

    // The HUD's log differs from the copy in size or in a drawn line.
    bool guiMessagesUpdated() const;
    void updateGuiMessages();
    void closeWindow();
    // Sends a non-empty line, echoes it when the game is not joined from
    // another host, keeps it in the history and clears the line.
    void sendChatMessage();

    std::string chatText;
    bool keyboardVisible = false;
    bool lastInputProvisional = false;
    std::vector<GuiMessage> chatLog;  // newest first
    std::vector<std::string> history;  // oldest first
    int historyIndex = 0;

    std::unique_ptr<Touch::TButton> backButton;
    std::unique_ptr<BlankButton> textAreaButton;
    std::unique_ptr<ImageWithBackground> keyboardButton;

private:
    // The y the input box rests on: above the keyboard while it is shown.
    int inputBase() const;
    // Height of the input box for the current line.
    int inputBoxHeight() const;
    void drawChatMessages(int bottom);
    void updateKeyboardVisibility();
    void updateToggleKeyboardButton();
    void hidePlatformKeyboard();
    void updateTextBox();
};
