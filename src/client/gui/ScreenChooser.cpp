/*
 * Turns a screen number into a newly built screen and passes it to the game. No pointer to the
 * screen is kept here, so whoever calls createScreen directly has to take charge of the result.
 */
#include "client/gui/ScreenChooser.h"

#include "client/Cubeshire.h"
#include "client/gui/screens/ChatScreen.h"
#include "client/gui/screens/CreativeInventoryScreen.h"
#include "client/gui/screens/PauseScreen.h"
#include "client/gui/screens/touch/IngameBlockSelectionScreen.h"
#include "client/gui/screens/touch/JoinGameScreen.h"
#include "client/gui/screens/touch/SelectWorldScreen.h"
#include "client/gui/screens/touch/StartMenuScreen.h"

Screen* ScreenChooser::createScreen(int id) {
    switch (id) {
    case START_MENU: return new Touch::StartMenuScreen();
    case JOIN_GAME: return new Touch::JoinGameScreen();
    case PAUSE: return new PauseScreen(false);
    case PAUSE_ALTERNATIVE: return new PauseScreen(true);
    case SELECT_WORLD: return new Touch::SelectWorldScreen();
    case INVENTORY:
        // The mode is asked at each request, so the choice follows the mode at that moment.
        if (cubeshire->isCreativeMode()) return new CreativeInventoryScreen();
        return new Touch::IngameBlockSelectionScreen();
    case CHAT: return new ChatScreen();
    default: return nullptr;
    }
}

// NONE has no case of its own and falls to the default, so it passes null.
void ScreenChooser::setScreen(int id) {
    cubeshire->setScreen(createScreen(id));
}
