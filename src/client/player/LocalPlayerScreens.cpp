/*
 * Carries out the player's screen requests by handing a new screen to the game, and answers
 * questions about the current one from game->screen. A null screen means that none is open, so the
 * query methods test for it before looking further. Messages, tips and errors go to the game's gui
 * and leave the screen alone.
 */
#include "client/player/LocalPlayerScreens.h"

#include "client/Cubeshire.h"
#include "client/gui/Screen.h"
#include "client/gui/screens/ChestScreen.h"
#include "client/gui/screens/FurnaceScreen.h"
#include "client/gui/screens/InBedScreen.h"
#include "client/gui/screens/StonecutterScreen.h"
#include "client/gui/screens/TextEditScreen.h"
#include "client/gui/screens/WorkbenchScreen.h"
#include "world/tile/entity/SignTileEntity.h"

void LocalPlayerScreens::openWorkbench(int size) { game->setScreen(new WorkbenchScreen(size)); }

void LocalPlayerScreens::openStonecutter() { game->setScreen(new StonecutterScreen()); }

void LocalPlayerScreens::openChest(Player* player, ChestTileEntity* chest) {
    // A missing chest leaves the current screen as it is.
    if (chest != nullptr) game->setScreen(new ChestScreen(player, chest));
}

void LocalPlayerScreens::openFurnace(Player* player, FurnaceTileEntity* furnace) {
    if (furnace != nullptr) game->setScreen(new FurnaceScreen(player, furnace));
}

void LocalPlayerScreens::openTextEdit(TileEntity* sign) {
    // The local player has already checked that it is a sign.
    game->setScreen(new TextEditScreen(static_cast<SignTileEntity*>(sign)));
}

void LocalPlayerScreens::openInBed() { game->setScreen(new InBedScreen()); }

// False when no screen is open, so the caller closes nothing.
bool LocalPlayerScreens::closeOnPlayerHurt() { return game->screen != nullptr && game->screen->closeOnPlayerHurt(); }

bool LocalPlayerScreens::isScreenOpen() { return game->screen != nullptr; }

// Also false without a screen, which is why LocalPlayer asks isScreenOpen() first.
bool LocalPlayerScreens::screenPassesEvents() { return game->screen != nullptr && game->screen->passEvents; }

void LocalPlayerScreens::closeScreen() { game->setScreen(nullptr); }

void LocalPlayerScreens::displayClientMessage(const std::string& message) { game->gui.displayClientMessage(message); }

void LocalPlayerScreens::showTipMessage(const std::string& tip) { game->gui.showTipMessage(tip); }

void LocalPlayerScreens::postError(int errorCode) { game->gui.postError(errorCode); }
