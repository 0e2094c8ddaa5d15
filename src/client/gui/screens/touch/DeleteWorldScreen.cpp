/*
 * Acts on the answer in postResult, borrowing the title, message and deletion from the global
 * DeleteWorldScreen; the leading :: is needed because this class hides that name inside Touch.
 */
#include "client/gui/screens/touch/DeleteWorldScreen.h"

#include "client/Cubeshire.h"
#include "client/gui/screens/DeleteWorldScreen.h"
#include "client/gui/screens/PlayScreen.h"

namespace Touch {

DeleteWorldScreen::DeleteWorldScreen(const LevelSummary& level)
    : ConfirmScreen(nullptr, ::DeleteWorldScreen::TITLE, ::DeleteWorldScreen::messageFor(level), "Delete", "Cancel",
                    0),
      level(level) {
    tabButtonIndex = 1;
}

DeleteWorldScreen::~DeleteWorldScreen() = default;

void DeleteWorldScreen::postResult(bool yes) {
    if (cubeshire == nullptr) return;
    // Deletes before the play screen is created, so its list is read without this world.
    if (yes) ::DeleteWorldScreen::deleteLevel(cubeshire, level);
    cubeshire->setScreen(new PlayScreen(true));
}

} // namespace Touch
