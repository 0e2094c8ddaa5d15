#include "client/gui/screens/touch/SelectWorldScreen.h"

#include <cstdio>

#include "client/Cubeshire.h"
#include "client/gui/components/touch/TouchWorldSelectionList.h"
#include "client/gui/screens/SelectWorldScreen.h"
#include "client/gui/screens/WorldNames.h"
#include "client/gui/screens/touch/DeleteWorldScreen.h"
#include "client/input/Mouse.h"
#include "platform/AppPlatform.h"
#include "util/ImageDef.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"

namespace Touch {

namespace {

ImageDef deleteIcon() { return ImageDef::cut("gui/touchgui.png", 150, 0, 34, 26); }

} // namespace

SelectWorldScreen::SelectWorldScreen()
    : deleteButton(1, ""), createButton(2, "Create new"), header(0, "Select world"), backButton(3, "Back"),
      worldButton(4, "") {
    deleteButton.setImageDef(deleteIcon(), true);
    deleteButton.active = false;
}

SelectWorldScreen::~SelectWorldScreen() = default;

void SelectWorldScreen::init() {
    worldList = std::make_unique<TouchWorldSelectionList>(cubeshire, width, height);
    loadLevelSource();
    worldList->commit();
    backButton.init(cubeshire);
    createButton.init(cubeshire);
    buttons = {&deleteButton, &createButton, &backButton, &header};
    listReady = Mouse::getButtonState(1) == 0;
    tabButtons = {&worldButton, &deleteButton, &createButton, &backButton};
}

void SelectWorldScreen::loadLevelSource() { ::SelectWorldScreen::readWorlds(cubeshire, levels, worldList.get()); }

std::string SelectWorldScreen::getUniqueLevelName(const std::string& name) {
    return WorldNames::unique(levels, name);
}

bool SelectWorldScreen::isIndexValid(int index) {
    return worldList && index >= 0 && index < worldList->getNumberOfItems() - 1;
}

void SelectWorldScreen::setupPositions() {
    backButton.x = 0;
    backButton.y = 0;
    createButton.x = width - createButton.width;
    createButton.y = 0;
    header.x = backButton.width;
    header.y = 0;
    header.width = width - backButton.width - createButton.width;
    header.height = createButton.height;
    deleteButton.x = (width - deleteButton.width) / 2;
    deleteButton.y = height - 30;
}

void SelectWorldScreen::render(int mouseX, int mouseY, float partialTick) {
    renderBackground(0);
    if (worldList) {
        if (listReady) {
            worldList->render(mouseX, mouseY, partialTick);
        } else {
            worldList->render(0, 0, partialTick);
            listReady = Mouse::getButtonState(1) == 0;
        }
    }
    Screen::render(mouseX, mouseY, partialTick);
}

void SelectWorldScreen::keyPressed(int key) {
    if (worldButton.highlighted && worldList && cubeshire != nullptr) {
        if (key == cubeshire->options.keyLeft.key) worldList->stepLeft();
        if (key == cubeshire->options.keyRight.key) worldList->stepRight();
    }
    Screen::keyPressed(key);
}

void SelectWorldScreen::buttonClicked(Button* button) {
    if (cubeshire == nullptr) return;
    if (button->id == createButton.id) {
        if (waitingForInput || hasStarted) return;
        if (AppPlatform* platform = cubeshire->platform()) platform->createUserInput(DIALOG_CREATE_WORLD);
        waitingForInput = true;
    } else if (button->id == deleteButton.id) {
        if (!worldList || !isIndexValid(worldList->currentIndex)) return;
        cubeshire->setScreen(new Touch::DeleteWorldScreen(worldList->summaries[worldList->currentIndex]));
    } else if (button->id == backButton.id) {
        ::SelectWorldScreen::backToTitle(cubeshire);
    } else if (button->id == worldButton.id && worldList) {
        worldList->selectItem(worldList->getItemAtPosition(width / 2, height / 2), false);
    }
}

bool SelectWorldScreen::handleBackEvent(bool down) {
    if (!down) ::SelectWorldScreen::backToTitle(cubeshire);
    return true;
}

void SelectWorldScreen::tick() {
    if (waitingForInput && worldList) {
        AppPlatform* platform = cubeshire != nullptr ? cubeshire->platform() : nullptr;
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
