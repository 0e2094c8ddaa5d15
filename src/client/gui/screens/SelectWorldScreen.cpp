#include "client/gui/screens/SelectWorldScreen.h"

#include <algorithm>

#include "client/Cubeshire.h"
#include "client/gui/components/WorldSelectionList.h"
#include "client/gui/screens/DeleteWorldScreen.h"
#include "client/gui/screens/ProgressScreen.h"
#include "client/gui/screens/WorldNames.h"
#include "client/gui/screens/WorldSeed.h"
#include "client/input/Mouse.h"
#include "platform/AppPlatform.h"
#include "util/Clock.h"
#include "util/Util.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"
#include "world/level/storage/LevelSettings.h"

namespace {

constexpr int BUTTON_WIDTH = 84;
// Entries of the create dialog: the seed is read only from a dialog that
// returned at least this many, the game type likewise.
constexpr size_t DIALOG_ENTRIES_WITH_SEED = 8;
constexpr size_t DIALOG_ENTRIES_WITH_TYPE = 12;

} // namespace

SelectWorldScreen::SelectWorldScreen()
    : deleteButton(1, "Delete"), createButton(2, "Create new"), backButton(3, "Back"), worldButton(4, "") {
    deleteButton.active = false;
}

SelectWorldScreen::~SelectWorldScreen() = default;

void SelectWorldScreen::init() {
    worldList = std::make_unique<WorldSelectionList>(cubeshire, width, height);
    loadLevelSource();
    worldList->commit();
    buttons = {&deleteButton, &createButton, &backButton};
    listReady = Mouse::getButtonState(1) == 0;
    tabButtons = {&worldButton, &deleteButton, &createButton, &backButton};
}

void SelectWorldScreen::loadLevelSource() { readWorlds(cubeshire, levels, worldList.get()); }

void SelectWorldScreen::backToTitle(Cubeshire* cubeshire) {
    if (cubeshire == nullptr) return;
    cubeshire->cancelLocateMultiplayer();
    cubeshire->screenChooser.setScreen(ScreenChooser::START_MENU);
}

void SelectWorldScreen::readWorlds(Cubeshire* cubeshire, std::vector<LevelSummary>& levels, WorldSelectionList* list) {
    if (cubeshire != nullptr && cubeshire->getLevelSource() != nullptr)
        cubeshire->getLevelSource()->getLevelList(levels);
    std::stable_sort(levels.begin(), levels.end());
    if (list == nullptr) return;
    for (const LevelSummary& level : levels)
        if (level.levelId != LevelStorageSource::TempLevelId) list->summaries.push_back(level);
}

std::string SelectWorldScreen::getUniqueLevelName(const std::string& name) {
    return WorldNames::unique(levels, name);
}

bool SelectWorldScreen::isIndexValid(int index) {
    return worldList && index >= 0 && index < worldList->getNumberOfItems();
}

void SelectWorldScreen::setupPositions() {
    const int y = height - 28;
    for (Button* b : {&deleteButton, &createButton, &backButton}) {
        b->width = BUTTON_WIDTH;
        b->y = y;
    }
    deleteButton.x = width / 2 - 130;
    createButton.x = width / 2 - 42;
    backButton.x = width / 2 + 46;
}

void SelectWorldScreen::render(int mouseX, int mouseY, float partialTick) {
    renderBackground(0);
    if (worldList) {
        worldList->setComponentSelected(worldButton.highlighted);
        if (listReady) {
            worldList->render(mouseX, mouseY, partialTick);
        } else {
            worldList->render(0, 0, partialTick);
            listReady = Mouse::getButtonState(1) == 0;
        }
    }
    Screen::render(mouseX, mouseY, partialTick);
    if (font != nullptr) drawCenteredString(font, "Select world", width / 2, 8, static_cast<int>(0xFFFFFFFFu));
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
        cubeshire->setScreen(new DeleteWorldScreen(worldList->summaries[worldList->currentIndex]));
    } else if (button->id == backButton.id) {
        backToTitle(cubeshire);
    } else if (button->id == worldButton.id && worldList) {
        worldList->selectItem(worldList->getItemAtPosition(width / 2, height / 2), false);
    }
}

bool SelectWorldScreen::handleBackEvent(bool down) {
    if (!down) backToTitle(cubeshire);
    return true;
}

void SelectWorldScreen::tick() {
    if (hasStarted || cubeshire == nullptr) return;
    if (waitingForInput) {
        AppPlatform* platform = cubeshire->platform();
        const int status = platform != nullptr ? platform->getUserInputStatus() : 0;
        if (status < 0) return;
        waitingForInput = false;
        if (status == 1) createFromDialog();
        return;
    }
    if (!worldList) return;
    worldList->tick();
    if (worldList->chosen) {
        const LevelSummary& picked = worldList->selectedSummary;
        startLevel(picked.levelId, picked.levelName, -1, -1);
        return;
    }
    deleteButton.active = isIndexValid(worldList->currentIndex);
}

void SelectWorldScreen::createFromDialog() {
    AppPlatform* platform = cubeshire->platform();
    const std::vector<std::string> entries = platform != nullptr ? platform->getUserInput() : std::vector<std::string>{};
    const std::string name = entries.empty() ? std::string() : Util::stringTrim(entries[0]);
    const std::string id = getUniqueLevelName(WorldNames::idText(name, "no_name"));
    int seed = getEpochTimeS();
    int gameType = 1;
    if (entries.size() >= DIALOG_ENTRIES_WITH_SEED) {
        const std::string seedText = Util::stringTrim(entries[1]);
        if (!seedText.empty()) seed = WorldSeed::fromText(seedText);
    }
    if (entries.size() >= DIALOG_ENTRIES_WITH_TYPE && entries[2] == "survival") gameType = 0;
    startLevel(id, name, seed, gameType);
}

void SelectWorldScreen::startLevel(const std::string& id, const std::string& name, int seed, int gameType) {
    hasStarted = true;
    cubeshire->selectLevel(id, name, LevelSettings(seed, gameType));
    cubeshire->hostMultiplayer(HOST_PORT);
    cubeshire->setScreen(new ProgressScreen());
}
