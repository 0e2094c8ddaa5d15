/*
 * Lets the player enter a name, address and port and adds them to the external server list. init
 * builds the controls, setupPositions lays them out and render draws a panel behind them. Both
 * buttons arrive in buttonClicked, which stores the server only if the three fields pass its
 * checks. Back and a successful add leave through closeScreen, which opens a PlayScreen.
 */
#include "client/gui/screens/AddExternalServerScreen.h"

#include "client/Cubeshire.h"
#include "client/ExternalServerFile.h"
#include "client/gui/components/Label.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/components/TextBox.h"
#include "client/gui/screens/PlayScreen.h"
#include "client/renderer/Tesselator.h"

namespace {

std::shared_ptr<Label> makeLabel(const char* text, Cubeshire* game) {
    return std::make_shared<Label>(text, game, -1, 0, 0, 0, true);
}

std::shared_ptr<TextBox> makeBox(Cubeshire* game, const char* title, int maxLength, const char* chars,
                                 int charsLength) {
    return std::make_shared<TextBox>(game, title, maxLength, chars, charsLength, nullptr, nullptr, 0, 0);
}

int bottom(const TextBox& box) { return box.y + box.height; }

} // namespace

AddExternalServerScreen::AddExternalServerScreen() = default;

AddExternalServerScreen::~AddExternalServerScreen() = default;

void AddExternalServerScreen::init() {
    header = std::make_shared<Touch::THeader>(0, "Add External Server");
    backButton = std::make_shared<Touch::TButton>(1, "Back", cubeshire);
    addButton = std::make_shared<Touch::TButton>(2, "Add Server", cubeshire);
    backButton->width = 38;
    backButton->height = 18;
    if (cubeshire != nullptr && cubeshire->textures) backButton->init(cubeshire);

    nameLabel = makeLabel("Server Name", cubeshire);
    nameBox = makeBox(cubeshire, "Server Name", 16, TextBox::extendedAcsii, TextBox::extendedAcsiiLength);
    addressLabel = makeLabel("Address", cubeshire);
    addressBox = makeBox(cubeshire, "Server Address", 256, TextBox::extendedAcsii, TextBox::extendedAcsiiLength);
    addressBox->setText("127.0.0.1");
    portLabel = makeLabel("Port", cubeshire);
    portBox = makeBox(cubeshire, "Server Port", 6, TextBox::numberChars, TextBox::numberCharsLength);
    portBox->setText("19132");
    infoLabel = makeLabel("Add server by IP/Address.", cubeshire);

    NinePatchFactory factory(cubeshire != nullptr ? cubeshire->textures.get() : nullptr, "gui/spritesheet.png");
    panelFrame = factory.createSymmetrical(IntRectangle{34, 43, 14, 14}, 3, 3, 32, 32);

    // Both lists hold bare pointers; the shared_ptr members own the controls and must outlive any
    // use of the lists.
    buttons = {header.get(), backButton.get(), addButton.get()};
    guiElements = {nameLabel.get(), nameBox.get(), addressLabel.get(), addressBox.get(),
                   portLabel.get(), portBox.get(), infoLabel.get()};
}

// Does nothing until init has made the controls. The rows build on each other, so they are placed
// from top to bottom: a back button 18 high gives a header of 26, the name label at 36 and its box
// at 48, and each later row starts from the bottom of the box above.
void AddExternalServerScreen::setupPositions() {
    if (!backButton) return;
    const int b = backButton->height;
    backButton->x = 4;
    backButton->y = 4;
    header->x = 0;
    header->y = 0;
    header->width = width;
    header->height = b + 8;
    for (TextBox* box : {nameBox.get(), addressBox.get(), portBox.get()}) {
        box->x = 10;
        box->width = width / 2 - 10;
    }
    for (Label* label : {nameLabel.get(), addressLabel.get(), portLabel.get()}) label->x = 10;
    // Each label 8 and its box 18 below the row above.
    nameLabel->y = b + 18;
    nameBox->y = b + 30;
    addressLabel->y = bottom(*nameBox) + 8;
    addressBox->y = bottom(*nameBox) + 18;
    portLabel->y = bottom(*addressBox) + 8;
    portBox->y = bottom(*addressBox) + 18;

    infoLabel->x = width / 2 + 10;
    infoLabel->y = header->height + 10;
    infoLabel->setWidth(width / 2 - 20);
    // The label is laid out once its width is set and before its height is read, because the add
    // button's y depends on that height.
    infoLabel->setupPositions();
    // The division comes first and drops the remainder: at width 320, 310 / 4 is 77, so the button
    // is centred on 231.
    addButton->x = ((width - 10) / 4) * 3 - addButton->width / 2;
    addButton->y = infoLabel->y + infoLabel->height + 30;
    // Ten units less than the space below the header in both directions, which leaves a margin of
    // 5 on each side when render draws it at 5 and header height + 5.
    panelFrame->setSize(static_cast<float>(width - 10), static_cast<float>(height - header->height - 10));
}

void AddExternalServerScreen::render(int mouseX, int mouseY, float partialTick) {
    if (supppressedBySubWindow()) {
        renderBackground(0);
    } else {
        renderMenuBackground(partialTick);
        panelFrame->draw(Tesselator::instance, 5.0f, static_cast<float>(header->height + 5));
    }
    Screen::render(mouseX, mouseY, partialTick);
}

int AddExternalServerScreen::parsePort(const std::string& text) {
    return ExternalServerFile::parseNumber(text, ExternalServerFile::MIN_PORT, ExternalServerFile::MAX_PORT);
}

void AddExternalServerScreen::buttonClicked(Button* button) {
    if (button == backButton.get()) {
        closeScreen();
        return;
    }
    if (button != addButton.get()) return;
    const int port = parsePort(portBox->getText());
    // A bad port or an empty field leaves the screen open with the entered text in place.
    if (port <= 0 || nameBox->getText().empty() || addressBox->getText().empty()) return;
    if (cubeshire != nullptr && cubeshire->externalServers)
        cubeshire->externalServers->addServer(nameBox->getText(), addressBox->getText(), port);
    closeScreen();
}

// Acts on the release and merely swallows the press. The back event goes first to elements that
// suppress the rest of the GUI, and the screen closes only if none of them consumes it.
bool AddExternalServerScreen::handleBackEvent(bool down) {
    if (down) return true;
    bool consumed = false;
    // backPressed stands before the "or" so that it still runs for later elements once one has
    // consumed the event.
    for (GuiElement* element : guiElements)
        if (element->suppressOtherGUI()) consumed = element->backPressed(cubeshire, false) || consumed;
    if (!consumed) closeScreen();
    return true;
}

// Callers do this as their last step and touch no member of the screen afterwards.
void AddExternalServerScreen::closeScreen() {
    if (cubeshire != nullptr) cubeshire->setScreen(new PlayScreen(true));
}
