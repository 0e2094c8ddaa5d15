/*
 * Runs the touch list of saved worlds. The init method creates the carousel, loads the worlds into
 * it and registers the widgets; setupPositions lays out a top row of back, header and create, and
 * render draws the background, the carousel and then the base screen. The overrides carousel and
 * deleteScreenFor supply this screen's own list and delete dialog.
 */
#include "client/gui/screens/touch/SelectWorldScreen.h"

#include <cstdio>

#include "client/Cubeshire.h"
#include "client/gui/components/touch/TouchWorldSelectionList.h"
#include "client/gui/screens/touch/DeleteWorldScreen.h"
#include "client/input/Mouse.h"
#include "platform/AppPlatform.h"
#include "util/ImageDef.h"

namespace Touch {

namespace {

ImageDef deleteIcon() { return ImageDef::cut("gui/touchgui.png", 150, 0, 34, 26); }

} // namespace

SelectWorldScreen::SelectWorldScreen()
    : deleteButton(DELETE_ID, ""), createButton(CREATE_ID, "Create new"), header(0, "Select world"),
      backButton(BACK_ID, "Back") {
    deleteButton.setImageDef(deleteIcon(), true);
    deleteButton.active = false;
}

// Defaulted here, where TouchWorldSelectionList is a complete type: the header only
// forward-declares it, and unique_ptr needs the full type to delete it.
SelectWorldScreen::~SelectWorldScreen() = default;

WorldSelectionList* SelectWorldScreen::carousel() { return worldList.get(); }

Screen* SelectWorldScreen::deleteScreenFor(const LevelSummary& world) { return new Touch::DeleteWorldScreen(world); }

void SelectWorldScreen::init() {
    worldList = std::make_unique<TouchWorldSelectionList>(cubeshire, width, height);
    loadLevelSource();
    worldList->commit();
    backButton.init(cubeshire);
    createButton.init(cubeshire);
    buttons = {&deleteButton, &createButton, &backButton, &header};
    // A button still held from the previous screen leaves this false when the list opens.
    listReady = Mouse::getButtonState(1) == 0;
    tabButtons = {&worldButton, &deleteButton, &createButton, &backButton};
}

void SelectWorldScreen::setupPositions() {
    backButton.x = 0;
    backButton.y = 0;
    createButton.x = width - createButton.width;
    createButton.y = 0;
    header.x = backButton.width;
    header.y = 0;
    // The header takes what the two corner buttons leave: on a screen 320 wide with buttons 60 and
    // 80 wide, it gets 180.
    header.width = width - backButton.width - createButton.width;
    header.height = createButton.height;
    deleteButton.x = (width - deleteButton.width) / 2;
    deleteButton.y = height - 30;
}

void SelectWorldScreen::render(int mouseX, int mouseY, float partialTick) {
    renderBackground(0);
    renderCarousel(mouseX, mouseY, partialTick);
    Screen::render(mouseX, mouseY, partialTick);
}

void SelectWorldScreen::tick() {
    if (waitingForInput && worldList) {
        AppPlatform* platform = cubeshire != nullptr ? cubeshire->platform() : nullptr;
        // Without a platform the status is 0, which counts as finished, so the wait cannot last
        // forever; a negative status keeps it going.
        const int status = platform != nullptr ? platform->getUserInputStatus() : 0;
        // Taps while the dialog is open pick nothing; its entries are not used.
        worldList->chosen = false;
        if (status >= 0) {
            waitingForInput = false;
            worldList->chosenIndex = -1;
        }
    } else if (worldList) {
        worldList->tick();
    }
    std::printf("Touch::SelectWorldScreen::tick - not implemented\n");
}

} // namespace Touch
