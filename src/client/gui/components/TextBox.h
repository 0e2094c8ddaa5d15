#pragma once

#include <memory>
#include <string>

#include "client/Options.h"
#include "client/gui/components/GuiElement.h"

class Button;
class Cubeshire;
class Screen;
namespace Touch {
class TButton;
}

// The one-line text field of the menus. Clicking it starts editing: it takes
// the focus, shows the platform's keyboard and, while focused, draws a
// full-screen editing overlay with a Done button. Editing ends with Done,
// Return or the back key. Bound to a string option it writes the text back
// into the option; on a screen it tells its owner through a callback.
class TextBox : public GuiElement {
public:
    using Callback = void (Screen::*)(int);

    // Option form: edits the option (the player name).
    TextBox(Cubeshire* cubeshire, const Options::Option* option, const std::string& hint);
    // Screen form: the owner's callback gets `key` when editing ends; the
    // int after the callback is not used.
    TextBox(Cubeshire* cubeshire, const std::string& hint, int maxLength, const char* validChars,
            int validCharsLength, Screen* owner, Callback callback, int unused, int key);
    ~TextBox() override;

    void tick(Cubeshire* cubeshire) override;
    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    void topRender(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    void mouseClicked(Cubeshire* cubeshire, int x, int y, int button) override;
    void mouseReleased(Cubeshire* cubeshire, int x, int y, int button) override;
    void focusuedMouseClicked(Cubeshire* cubeshire, int x, int y, int button) override;
    void focusuedMouseReleased(Cubeshire* cubeshire, int x, int y, int button) override;
    void keyPressed(Cubeshire* cubeshire, int key) override;
    void keyboardNewChar(Cubeshire* cubeshire, std::string text, unsigned char provisional) override;
    bool backPressed(Cubeshire* cubeshire, bool down) override;
    bool suppressOtherGUI() override { return focused; }
    void setTextboxText(const std::string& text) override;

    virtual void setFocus(Cubeshire* cubeshire);
    virtual bool loseFocus(Cubeshire* cubeshire);
    // Stores the text in the bound option and shows what the option holds.
    void updateText(Cubeshire* cubeshire);

    int getKey() const { return key; }
    const std::string& getText() const { return text; }
    void setText(const std::string& newText) { text = newText; }
    void setValidChars(const char* chars, unsigned int length);
    bool isFocused() const { return focused; }
    bool isEnabled() const { return enabled; }
    Touch::TButton* getDoneButton() const { return doneButton.get(); }

    // Letters, digits and 24 punctuation marks and space: the player name's.
    static const char* const extendedAcsii;
    static const char* const numberChars;
    static const int extendedAcsiiLength;
    static const int numberCharsLength;

private:
    void makeDoneButton(Cubeshire* cubeshire);
    // Done, Return and Back all end an edit the same way.
    void finishEditing(Cubeshire* cubeshire);
    bool accepts(const std::string& input) const;

    int key = -1;
    std::unique_ptr<Touch::TButton> doneButton;
    Button* pressedButton = nullptr;
    bool pressed = false;
    const Options::Option* option = nullptr;
    std::string text;
    std::string hint;
    bool focused = false;
    int maxLength = 16;
    const char* validChars = nullptr;
    unsigned int validCharsLength = 0;
    Callback callback = nullptr;
    Screen* owner = nullptr;
    bool enabled = true;
    bool lastInputProvisional = false;
};
