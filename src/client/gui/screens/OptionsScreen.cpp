/*
 * Builds the tabs and option panes, lays them out and passes input to the pane in view. Tabs and
 * panes are paired by index, so createCategoryButtons and generateOptionScreens must keep the same
 * order. init makes the widgets, then setupPositions places them and selects a category, which
 * sets currentPane. While that pane suppresses the other GUI, it alone gets mouse input and
 * drawing. Back and the back key both leave through closeScreen, which saves the options first.
 */
#include "client/gui/screens/OptionsScreen.h"

#include "client/Cubeshire.h"
#include "client/gui/components/CategoryButton.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/gui/components/OptionsGroup.h"
#include "client/gui/components/OptionsPane.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/screens/PauseScreen.h"
#include "util/ImageDef.h"

using Option = Options::Option;

namespace {
constexpr int TitleScreenId = 1;
} // namespace

OptionsScreen::OptionsScreen(bool fromPause) : fromPause(fromPause) {}

// Widgets go before the pointers to them in the screen's lists are gone.
OptionsScreen::~OptionsScreen() = default;

void OptionsScreen::init() {
    categoryButtonSize = 28;
    header = std::make_unique<Touch::THeader>(0, "Options");
    backButton = std::make_unique<Touch::TButton>(1, "Back");
    backButton->width = 38;
    backButton->height = 18;
    if (cubeshire != nullptr && cubeshire->textures) backButton->init(cubeshire);
    // The screen's lists hold plain pointers, while the unique_ptr members own the widgets. A
    // widget must therefore not be replaced while it is still listed.
    buttons.push_back(header.get());
    buttons.push_back(backButton.get());
    createCategoryButtons();
    for (const std::unique_ptr<ImageButton>& button : categoryButtons) {
        buttons.push_back(button.get());
        tabButtons.push_back(button.get());
    }
    generateOptionScreens();
}

void OptionsScreen::createCategoryButtons() {
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    NinePatchFactory factory(textures, "gui/spritesheet.png");
    // Both layers are made before the tabs, because the tabs are given plain pointers to them.
    categoryNormalLayer = factory.createSymmetrical(IntRectangle{8, 32, 8, 8}, 2, 2, 28, 28);
    categorySelectedLayer = factory.createSymmetrical(IntRectangle{0, 32, 8, 8}, 2, 2, 28, 28);
    ImageDef image;
    image.name = "gui/touchgui2.png";
    image.width = 28.0f;
    image.height = 28.0f;
    // The ids run from 2 to 5 in the order of the panes, and buttonClicked subtracts
    // FirstCategoryId to get the index back. The positions of 0, 0 passed below are replaced by
    // setupPositions.
    int id = FirstCategoryId;
    id = createCategoryButton(id, categoryButtonSize, image, 134, 0, 0, 0);
    id = createCategoryButton(id, categoryButtonSize, image, 106, 0, 0, 0);
    id = createCategoryButton(id, categoryButtonSize, image, 134, 28, 0, 0);
    createCategoryButton(id, categoryButtonSize, image, 106, 28, 0, 0);
}

// Each tab receives the address of selectedCategory, not its present value, so one assignment in
// selectCategory reaches them all. The same ImageDef is reused from call to call with a new source
// corner, and the returned id is the next free one.
int OptionsScreen::createCategoryButton(int id, int size, ImageDef& image, int texelX, int texelY, int x, int y) {
    auto button = std::make_unique<CategoryButton>(id, categoryNormalLayer.get(), categorySelectedLayer.get(),
                                                   &selectedCategory);
    image.sourceX = texelX;
    image.sourceY = texelY;
    image.sourceWidth = 28;
    image.sourceHeight = 28;
    image.useSourceRect = true;
    button->x = x;
    button->y = y;
    button->setImageDef(image, true);
    button->width = size;
    button->height = size;
    categoryButtons.push_back(std::move(button));
    return id + 1;
}

void OptionsScreen::generateOptionScreens() {
    // The panes must exist before the lines below fill them by index. A null game is passed on to
    // the items unchanged.
    for (int i = 0; i < CategoryCount; ++i) optionPanes.push_back(std::make_unique<OptionsPane>());
    Cubeshire* game = cubeshire;

    optionPanes[0]->createOptionsGroup("options.group.game")
        .addOptionItem(&Option::NAME, game)
        .addOptionItem(&Option::DIFFICULTY, game)
        .addOptionItem(&Option::THIRD_PERSON, game)
        .addOptionItem(&Option::SERVER_VISIBLE, game);
    optionPanes[0]->createOptionsGroup("options.group.havens").addLoginItem(game);

    optionPanes[1]->createOptionsGroup("options.group.input")
        .addOptionItem(&Option::SENSITIVITY, game)
        .addOptionItem(&Option::INVERT_MOUSE, game)
        .addOptionItem(&Option::LEFT_HANDED, game)
        .addOptionItem(&Option::USE_TOUCHSCREEN, game)
        .addOptionItem(&Option::USE_TOUCH_JOYPAD, game)
        .addOptionItem(&Option::PIXELS_PER_MILLIMETER, game);
    // The feedback group is added only when a platform is present and reports vibration. Otherwise
    // the input pane has a single group.
    if (game != nullptr && game->platform() != nullptr && game->platform()->supportsVibration())
        optionPanes[1]->createOptionsGroup("options.group.feedback").addOptionItem(&Option::DESTROY_VIBRATION, game);

    optionPanes[2]->createOptionsGroup("options.group.graphics")
        .addOptionItem(&Option::RENDER_DISTANCE, game)
        .addOptionItem(&Option::GRAPHICS, game)
        .addOptionItem(&Option::FANCY_SKIES, game)
        .addOptionItem(&Option::ANIMATE_TEXTURES, game);
    optionPanes[2]->createOptionsGroup("options.group.graphics.experimental").addOptionItem(&Option::HIDE_GUI, game);

    optionPanes[3]->createOptionsGroup("options.group.audio").addOptionItem(&Option::SOUND, game);
}

int OptionsScreen::selectedIndex() const {
    for (size_t i = 0; i < categoryButtons.size(); ++i)
        if (categoryButtons[i].get() == selectedCategory) return static_cast<int>(i);
    // Nothing is selected before the first layout, so index 0 makes that layout open the game
    // category.
    return 0;
}

void OptionsScreen::setupPositions() {
    // Before init there are no tabs and no header either, so this return also guards the header
    // accesses below.
    if (categoryButtons.empty()) return;
    const int count = static_cast<int>(categoryButtons.size());
    int buttonY = header->height + 3 + (height - header->height - count * categoryButtonSize - 2) / 2;
    for (const std::unique_ptr<ImageButton>& button : categoryButtons) {
        button->x = 5;
        button->y = buttonY;
        buttonY += categoryButtonSize + 1;
    }
    backButton->x = 4;
    backButton->y = 4;
    header->x = 0;
    header->y = 0;
    header->width = width;
    // With Back 18 high and placed at y 4, a header of 26 leaves 4 units above and below it.
    header->height = backButton->height + 8;
    // With tabs 28 wide the panes start at 48, which is 15 units past the tabs' right edge at 33.
    const int paneX = categoryButtons[0]->width + 20;
    const int paneY = header->height + 3;
    // The hidden panes are laid out too, so changing the category later only has to swap
    // currentPane. With a header of 26 and a screen 240 high, a pane starts at 29 and is 211 high,
    // ending at the bottom edge.
    for (const std::unique_ptr<OptionsPane>& pane : optionPanes) {
        pane->x = paneX;
        pane->y = paneY;
        pane->width = width - paneX;
        pane->height = height - header->height - 3;
        pane->setupPositions();
    }
    // A resize keeps the category the player chose (the first at the start).
    selectCategory(selectedIndex());
}

void OptionsScreen::selectCategory(int index) {
    // An index out of range leaves the earlier category and pane in place.
    if (index < 0 || index >= static_cast<int>(categoryButtons.size())) return;
    selectedCategory = categoryButtons[static_cast<size_t>(index)].get();
    // The flag is written on each tab, which clears the old highlight in the same pass that sets
    // the new one.
    for (const std::unique_ptr<ImageButton>& button : categoryButtons)
        button->highlighted = button.get() == selectedCategory;
    if (index < static_cast<int>(optionPanes.size())) currentPane = optionPanes[static_cast<size_t>(index)].get();
}

void OptionsScreen::buttonClicked(Button* button) {
    if (button == backButton.get()) {
        closeScreen();
        return;
    }
    // Id 4 gives index 2, the graphics pane. Ids below FirstCategoryId, such as the header's 0,
    // give a negative index and are ignored.
    const int index = button->id - FirstCategoryId;
    if (index >= 0 && index < CategoryCount) selectCategory(index);
}

void OptionsScreen::closeScreen() {
    if (cubeshire == nullptr) return;
    // Saving comes before either change of screen, so both ways out keep the player's changes.
    cubeshire->options.save();
    if (fromPause) cubeshire->setScreen(new PauseScreen(false));
    else cubeshire->screenChooser.setScreen(TitleScreenId);
}

bool OptionsScreen::handleBackEvent(bool down) {
    // The screen acts on the key's release. The press is reported as handled, so nothing else
    // should answer it.
    if (down) return true;
    // The back key first ends an edit of the name; only then does it leave.
    if (currentPane != nullptr && currentPane->suppressOtherGUI() && currentPane->backPressed(cubeshire, false))
        return true;
    closeScreen();
    return true;
}

void OptionsScreen::mouseClicked(int x, int y, int button) {
    // A pane that suppresses the other GUI takes the click alone, so the tabs and Back cannot
    // react during an edit.
    if (currentPane != nullptr && currentPane->suppressOtherGUI()) {
        currentPane->focusuedMouseClicked(cubeshire, x, y, button);
        return;
    }
    // The pane is served before the base class, because a press on Back can end in closeScreen and
    // the pane should not be used after that.
    if (currentPane != nullptr) currentPane->mouseClicked(cubeshire, x, y, button);
    Screen::mouseClicked(x, y, button);
}

void OptionsScreen::mouseReleased(int x, int y, int button) {
    if (currentPane != nullptr && currentPane->suppressOtherGUI()) {
        currentPane->focusuedMouseReleased(cubeshire, x, y, button);
        return;
    }
    if (currentPane != nullptr) currentPane->mouseReleased(cubeshire, x, y, button);
    Screen::mouseReleased(x, y, button);
}

void OptionsScreen::keyPressed(int key) {
    // Keys go to the pane alone: the base class's handler is not called from here.
    if (currentPane != nullptr) currentPane->keyPressed(cubeshire, key);
}

void OptionsScreen::keyboardNewChar(const std::string& text, unsigned char flag) {
    if (currentPane != nullptr) currentPane->keyboardNewChar(cubeshire, text, flag);
}

void OptionsScreen::setTextboxText(const std::string& text) {
    if (currentPane != nullptr) currentPane->setTextboxText(text);
}

void OptionsScreen::tick() {
    if (currentPane != nullptr) currentPane->tick(cubeshire);
    Screen::tick();
}

void OptionsScreen::render(int mouseX, int mouseY, float partialTick) {
    // The pane's topRender replaces the whole frame, so the background, tabs and header are not
    // drawn during an edit.
    if (currentPane != nullptr && currentPane->suppressOtherGUI()) {
        currentPane->topRender(cubeshire, mouseX, mouseY);
        return;
    }
    // When opened from the pause screen the game stays visible behind, as renderGameBehind allows,
    // so the menu background is left out.
    if (!fromPause) renderMenuBackground(partialTick);
    renderBackground(0);
    // The strip is 38 wide, which gives a 28-unit tab at x 5 a margin of 5 on both sides. It is
    // filled before Screen::render so that the tabs lie on top of it.
    fill(0, 0, categoryButtonSize + 10, height, static_cast<int>(0xFF958782u));
    Screen::render(mouseX, mouseY, partialTick);
    if (currentPane != nullptr) currentPane->render(cubeshire, mouseX, mouseY);
}
