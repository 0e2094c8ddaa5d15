/*
 * Runs the form that collects a name, a seed and a game type and starts a local world from them.
 * init builds the widgets, setupPositions lays them out from the screen size, and the input
 * methods pass events to the text boxes and then to Screen, unless a focused box takes them alone.
 * currentGameTypeButton is the one record of the chosen game type: the tabs are given its address
 * and isCreative reads it. The screen type decides the texts, where closing leads and what the
 * generate button starts.
 */
#include "client/gui/screens/CreateWorldScreen.h"

#include <cstdio>

#include "client/Cubeshire.h"
#include "client/gui/components/CategoryButton.h"
#include "client/gui/components/Label.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/components/TextBox.h"
#include "client/gui/screens/ManageQVRServerScreen.h"
#include "client/gui/screens/PlayScreen.h"
#include "client/gui/screens/ProgressScreen.h"
#include "client/gui/screens/WorldNames.h"
#include "client/gui/screens/WorldSeed.h"
#include "client/renderer/Tesselator.h"
#include "platform/AppPlatform.h"
#include "util/Clock.h"
#include "util/Util.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"

namespace {

constexpr const char* SPRITESHEET = "gui/spritesheet.png";
constexpr int NAME_LENGTH = 16;
constexpr int SEED_LENGTH = 32;
constexpr int TAB_WIDTH = 38;
constexpr int TAB_HEIGHT = 26;

} // namespace

CreateWorldScreen::CreateWorldScreen(CreateWorldScreenType type, const QVRServerListItem& item)
    : screenType(type), serverItem(item) {}

// Defaulted here because the header just forward-declares the widget classes, and unique_ptr needs
// their full definitions to delete them.
CreateWorldScreen::~CreateWorldScreen() = default;

void CreateWorldScreen::init() {
    header = std::make_unique<Touch::THeader>(0, screenType == CREATE_ONLINE_SERVER ? "Create a Havens Server"
                                                                                   : "Create a Local Game");
    generateButton =
        std::make_unique<Touch::TButton>(2, screenType == RESET_ONLINE_SERVER ? "Reset Haven" : "Generate World");
    generateButton->init(cubeshire, SPRITESHEET, IntRectangle{8, 32, 8, 8}, IntRectangle{0, 32, 8, 8}, 2, 2,
                         generateButton->width, generateButton->height);
    nameBox = std::make_unique<TextBox>(cubeshire, "Name", NAME_LENGTH, TextBox::extendedAcsii,
                                        TextBox::extendedAcsiiLength, nullptr, nullptr, 0, 0);
    // The form opens with the name from the server item it was given.
    nameBox->setText(serverItem.name);
    seedBox = std::make_unique<TextBox>(cubeshire, "Seed", SEED_LENGTH, TextBox::extendedAcsii,
                                        TextBox::extendedAcsiiLength, nullptr, nullptr, 0, 0);
    backButton = std::make_unique<Touch::TButton>(3, "Back");
    backButton->width = 38;
    backButton->height = 18;
    nameLabel = std::make_unique<Label>("Name", cubeshire, -1, 0, 0, 0, true);
    seedLabel = std::make_unique<Label>("Seed", cubeshire, -1, 0, 0, 0, true);
    descriptionLabel = std::make_unique<Label>("", cubeshire, -1, 0, 0, width / 2 - 17, true);
    statusLabel = std::make_unique<Label>(
        screenType == CREATE_ONLINE_SERVER ? "Creating new world..." : "Resetting your haven...", cubeshire, -1, 0, 0,
        0, true);
    backButton->init(cubeshire);

    NinePatchFactory factory(cubeshire != nullptr ? cubeshire->textures.get() : nullptr, SPRITESHEET);
    panelFrame = factory.createSymmetrical({34, 43, 14, 14}, 3, 3, 32, 32);
    // Both tab frames must exist before the two category buttons, which receive plain pointers to
    // them. The frames are shared, so one size has to fit both buttons.
    tabNormal = factory.createSymmetrical({8, 32, 8, 8}, 2, 2, TAB_WIDTH, TAB_HEIGHT);
    tabSelected = factory.createSymmetrical({0, 32, 8, 8}, 2, 2, TAB_WIDTH, TAB_HEIGHT);
    // Takes the address of currentGameTypeButton, not its value, so a later change of selection
    // needs no call to the buttons.
    creativeButton = std::make_unique<CategoryButton>("Creative", 4, tabNormal.get(), tabSelected.get(),
                                                      &currentGameTypeButton);
    survivalButton = std::make_unique<CategoryButton>("Survival", 5, tabNormal.get(), tabSelected.get(),
                                                      &currentGameTypeButton);
    for (CategoryButton* b : {creativeButton.get(), survivalButton.get()}) {
        b->width = TAB_WIDTH;
        b->height = TAB_HEIGHT;
        b->setYOffset(9);
    }
    // Anything but the exact text "creative", an empty mode included, selects Survival.
    currentGameTypeButton = serverItem.gameMode == "creative" ? static_cast<Button*>(creativeButton.get())
                                                              : static_cast<Button*>(survivalButton.get());
    setGameType(isCreative());

    // The text boxes and labels are not in this list, so render and the input methods have to
    // serve them by hand.
    buttons = {header.get(), generateButton.get(), backButton.get(), creativeButton.get(), survivalButton.get()};
    tabButtons = {creativeButton.get(), survivalButton.get(), backButton.get(), generateButton.get()};
}

void CreateWorldScreen::setupPositions() {
    // header stands for the whole set of widgets: it is null until init has run, and the other
    // methods that test it rely on the same rule.
    if (!header) return;
    const int w = width;
    const int h = height;
    backButton->x = 4;
    backButton->y = 4;
    header->x = 0;
    header->y = 0;
    header->width = w;
    // The back button's height with a margin of 4 above and below.
    header->height = backButton->height + 8;

    generateButton->width = static_cast<int>(w / 2.3);

    descriptionLabel->setWidth(w / 2 - 12);
    // Centres the text on the right half, 3 pixels to the left. At w = 480 and a label width of
    // 228, x is 360 - 114 - 3 = 243 and the right edge is 471.
    descriptionLabel->x = (w / 4 + w / 2) - descriptionLabel->width / 2 - 3;
    descriptionLabel->y = header->height + 15;

    // Two tabs and the gap between them share the label's width. At w = 480 the generate button is
    // 208 wide and each tab 99, so the tabs cover 243 to 342 and 372 to 471.
    const int tabWidth = generateButton->width / 2 - 5;
    for (CategoryButton* b : {creativeButton.get(), survivalButton.get()}) {
        b->width = tabWidth;
        b->y = h / 2 + 10;
    }
    creativeButton->x = descriptionLabel->x;
    survivalButton->x = descriptionLabel->x + descriptionLabel->width - survivalButton->width;

    generateButton->x = w / 2 - generateButton->width / 2;
    // Depends on the tab position set above, and the panel height below depends on this one, so
    // the order of these steps matters.
    generateButton->y = creativeButton->y + creativeButton->height + 10;

    const auto tabW = static_cast<float>(creativeButton->width);
    const auto tabH = static_cast<float>(creativeButton->height);
    tabNormal->setSize(tabW, tabH);
    tabSelected->setSize(tabW, tabH);

    nameLabel->x = 11;
    seedLabel->x = 11;
    for (TextBox* box : {nameBox.get(), seedBox.get()}) {
        box->x = 10;
        box->width = 100;
    }
    nameLabel->y = header->height + 15;
    nameBox->y = header->height + 25;
    seedLabel->y = nameBox->y + nameBox->height + 13;
    seedBox->y = nameBox->y + nameBox->height + 23;

    statusLabel->x = w / 2 - statusLabel->width / 2;
    // Half of the frame's element height (the default 24) below its top.
    statusLabel->y = descriptionLabel->y + 7;

    // render draws the panel at x = 5 and 5 pixels above the description, so the extra 10 in each
    // direction leaves an equal margin on the opposite side.
    panelFrame->setSize(static_cast<float>(w - 10),
                        static_cast<float>(generateButton->y + generateButton->height - descriptionLabel->y + 10));
    setGameType(isCreative());
}

void CreateWorldScreen::render(int mouseX, int mouseY, float partialTick) {
    if (!header) return;
    // While a box is being edited, just the background and the two boxes are drawn, through
    // topRender; the panel, labels and buttons are left out.
    if (focusedBox() != nullptr) {
        renderBackground(0);
        nameBox->topRender(cubeshire, mouseX, mouseY);
        seedBox->topRender(cubeshire, mouseX, mouseY);
        return;
    }
    renderMenuBackground(partialTick);
    panelFrame->draw(Tesselator::instance, 5.0f, static_cast<float>(descriptionLabel->y - 5));
    // The waiting state swaps the labels and text boxes for the status line. The buttons are still
    // drawn by Screen::render, apart from those waitForQVR has hidden.
    if (waiting) {
        statusLabel->render(cubeshire, mouseX, mouseY);
    } else {
        nameLabel->render(cubeshire, mouseX, mouseY);
        nameBox->render(cubeshire, mouseX, mouseY);
        seedLabel->render(cubeshire, mouseX, mouseY);
        seedBox->render(cubeshire, mouseX, mouseY);
        descriptionLabel->render(cubeshire, mouseX, mouseY);
    }
    // Names Screen directly, so the drawing of the SelectWorldScreen base is passed over. The
    // input methods below do the same.
    Screen::render(mouseX, mouseY, partialTick);
}

TextBox* CreateWorldScreen::focusedBox() {
    if (nameBox && nameBox->isFocused()) return nameBox.get();
    if (seedBox && seedBox->isFocused()) return seedBox.get();
    return nullptr;
}

void CreateWorldScreen::mouseClicked(int x, int y, int button) {
    if (!header) return;
    // A focused box takes the click alone, so a button lying under it cannot react. Without focus
    // both boxes see the click, which lets either of them gain focus, and then the buttons do.
    if (TextBox* box = focusedBox()) return box->focusuedMouseClicked(cubeshire, x, y, button);
    nameBox->mouseClicked(cubeshire, x, y, button);
    seedBox->mouseClicked(cubeshire, x, y, button);
    Screen::mouseClicked(x, y, button);
}

void CreateWorldScreen::mouseReleased(int x, int y, int button) {
    if (!header) return;
    if (TextBox* box = focusedBox()) return box->focusuedMouseReleased(cubeshire, x, y, button);
    nameBox->mouseReleased(cubeshire, x, y, button);
    seedBox->mouseReleased(cubeshire, x, y, button);
    Screen::mouseReleased(x, y, button);
}

void CreateWorldScreen::keyPressed(int key) {
    if (!header) return;
    if (TextBox* box = focusedBox()) return box->keyPressed(cubeshire, key);
    nameBox->keyPressed(cubeshire, key);
    seedBox->keyPressed(cubeshire, key);
    Screen::keyPressed(key);
}

void CreateWorldScreen::keyboardNewChar(const std::string& text, unsigned char flag) {
    if (!header) return;
    if (TextBox* box = focusedBox()) return box->keyboardNewChar(cubeshire, text, flag);
    nameBox->keyboardNewChar(cubeshire, text, flag);
    seedBox->keyboardNewChar(cubeshire, text, flag);
    Screen::keyboardNewChar(text, flag);
}

void CreateWorldScreen::setTextboxText(const std::string& text) {
    // Text that arrives when no box is focused is dropped.
    if (TextBox* box = focusedBox()) box->setTextboxText(text);
}

// Acts on release and consumes the press. With a focused box, the boxes are asked first, and the
// form closes if neither reports the event as handled.
bool CreateWorldScreen::handleBackEvent(bool down) {
    if (down) return true;
    if (focusedBox() != nullptr) {
        if (seedBox->backPressed(cubeshire, false)) return true;
        if (nameBox->backPressed(cubeshire, false)) return true;
    }
    closeScreen();
    return true;
}

void CreateWorldScreen::buttonClicked(Button* button) {
    if (button == backButton.get()) {
        closeScreen();
    } else if (button == creativeButton.get() || button == survivalButton.get()) {
        chooseGameType(button);
    } else if (button == generateButton.get()) {
        if (screenType == CREATE_LOCAL_WORLD) generateLocalGame();
        else if (screenType == CREATE_ONLINE_SERVER || screenType == RESET_ONLINE_SERVER) generateQVRGame(0);
    }
}

// The selection is stored first because isCreative and the tabs read it; setGameType itself
// changes just the description.
void CreateWorldScreen::chooseGameType(Button* button) {
    currentGameTypeButton = button;
    setGameType(button == creativeButton.get());
}

void CreateWorldScreen::closeScreen() {
    if (cubeshire == nullptr) return;
    // Resetting returns to the management screen of the same server. The other two types go to
    // PlayScreen, which is told whether the form was for a local world.
    if (screenType == RESET_ONLINE_SERVER) cubeshire->setScreen(new ManageQVRServerScreen(serverItem));
    else cubeshire->setScreen(new PlayScreen(screenType == CREATE_LOCAL_WORLD));
}

std::string CreateWorldScreen::getLevelName() {
    const std::string text = nameBox ? nameBox->getText() : std::string();
    return text.empty() ? DEFAULT_NAME : text;
}

int CreateWorldScreen::getSeed() {
    const std::string text = seedBox ? seedBox->getText() : std::string();
    if (text.size() < 2) return getEpochTimeS();
    const std::string trimmed = Util::stringTrim(text);
    // A text of spaces is blank after trimming and takes the clock as well, so fromText receives
    // at least one character.
    if (trimmed.empty()) return getEpochTimeS();
    return WorldSeed::fromText(trimmed);
}

bool CreateWorldScreen::isCreative() {
    // The null test matters before init: both pointers are null then, and comparing them alone
    // would report Creative.
    return currentGameTypeButton != nullptr && currentGameTypeButton == creativeButton.get();
}

void CreateWorldScreen::setGameType(unsigned char creative) {
    if (descriptionLabel) descriptionLabel->setText(creative != 0 ? CREATIVE_TEXT : SURVIVAL_TEXT);
}

// Hides the two tabs and the generate button but leaves the back button, so the player can still
// leave. The null test allows a call before init.
void CreateWorldScreen::waitForQVR() {
    for (Button* b : {static_cast<Button*>(creativeButton.get()), static_cast<Button*>(survivalButton.get()),
                      static_cast<Button*>(generateButton.get())})
        if (b != nullptr) b->setVisible(false);
    waiting = true;
}

void CreateWorldScreen::generateQVRGame(unsigned char) {
    std::printf("CreateWorldScreen::generateQVRGame - not implemented\n");
}

void CreateWorldScreen::generateLocalGame() {
    // A second click before the progress screen takes over starts nothing.
    if (cubeshire == nullptr || hasStarted) return;
    // The list of worlds is loaded before a unique id is asked for, so that worlds already present
    // can be taken into account.
    if (cubeshire->getLevelSource() != nullptr) cubeshire->getLevelSource()->getLevelList(levels);
    const std::string name = getLevelName();
    // The id is derived from the name and made unique, while the name itself goes on to startLevel
    // as typed. Two worlds can therefore share a name but not an id.
    const std::string id = getUniqueLevelName(WorldNames::idText(name, DEFAULT_NAME));
    const int seed = getSeed();
    const bool seedTyped = seedBox && !seedBox->getText().empty();

    // Usage statistics first: the progress screen replaces this one.
    std::printf("stringifyNext - not implemented\n");
    const std::string stats = Util::simpleFormat(seedTyped ? "{\"%\": \"%\"}" : "{\"%\": \"%\", \"%\": \"%\"}", {});
    // Tracking is skipped without a platform; the world is started either way.
    if (AppPlatform* platform = cubeshire->platform()) platform->statsTrackData("create_world", stats);

    // The game type is passed as 1 for Creative and 0 for Survival. All form values are read by
    // this point, since the form may be replaced once the level starts.
    startLevel(id, name, seed, isCreative() ? 1 : 0);
}
