/*
 * Edits one line of text: a press and release on the field gives it the focus, and from then on
 * keys and characters act on it. The plain mouse handlers only start an edit, while the focusued
 * ones serve the Done button. Done, Return and back all meet in finishEditing, which gives up the
 * focus, hiding the keyboard and telling the owner, before it stores the text in a bound option.
 * tick ends the edit without storing when the option can no longer be modified.
 */
#include "client/gui/components/TextBox.h"

#include <cstring>

#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/gui/Screen.h"
#include "client/gui/components/TButton.h"
#include "client/renderer/Font.h"
#include "util/Clock.h"
#include "util/Util.h"

const char* const TextBox::extendedAcsii =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890?^~'-_.,;<>!\"#&()=` []{}";
// Must match the string above, because accepts searches exactly as many bytes as it is told: 26 +
// 26 letters, 10 digits and 24 others make 86.
const int TextBox::extendedAcsiiLength = 86;
const char* const TextBox::numberChars = "0123456789";
const int TextBox::numberCharsLength = 10;

namespace {

constexpr int BoxHeight = 18;
constexpr int Backspace = 8;
constexpr int Return = 13;

// The size of the screen the box is drawn on, in GUI units.
void screenSize(Cubeshire* cubeshire, int& width, int& height) {
    if (cubeshire != nullptr && cubeshire->screen != nullptr) {
        width = cubeshire->screen->width;
        height = cubeshire->screen->height;
    } else if (cubeshire != nullptr) {
        width = static_cast<int>(cubeshire->width * Gui::InvGuiScale);
        height = static_cast<int>(cubeshire->height * Gui::InvGuiScale);
    } else {
        width = height = 0;
    }
}

AppPlatform* platformOf(Cubeshire* cubeshire) { return cubeshire != nullptr ? cubeshire->platform() : nullptr; }

} // namespace

TextBox::TextBox(Cubeshire* cubeshire, const Options::Option* option, const std::string& hint)
    : GuiElement(true, true, 0, 0, 24, 24), option(option), hint(hint) {
    height = BoxHeight;
    if (option != nullptr && cubeshire != nullptr) text = cubeshire->options.getStringValue(option);
    makeDoneButton(cubeshire);
}

TextBox::TextBox(Cubeshire* cubeshire, const std::string& hint, int maxLength, const char* validChars,
                 int validCharsLength, Screen* owner, Callback callback, int, int key)
    : GuiElement(true, true, 0, 0, 24, 24), key(key), hint(hint), maxLength(maxLength), validChars(validChars),
      validCharsLength(static_cast<unsigned int>(validCharsLength)), callback(callback), owner(owner) {
    height = BoxHeight;
    makeDoneButton(cubeshire);
    // Changing the height after init is enough, since TButton refits its layers at each draw.
    doneButton->height = 38;
    doneButton->y = 0;
}

TextBox::~TextBox() = default;

void TextBox::makeDoneButton(Cubeshire* cubeshire) {
    doneButton = std::make_unique<Touch::TButton>(1, 0, 0, "Done", nullptr);
    int screenWidth = 0, screenHeight = 0;
    screenSize(cubeshire, screenWidth, screenHeight);
    // Puts the button against the right edge: on a screen 320 wide, a button 66 wide starts at
    // 254.
    doneButton->x = screenWidth - doneButton->width;
    if (cubeshire != nullptr && cubeshire->textures) doneButton->init(cubeshire);
}

void TextBox::setValidChars(const char* chars, unsigned int length) {
    // Only the pointer is kept, so the characters must outlive the box. A null pointer lifts the
    // restriction.
    validChars = chars;
    validCharsLength = length;
}

void TextBox::setFocus(Cubeshire* cubeshire) {
    if (focused) return;
    // The platform receives the address of text itself, not a copy.
    if (AppPlatform* platform = platformOf(cubeshire)) platform->showKeyboard(&text, maxLength, validChars != nullptr);
    focused = true;
}

bool TextBox::loseFocus(Cubeshire* cubeshire) {
    if (!focused) return false;
    // The callback runs while focused is still true and before finishEditing updates a bound
    // option, so the owner reads the new text from the box.
    if (owner != nullptr && callback != nullptr) (owner->*callback)(key);
    if (AppPlatform* platform = platformOf(cubeshire)) platform->hideKeyboard();
    focused = false;
    return true;
}

void TextBox::updateText(Cubeshire* cubeshire) {
    if (option == nullptr || cubeshire == nullptr) return;
    cubeshire->options.set(option, std::string(text));
    // Reading back makes the box show the option's value even if it differs from what was typed.
    text = cubeshire->options.getStringValue(option);
}

void TextBox::finishEditing(Cubeshire* cubeshire) {
    loseFocus(cubeshire);
    updateText(cubeshire);
}

void TextBox::mouseClicked(Cubeshire*, int x, int y, int) {
    // Ignored while focused, so a click during an edit cannot arm the field again.
    pressed = !focused && pointInside(x, y);
}

void TextBox::mouseReleased(Cubeshire* cubeshire, int x, int y, int) {
    if (pressed && pointInside(x, y)) setFocus(cubeshire);
    pressed = false;
}

void TextBox::focusuedMouseClicked(Cubeshire* cubeshire, int x, int y, int) {
    if (doneButton->clicked(cubeshire, x, y)) {
        doneButton->setPressed();
        pressedButton = doneButton.get();
    } else {
        pressedButton = nullptr;
    }
}

void TextBox::focusuedMouseReleased(Cubeshire* cubeshire, int x, int y, int) {
    // Both press and release must hit Done. The edit may have ended in between, through Return or
    // tick, hence the test of focused.
    if (focused && pressedButton == doneButton.get() && doneButton->clicked(cubeshire, x, y)) {
        doneButton->released(x, y);
        finishEditing(cubeshire);
    }
    pressedButton = nullptr;
}

void TextBox::keyPressed(Cubeshire* cubeshire, int keyCode) {
    if (!focused) return;
    if (keyCode == Backspace) {
        // Counts characters rather than bytes, so a two-byte letter goes whole. The empty test
        // keeps the new length from becoming -1.
        if (!text.empty()) text = Util::utf8substring(text, 0, Util::utf8len(text) - 1);
    } else if (keyCode == Return) {
        finishEditing(cubeshire);
    }
}

bool TextBox::accepts(const std::string& input) const {
    if (validChars == nullptr) return true;
    // A list of length zero refuses everything, whereas a null list accepts everything.
    if (validCharsLength == 0 || input.empty()) return false;
    // Only the first byte is checked: a pasted text is taken whole.
    return std::memchr(validChars, static_cast<unsigned char>(input[0]), validCharsLength) != nullptr;
}

void TextBox::keyboardNewChar(Cubeshire*, std::string input, unsigned char provisional) {
    if (!focused || !accepts(input)) return;
    std::string candidate = text;
    // A provisional character is replaced by the next input: after "ab" and a provisional "n", the
    // input "ñ" gives "abñ" and not "abnñ".
    if (lastInputProvisional && !candidate.empty())
        candidate = Util::utf8substring(candidate, 0, Util::utf8len(candidate) - 1);
    candidate += input;
    lastInputProvisional = provisional != 0;
    // Too long: the whole input is dropped, nothing is cut.
    if (Util::utf8len(candidate) <= maxLength) text = candidate;
}

bool TextBox::backPressed(Cubeshire* cubeshire, bool) {
    if (!focused) return false;
    finishEditing(cubeshire);
    return true;
}

void TextBox::setTextboxText(const std::string& newText) {
    // Replaces the text only during an edit and checks neither the valid characters nor the
    // length; setText works without the focus.
    if (focused) text = newText;
}

void TextBox::tick(Cubeshire* cubeshire) {
    if (cubeshire == nullptr) return;
    if (focused && !cubeshire->options.canModify(option)) {
        // The name was locked meanwhile: the edit is dropped, not stored.
        focused = false;
        // Hides the keyboard directly instead of through loseFocus, so the owner's callback does
        // not run.
        if (AppPlatform* platform = platformOf(cubeshire)) platform->hideKeyboard();
    }
    if (option != nullptr) enabled = cubeshire->options.canModify(option);
}

void TextBox::render(Cubeshire* cubeshire, int, int) {
    Font* font = cubeshire != nullptr ? cubeshire->font.get() : nullptr;
    if (enabled) {
        fill(x, y, x + width, y + height, static_cast<int>(0xFF373535u));
        drawRect(x, y, x + width, y + height, static_cast<int>(0xFF676060u), 1);
        if (font != nullptr) font->draw(text, static_cast<float>(x + 5), static_cast<float>(y + 5), static_cast<int>(0xFFFFFFFFu));
    } else if (font != nullptr) {
        font->draw(text, static_cast<float>(x + 5), static_cast<float>(y + 5), static_cast<int>(0xFF808080u));
    }
}

void TextBox::topRender(Cubeshire* cubeshire, int mouseX, int mouseY) {
    if (!focused) return;
    int screenWidth = 0, screenHeight = 0;
    screenSize(cubeshire, screenWidth, screenHeight);
    // Covers the whole screen first, so the hint, the frame and the button must be drawn after it.
    fill(0, 0, screenWidth, screenHeight, static_cast<int>(0xFF000000u));
    Font* font = cubeshire != nullptr ? cubeshire->font.get() : nullptr;
    if (font != nullptr) font->draw(hint, 5.0f, 5.0f, static_cast<int>(0xFFCCCCCCu));
    // The frame ends 5 units before a Done button at the right edge: 320 - 66 - 5 = 249.
    drawRect(5, 20, screenWidth - doneButton->width - 5, 37, static_cast<int>(0xFFFFFFFFu), 1);
    if (font != nullptr) {
        // The caret blinks with the wall clock's seconds.
        const std::string line = getEpochTimeS() % 2 == 1 ? text + "_" : text;
        font->draw(line, 10.0f, 25.0f, static_cast<int>(0xFFFFFFFFu));
    }
    doneButton->render(cubeshire, mouseX, mouseY);
}
