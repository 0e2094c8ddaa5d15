#pragma once

class ChestTileEntity;
class FurnaceTileEntity;
class Player;
class TileEntity;

// The screens a player asks for. The player of this machine is given one
// that opens them; every other player keeps the default, which opens
// nothing (its screens, if any, are on another machine).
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
};
