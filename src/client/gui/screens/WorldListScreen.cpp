/*
 * Fills the carousel that the derived form supplies and turns buttons and keys into steps, dialogs
 * and screen changes. The carousel's summaries can be shorter than levels, so an index into one is
 * not an index into the other; selection and deletion go by summaries, unique names by levels.
 * Methods that need the carousel check it for null, as it may not exist yet.
 */
#include "client/gui/screens/WorldListScreen.h"

#include <algorithm>

#include "client/Cubeshire.h"
#include "client/gui/components/WorldSelectionList.h"
#include "client/gui/screens/WorldNames.h"
#include "client/input/Mouse.h"
#include "platform/AppPlatform.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"

WorldListScreen::WorldListScreen() : worldButton(WORLD_ID, "") {}

WorldListScreen::~WorldListScreen() = default;

void WorldListScreen::loadLevelSource() {
    if (cubeshire != nullptr && cubeshire->getLevelSource() != nullptr)
        cubeshire->getLevelSource()->getLevelList(levels);
    std::stable_sort(levels.begin(), levels.end());
    WorldSelectionList* list = carousel();
    if (list == nullptr) return;
    // Entries are appended, so the carousel should still be empty when this runs.
    for (const LevelSummary& level : levels)
        if (level.levelId != LevelStorageSource::TempLevelId) list->summaries.push_back(level);
}

std::string WorldListScreen::getUniqueLevelName(const std::string& name) { return WorldNames::unique(levels, name); }

bool WorldListScreen::isIndexValid(int index) {
    WorldSelectionList* list = carousel();
    return list != nullptr && index >= 0 && index < static_cast<int>(list->summaries.size());
}

void WorldListScreen::backToTitle(Cubeshire* cubeshire) {
    if (cubeshire == nullptr) return;
    cubeshire->cancelLocateMultiplayer();
    cubeshire->screenChooser.setScreen(ScreenChooser::START_MENU);
}

void WorldListScreen::renderCarousel(int mouseX, int mouseY, float partialTick) {
    WorldSelectionList* list = carousel();
    if (list == nullptr) return;
    if (listReady) {
        list->render(mouseX, mouseY, partialTick);
    } else {
        list->render(0, 0, partialTick);
        // The button is sampled after drawing, so the real pointer reaches the carousel from the
        // next frame at the earliest.
        listReady = Mouse::getButtonState(1) == 0;
    }
}

void WorldListScreen::keyPressed(int key) {
    WorldSelectionList* list = carousel();
    if (worldButton.highlighted && list != nullptr && cubeshire != nullptr) {
        if (key == cubeshire->options.keyLeft.key) list->stepLeft();
        if (key == cubeshire->options.keyRight.key) list->stepRight();
    }
    Screen::keyPressed(key);
}

void WorldListScreen::buttonClicked(Button* button) {
    if (cubeshire == nullptr) return;
    WorldSelectionList* list = carousel();
    if (button->id == CREATE_ID) {
        // Once the dialog has been asked for, waitingForInput turns further presses away, so a
        // second dialog can't open on top.
        if (waitingForInput || hasStarted) return;
        if (AppPlatform* platform = cubeshire->platform()) platform->createUserInput(DIALOG_CREATE_WORLD);
        waitingForInput = true;
    } else if (button->id == DELETE_ID) {
        // The index is checked before use because the carousel's current entry need not be a
        // world.
        if (list == nullptr || !isIndexValid(list->currentIndex)) return;
        cubeshire->setScreen(deleteScreenFor(list->summaries[static_cast<size_t>(list->currentIndex)]));
    } else if (button->id == BACK_ID) {
        backToTitle(cubeshire);
    } else if (button->id == WORLD_ID && list != nullptr) {
        list->selectItem(list->getItemAtPosition(width / 2, height / 2), false);
    }
}

bool WorldListScreen::handleBackEvent(bool down) {
    // Leaves on release only; the press is consumed without effect, so one push of the key goes
    // back once.
    if (!down) backToTitle(cubeshire);
    return true;
}
