/*
 * Edits a sign in place: typed characters, keys and text box changes write straight into the lines
 * of the sign entity, so there is no separate buffer to commit or discard. Between calls the
 * screen keeps the sign's position and no pointer, and findSign resolves it afresh for each
 * operation. currentLine ties together the line being typed, the platform text box and the drawn
 * markers. Closing marks the sign changed and sends its packet, then goes through
 * failedToFindSignEntity, the same way out that is taken when the sign is gone.
 */
#include "client/gui/screens/TextEditScreen.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/renderer/Font.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "network/IRakNetInstance.h"
#include "network/TileEntityPackets.h"
#include "network/Packet.h"
#include "platform/AppPlatform.h"
#include "util/Util.h"
#include "world/level/Level.h"
#include "world/tile/entity/SignTileEntity.h"

namespace {
constexpr int SIGN_TYPE = 4;

// The front of the board on the 64 × 32 sign texture: texels 2 to 26
// across and 2 to 14 down.
constexpr float BOARD_U0 = 2.0f / 64.0f;
constexpr float BOARD_U1 = 26.0f / 64.0f;
constexpr float BOARD_V0 = 2.0f / 32.0f;
constexpr float BOARD_V1 = 14.0f / 32.0f;
} // namespace

TextEditScreen::TextEditScreen(SignTileEntity* sign)
    : signX(sign != nullptr ? sign->x : 0), signY(sign != nullptr ? sign->y : 0), signZ(sign != nullptr ? sign->z : 0),
      closeButton(1, "") {}

TextEditScreen::~TextEditScreen() = default;

// The type is checked before the cast because another tile entity may stand at the position by
// now. A result that isn't null also proves that cubeshire and its level exist, which is why
// callers use cubeshire without a check of their own.
SignTileEntity* TextEditScreen::findSign() {
    if (cubeshire == nullptr || cubeshire->level == nullptr) return nullptr;
    TileEntity* te = cubeshire->level->getTileEntity(signX, signY, signZ);
    if (!TileEntity::isType(te, SIGN_TYPE)) return nullptr;
    return static_cast<SignTileEntity*>(te);
}

void TextEditScreen::failedToFindSignEntity() {
    AppPlatform* p = cubeshire != nullptr ? cubeshire->platform() : nullptr;
    if (p != nullptr) p->hideKeyboard();
    if (cubeshire != nullptr) cubeshire->setScreen(nullptr);
}

void TextEditScreen::updateTextBox(const std::string& line) {
    AppPlatform* p = cubeshire != nullptr ? cubeshire->platform() : nullptr;
    if (p != nullptr) p->updateTextBoxText(line);
}

void TextEditScreen::init() {
    if (SignTileEntity* sign = findSign()) {
        AppPlatform* p = cubeshire->platform();
        if (p != nullptr) p->showKeyboard(&sign->lines[currentLine], MAX_LINE_LENGTH, false);
    }
    ImageDef def = ImageDef::cut("gui/spritesheet.png", 60, 0, 18, 18);
    def.y = 1;
    closeButton.setImageDef(def, true);
    closeButton.scaleWhenPressed = false;
    buttons.push_back(&closeButton);
}

void TextEditScreen::setupPositions() {
    closeButton.x = width - 19;
    closeButton.y = 0;
    closeButton.width = 19;
    closeButton.height = 19;
}

void TextEditScreen::setTextboxText(const std::string& text) {
    if (SignTileEntity* sign = findSign()) sign->lines[currentLine] = text;
}

void TextEditScreen::buttonClicked(Button* button) {
    if (button == &closeButton) handleBackEvent(true);
}

// The flag is ignored, so a press and a release both close the screen.
bool TextEditScreen::handleBackEvent(bool) {
    if (SignTileEntity* sign = findSign()) {
        sign->setChanged();
        std::unique_ptr<Packet> update = TileEntityPackets::getUpdatePacket(sign);
        // release() gives up the unique_ptr's ownership as the packet goes to send; with no
        // network instance the unique_ptr still frees it.
        if (update && cubeshire->raknetInstance) cubeshire->raknetInstance->send(update.release());
    }
    failedToFindSignEntity();
    return true;
}

void TextEditScreen::keyboardNewChar(const std::string& text, unsigned char) {
    SignTileEntity* sign = findSign();
    if (sign == nullptr) {
        failedToFindSignEntity();
        return;
    }
    std::string& line = sign->lines[currentLine];
    const std::string candidate = line + text;
    // The limit counts UTF-8 characters, not bytes, and the input is taken whole or not at all:
    // with 14 characters in the line, "ab" would make 16 and the line stays as it was.
    if (Util::utf8len(candidate) <= MAX_LINE_LENGTH) line = candidate;
}

void TextEditScreen::keyPressed(int key) {
    SignTileEntity* sign = findSign();
    if (sign == nullptr) {
        failedToFindSignEntity();
        return;
    }
    if (key == KEY_BACKSPACE) {
        std::string& line = sign->lines[currentLine];
        if (!line.empty()) {
            // Cuts by characters, so a letter of several bytes goes as a whole and never leaves
            // half a sequence behind.
            line = Util::utf8substring(line, 0, Util::utf8len(line) - 1);
        } else {
            currentLine = (currentLine + LINE_COUNT - 1) % LINE_COUNT;
            updateTextBox(sign->lines[currentLine]);
        }
    } else if (key == KEY_ENTER) {
        currentLine = (currentLine + 1) % LINE_COUNT;
        updateTextBox(sign->lines[currentLine]);
    } else {
        Screen::keyPressed(key);
    }
}

void TextEditScreen::render(int mouseX, int mouseY, float partialTick) {
    SignTileEntity* sign = findSign();
    if (sign == nullptr) {
        failedToFindSignEntity();
        return;
    }
    // The background leaves no depth values behind, so it can't hide the board and button drawn
    // after it.
    glDepthMask(GL_FALSE);
    renderBackground(0);
    glDepthMask(GL_TRUE);
    drawBoard(*sign);
    Screen::render(mouseX, mouseY, partialTick);
    // drawBoard turns face culling off and leaves it off; it comes back on here, after the button
    // is drawn.
    glEnable(GL_CULL_FACE);
}

std::string TextEditScreen::displayedLine(const std::string& line, bool edited) {
    // The markers add four characters, so a line of 13 is drawn as 17 and one of 14 goes without
    // them.
    if (edited && Util::utf8len(line) <= MAX_MARKED_LENGTH) return "> " + line + " <";
    return line;
}

float TextEditScreen::boardScale(int pixelHeight) {
    // The division is between integers, so the scale moves in steps: heights 480 and 500 both give
    // 7 × 0.9 = 6.3, and a height below 64 gives 0.
    return static_cast<float>(pixelHeight / 64) * 0.9f;
}

// Expects the modelview matrix to be current, since the first push happens before any switch of
// mode. Both matrices are pushed here and popped in the opposite order at the end, so the button
// drawn next finds the ones it needs.
void TextEditScreen::drawBoard(SignTileEntity& sign) {
    const float pixelWidth = static_cast<float>(cubeshire->width);
    const int pixelHeight = cubeshire->height;
    glPushMatrix();
    glDisable(GL_CULL_FACE);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, pixelWidth, pixelHeight, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);

    if (cubeshire->textures) cubeshire->textures->loadAndBindTexture("item/sign.png");
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    // Puts the origin at the top middle of the window, 5 pixels down. The board spans -32 to 32
    // around it, so at scale 6.3 it is about 403 pixels wide and 202 high.
    glTranslatef(pixelWidth * 0.5f, 5.0f, 0.0f);
    const float f = boardScale(pixelHeight);
    glScalef(f, f, 1.0f);

    Tesselator& t = Tesselator::instance;
    t.begin(4);
    t.vertexUV(-32.0f, 0.0f, 0.0f, BOARD_U0, BOARD_V0);
    t.vertexUV(32.0f, 0.0f, 0.0f, BOARD_U1, BOARD_V0);
    t.vertexUV(32.0f, 32.0f, 0.0f, BOARD_U1, BOARD_V1);
    t.vertexUV(-32.0f, 32.0f, 0.0f, BOARD_U0, BOARD_V1);
    t.draw();

    // The sign marks its edited line only while the editor draws it.
    sign.selectedLine = currentLine;
    glTranslatef(0.0f, 2.0f, 0.0f);
    glScalef(0.72727f, 0.72727f, 1.0f);
    if (font != nullptr) {
        for (int i = 0; i < LINE_COUNT; ++i) {
            const std::string text = displayedLine(sign.lines[i], i == sign.selectedLine);
            font->draw(text, -(font->width(text) * 0.5f), static_cast<float>(i * 10), static_cast<int>(0xFF000000u),
                       false);
        }
    }
    sign.selectedLine = -1;

    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}
