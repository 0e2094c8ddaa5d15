#pragma once

#include <memory>
#include <vector>

#include "client/gui/Screen.h"

class Label;
class PackedScrollContainer;
class Player;
namespace Touch {
class TButton;
}

// The game menu over a running world: back to the game, the options, quit
// to the title, and the level's players (this machine's name in white).
// The world keeps running underneath. Both forms behave the same.
class PauseScreen : public Screen {
public:
    explicit PauseScreen(bool alternative);
    ~PauseScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    // Follows joins and leaves; the widgets themselves are not ticked.
    void tick() override;
    bool renderGameBehind() override { return true; }
    void buttonClicked(Button* button) override;

    bool playerListChanged(const std::vector<Player*>& players) const;
    void rebuildPlayerList(const std::vector<Player*>& players);

    bool alternative;
    std::unique_ptr<Touch::TButton> backButton;
    std::unique_ptr<Touch::TButton> quitButton;
    // Built and placed but not offered: a joined world's copy is not kept.
    std::unique_ptr<Touch::TButton> quitAndCopyButton;
    std::unique_ptr<Touch::TButton> optionsButton;
    std::unique_ptr<Label> titleLabel;
    std::unique_ptr<PackedScrollContainer> playerList;
    std::vector<Player*> shownPlayers;
};
