#pragma once

#include <string>

#include "world/entity/player/PlayerScreens.h"

class Cubeshire;

// What the player of this machine opens: the crafting, chest, furnace, bed
// and sign screens, the closing and state of whatever screen is current, and
// the HUD's lines. The game gives it to its player when the world is ready.
class LocalPlayerScreens : public PlayerScreens {
public:
    explicit LocalPlayerScreens(Cubeshire* game) : game(game) {}

    void openWorkbench(int size) override;
    void openStonecutter() override;
    void openChest(Player* player, ChestTileEntity* chest) override;
    void openFurnace(Player* player, FurnaceTileEntity* furnace) override;
    void openTextEdit(TileEntity* sign) override;
    void openInBed() override;
    bool closeOnPlayerHurt() override;
    bool isScreenOpen() override;
    bool screenPassesEvents() override;
    void closeScreen() override;
    void displayClientMessage(const std::string& message) override;
    void showTipMessage(const std::string& tip) override;
    void postError(int errorCode) override;

private:
    Cubeshire* game;
};
