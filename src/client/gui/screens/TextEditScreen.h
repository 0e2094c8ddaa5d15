#pragma once

#include <string>

#include "client/gui/Screen.h"
#include "client/gui/components/ImageButton.h"

class SignTileEntity;

// Writes the four lines of a sign just placed: a large picture of the board
// with the lines in black, the edited line between angle brackets, at most
// 15 characters a line, enter and backspace moving between lines. Closing
// marks the sign changed and sends its update once. The sign is looked up
// by its position in every operation; when it is gone the screen closes
// without sending anything.
class TextEditScreen : public Screen {
public:
    explicit TextEditScreen(SignTileEntity* sign);
    ~TextEditScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    // Closes, sending the text when the sign is still there; always consumed.
    bool handleBackEvent(bool down) override;
    void tick() override { tickCount++; }
    void lostFocus() override {}
    void setTextboxText(const std::string& text) override;
    void buttonClicked(Button* button) override;
    void keyPressed(int key) override;
    void keyboardNewChar(const std::string& text, unsigned char flag) override;

    // Hides the keyboard and closes the screen.
    void failedToFindSignEntity();

    // The line as drawn: the edited one between markers while it is short
    // enough for them.
    static std::string displayedLine(const std::string& line, bool edited);
    // Window pixels per board unit: whole 64ths of the window height, times 0.9.
    static float boardScale(int pixelHeight);

    static constexpr int MAX_LINE_LENGTH = 15;
    // Longer selected lines are drawn without the markers.
    static constexpr int MAX_MARKED_LENGTH = 13;
    static constexpr int KEY_BACKSPACE = 8;
    static constexpr int KEY_ENTER = 13;
    static constexpr int LINE_COUNT = 4;

    int signX;
    int signY;
    int signZ;
    int tickCount = 0;
    int currentLine = 0;
    ImageButton closeButton;

private:
    // The sign at the stored position, or null when it is gone.
    SignTileEntity* findSign();
    void drawBoard(SignTileEntity& sign);
    void updateTextBox(const std::string& line);
};
