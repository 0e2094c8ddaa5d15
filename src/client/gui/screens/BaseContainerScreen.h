#pragma once

#include <memory>

#include "client/gui/Screen.h"
#include "world/inventory/BaseContainerMenu.h"

class Level;
class Player;

// The base of the chest and furnace screens: the menu of the open container,
// installed as the player's open menu, and the closing of the container when
// the player dies or goes away.
class BaseContainerScreen : public Screen {
public:
    BaseContainerScreen(Player* player, std::unique_ptr<BaseContainerMenu> menu);
    ~BaseContainerScreen() override;

    void init() override;
    void tick() override;
    bool closeOnPlayerHurt() override { return true; }

    std::unique_ptr<BaseContainerMenu> menu;
    Player* player;

protected:
    // The world the screen was opened in has been freed under it (a game
    // left while the screen was open): its player and tile entity are gone.
    bool worldGone() const;
    Level* openedLevel = nullptr;
    // The container is closed through the player (a client tells the host).
    void closeContainer();
    // Whether the game runs a joined level: moves are then told to the host.
    bool onClient() const;
    // A container slot's new stack, sent through the game's session.
    void sendSlot(int slot, const ItemInstance* stack);
};
