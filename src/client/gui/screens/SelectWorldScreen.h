#pragma once

#include <memory>
#include <string>

#include "client/gui/components/Button.h"
#include "client/gui/screens/WorldListScreen.h"

class WorldSelectionList;

// The desktop list of saved worlds: a carousel with Delete, Create new and
// Back below it. A world chosen in the carousel is opened and hosted; Create
// new asks the platform's create-world dialog for a name. The world screen
// base of the creation form, which uses its world list and unique ids.
class SelectWorldScreen : public WorldListScreen {
public:
    SelectWorldScreen();
    ~SelectWorldScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    void tick() override;

    static constexpr int HOST_PORT = 19132;

    Button deleteButton;
    Button createButton;
    Button backButton;
    std::unique_ptr<WorldSelectionList> worldList;

protected:
    WorldSelectionList* carousel() override { return worldList.get(); }
    Screen* deleteScreenFor(const LevelSummary& world) override;
    // Opens, hosts and shows the progress of a world, once per screen.
    void startLevel(const std::string& id, const std::string& name, int seed, int gameType);

private:
    // The world the platform's create-world dialog asked for.
    void createFromDialog();
};
