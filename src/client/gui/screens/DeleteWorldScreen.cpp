#include "client/gui/screens/DeleteWorldScreen.h"

#include "client/Cubeshire.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"

DeleteWorldScreen::DeleteWorldScreen(const LevelSummary& level)
    : ConfirmScreen(nullptr, TITLE, messageFor(level), "Delete", "Cancel", 0), level(level) {
    // Without a touchscreen the keyboard focus starts on Cancel.
    tabButtonIndex = 1;
}

DeleteWorldScreen::~DeleteWorldScreen() = default;

std::string DeleteWorldScreen::messageFor(const LevelSummary& level) {
    return "'" + level.levelName + "' will be lost forever!";
}

void DeleteWorldScreen::deleteLevel(Cubeshire* cubeshire, const LevelSummary& level) {
    // The storage removes only that world's own folder: it refuses ids that
    // are no plain folder name and follows no link out of the folder.
    if (cubeshire != nullptr && cubeshire->getLevelSource() != nullptr)
        cubeshire->getLevelSource()->deleteLevel(level.levelId);
}

void DeleteWorldScreen::postResult(bool yes) {
    if (cubeshire == nullptr) return;
    if (yes) deleteLevel(cubeshire, level);
    cubeshire->screenChooser.setScreen(ScreenChooser::SELECT_WORLD);
}
