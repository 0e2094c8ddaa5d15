#pragma once

#include <memory>

#include "client/gui/Screen.h"
#include "client/gui/components/ImageButton.h"
#include "world/inventory/BaseContainerMenu.h"

class FillingContainer;
class Level;
class NinePatchFactory;
class NinePatchLayer;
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
    // The red cross in the top right corner.
    ImageButton closeButton{CloseButtonId, ""};

protected:
    static constexpr int CloseButtonId = 4;
    // The GUI sheet the screens' frames and slots are cut from.
    static constexpr const char* Sheet = "gui/spritesheet.png";
    // The player's own storage.
    FillingContainer* inventory() const;
    // The frame the screens share, made at init: the close cross's image,
    // the background and the border around a pane.
    void initFrame(NinePatchFactory& factory);
    // The close cross in the corner and the background over the screen.
    void placeFrame();
    std::unique_ptr<NinePatchLayer> backgroundLayer;
    std::unique_ptr<NinePatchLayer> paneBorderLayer;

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
