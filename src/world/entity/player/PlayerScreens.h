#pragma once

#include <string>

class ChestTileEntity;
class FurnaceTileEntity;
class Player;
class TileEntity;

// The screens and the HUD a player reaches. The player of this machine is
// given one that opens them; every other player keeps the default, which
// opens nothing (its screens, if any, are on another machine).
class PlayerScreens {
public:
    virtual ~PlayerScreens() = default;

    virtual void openWorkbench(int /*size*/) {}
    virtual void openStonecutter() {}
    virtual void openChest(Player* /*player*/, ChestTileEntity* /*chest*/) {}
    virtual void openFurnace(Player* /*player*/, FurnaceTileEntity* /*furnace*/) {}
    virtual void openTextEdit(TileEntity* /*sign*/) {}
    virtual void openInBed() {}
    // Whether the open screen goes away when the player is hurt.
    virtual bool closeOnPlayerHurt() { return false; }

    // A screen is open, and whether it lets the game read the move input.
    virtual bool isScreenOpen() { return false; }
    virtual bool screenPassesEvents() { return false; }
    virtual void closeScreen() {}
    // HUD lines: a message, a short tip, an error shown once.
    virtual void displayClientMessage(const std::string& /*message*/) {}
    virtual void showTipMessage(const std::string& /*tip*/) {}
    virtual void postError(int /*errorCode*/) {}
};
