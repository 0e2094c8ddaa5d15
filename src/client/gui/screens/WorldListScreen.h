#pragma once

#include <string>
#include <vector>

#include "client/gui/Screen.h"
#include "client/gui/components/Button.h"
#include "world/level/storage/LevelSummary.h"

class WorldSelectionList;

// What the desktop and the touch lists of saved worlds share: the worlds
// read from the storage, the carousel and the button that stands for it in
// the keyboard tab order, the create-world dialog, the delete question and
// the way back to the title. Each form builds, lays out and ticks its own.
class WorldListScreen : public Screen {
public:
    ~WorldListScreen() override;

    bool handleBackEvent(bool down) override;
    bool isInGameScreen() override { return true; }
    // Delete (id 1), Create new (2), Back (3) and the carousel's stand-in (4).
    void buttonClicked(Button* button) override;
    // While the carousel is focused the left and right keys step it.
    void keyPressed(int key) override;
    // Whether the carousel's entry is a world.
    virtual bool isIndexValid(int index);

    // Every world of the storage, newest first (equal play times in the
    // storage's order), into `levels`; all but the joined world's kept copy
    // into the carousel.
    void loadLevelSource();
    // `name` with "-" appended until no world of `levels` has it as its id.
    std::string getUniqueLevelName(const std::string& name);
    // Back to the title: LAN discovery stops.
    static void backToTitle(Cubeshire* cubeshire);

    static constexpr int DELETE_ID = 1;
    static constexpr int CREATE_ID = 2;
    static constexpr int BACK_ID = 3;
    static constexpr int WORLD_ID = 4;
    static constexpr int DIALOG_CREATE_WORLD = 1;

    std::vector<LevelSummary> levels;
    // Stands for the carousel in the keyboard tab order; never drawn.
    Button worldButton;
    // The left mouse button was up since the carousel appeared, so a held
    // press from the screen before picks nothing.
    bool listReady = false;
    bool hasStarted = false;
    bool waitingForInput = false;

protected:
    WorldListScreen();
    // The form's carousel, or null before init.
    virtual WorldSelectionList* carousel() = 0;
    // The question that deletes the world.
    virtual Screen* deleteScreenFor(const LevelSummary& world) = 0;
    // Draws the carousel; until the left button has been up, as if the
    // pointer were away.
    void renderCarousel(int mouseX, int mouseY, float partialTick);
};
