#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/gui/Screen.h"
#include "client/gui/components/Button.h"
#include "client/gui/components/ImageButton.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "world/level/storage/LevelSummary.h"

namespace Touch {

class TouchWorldSelectionList;

// The touch list of saved worlds: a carousel under a header with Back and
// Create new, and a delete icon below. It starts no world itself and its
// delete icon stays inactive; the play screen is the way into worlds.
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
    // The carousel counts a "Create new" entry after the worlds.
    virtual bool isIndexValid(int index);

    void loadLevelSource();
    std::string getUniqueLevelName(const std::string& name);

    static constexpr int DIALOG_CREATE_WORLD = 1;

    ImageButton deleteButton;
    Touch::TButton createButton;
    Touch::THeader header;
    Touch::TButton backButton;
    Button worldButton;
    std::unique_ptr<TouchWorldSelectionList> worldList;
    std::vector<LevelSummary> levels;
    bool listReady = false;
    bool hasStarted = false;
    bool waitingForInput = false;
};

} // namespace Touch
