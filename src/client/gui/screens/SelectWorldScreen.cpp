/*
 * Runs the world list and starts the chosen or newly created world. tick drives it: while
 * waitingForInput is set it polls the platform's dialog, otherwise it advances the carousel and
 * looks for a choice. Both ways end in startLevel, which sets hasStarted and so stops all later
 * ticks from doing anything.
 */
#include "client/gui/screens/SelectWorldScreen.h"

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
#include "world/level/storage/LevelSettings.h"

namespace {

constexpr int BUTTON_WIDTH = 84;
// Entries of the create dialog: the seed is read only from a dialog that
// returned at least this many, the game type likewise.
constexpr size_t DIALOG_ENTRIES_WITH_SEED = 8;
constexpr size_t DIALOG_ENTRIES_WITH_TYPE = 12;

} // namespace

SelectWorldScreen::SelectWorldScreen()
    : deleteButton(DELETE_ID, "Delete"), createButton(CREATE_ID, "Create new"), backButton(BACK_ID, "Back") {
    deleteButton.active = false;
}

SelectWorldScreen::~SelectWorldScreen() = default;

void SelectWorldScreen::init() {
    // carousel() returns null until this object exists, so the list is made before the level
    // source is loaded.
    worldList = std::make_unique<WorldSelectionList>(cubeshire, width, height);
    loadLevelSource();
    worldList->commit();
    buttons = {&deleteButton, &createButton, &backButton};
    // Starts out false if mouse button 1 is still held when the screen opens.
    listReady = Mouse::getButtonState(1) == 0;
    tabButtons = {&worldButton, &deleteButton, &createButton, &backButton};
}

Screen* SelectWorldScreen::deleteScreenFor(const LevelSummary& world) { return new DeleteWorldScreen(world); }

void SelectWorldScreen::setupPositions() {
    const int y = height - 28;
    for (Button* b : {&deleteButton, &createButton, &backButton}) {
        b->width = BUTTON_WIDTH;
        b->y = y;
    }
    // Three buttons of 84 with gaps of 4 make a centred row of 260. At width 320 they start at 30,
    // 118 and 206.
    deleteButton.x = width / 2 - 130;
    createButton.x = width / 2 - 42;
    backButton.x = width / 2 + 46;
}

void SelectWorldScreen::render(int mouseX, int mouseY, float partialTick) {
    renderBackground(0);
    if (worldList) worldList->setComponentSelected(worldButton.highlighted);
    renderCarousel(mouseX, mouseY, partialTick);
    Screen::render(mouseX, mouseY, partialTick);
    if (font != nullptr) drawCenteredString(font, "Select world", width / 2, 8, static_cast<int>(0xFFFFFFFFu));
}

void SelectWorldScreen::tick() {
    if (hasStarted || cubeshire == nullptr) return;
    if (waitingForInput) {
        AppPlatform* platform = cubeshire->platform();
        // Without a platform the status counts as 0, closed but not confirmed, so the wait ends
        // instead of lasting forever.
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
        // An existing world is started with -1 for both seed and game type; only a created one
        // passes real values.
        startLevel(picked.levelId, picked.levelName, -1, -1);
        return;
    }
    // Worked out again on each tick that gets here, so Delete follows the carousel and is off when
    // no valid world is current.
    deleteButton.active = isIndexValid(worldList->currentIndex);
}

void SelectWorldScreen::createFromDialog() {
    AppPlatform* platform = cubeshire->platform();
    const std::vector<std::string> entries = platform != nullptr ? platform->getUserInput() : std::vector<std::string>{};
    const std::string name = entries.empty() ? std::string() : Util::stringTrim(entries[0]);
    // Only the id gets the "no_name" fallback and is made unique; the name is passed on as typed,
    // apart from trimming, and may be empty.
    const std::string id = getUniqueLevelName(WorldNames::idText(name, "no_name"));
    // The current time is the seed unless the dialog supplies a non-blank one.
    int seed = getEpochTimeS();
    int gameType = 1;
    if (entries.size() >= DIALOG_ENTRIES_WITH_SEED) {
        const std::string seedText = Util::stringTrim(entries[1]);
        if (!seedText.empty()) seed = WorldSeed::fromText(seedText);
    }
    // Type 1 stands unless a long enough dialog says "survival". With 8 entries the seed is read,
    // but the third entry is ignored.
    if (entries.size() >= DIALOG_ENTRIES_WITH_TYPE && entries[2] == "survival") gameType = 0;
    startLevel(id, name, seed, gameType);
}

void SelectWorldScreen::startLevel(const std::string& id, const std::string& name, int seed, int gameType) {
    // Set before anything else so that tick cannot start a second world. The level is selected
    // before it is hosted, and the progress screen then follows the loading.
    hasStarted = true;
    cubeshire->selectLevel(id, name, LevelSettings(seed, gameType));
    cubeshire->hostMultiplayer(HOST_PORT);
    cubeshire->setScreen(new ProgressScreen());
}
