#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/gui/Screen.h"
#include "client/gui/components/Button.h"
#include "world/level/storage/LevelSummary.h"

class WorldSelectionList;

// The desktop list of saved worlds: a carousel with Delete, Create new and
// Back below it. A world chosen in the carousel is opened and hosted; Create
// new asks the platform's create-world dialog for a name. The world screen
// base of the creation form, which uses its world list and unique ids.
class SelectWorldScreen : public Screen {
public:
    SelectWorldScreen();
    ~SelectWorldScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    bool handleBackEvent(bool down) override;
    void tick() override;
    bool isInGameScreen() override { return true; }
    void buttonClicked(Button* button) override;
    void keyPressed(int key) override;
    virtual bool isIndexValid(int index);

    // Every world of the storage, newest first, into `levels`; all but the
    // joined world's copy into the carousel.
    void loadLevelSource();
    // The saved worlds, newest first (equal play times in the storage's
    // order), into levels and, without the kept copy of a joined world,
    // into the list's entries; both world screens read them so.
    static void readWorlds(Cubeshire* cubeshire, std::vector<LevelSummary>& levels, WorldSelectionList* list);
    // Back to the title (both world screens): LAN discovery stops.
    static void backToTitle(Cubeshire* cubeshire);
    // `name` with "-" appended until no world of `levels` has it as its id.
    std::string getUniqueLevelName(const std::string& name);

    static constexpr int DIALOG_CREATE_WORLD = 1;
    static constexpr int HOST_PORT = 19132;

    std::vector<LevelSummary> levels;
    Button deleteButton;
    Button createButton;
    Button backButton;
    // Stands for the carousel in the keyboard tab order; never drawn.
    Button worldButton;
    std::unique_ptr<WorldSelectionList> worldList;
    // The left mouse button was up since the carousel appeared, so a held
    // press from the screen before picks nothing.
    bool listReady = false;
    bool hasStarted = false;
    bool waitingForInput = false;

protected:
    // Opens, hosts and shows the progress of a world, once per screen.
    void startLevel(const std::string& id, const std::string& name, int seed, int gameType);

private:
    // The world the platform's create-world dialog asked for.
    void createFromDialog();
};
