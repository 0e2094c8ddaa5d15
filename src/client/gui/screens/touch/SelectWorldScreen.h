#pragma once

#include <memory>

#include "client/gui/components/ImageButton.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/screens/WorldListScreen.h"

namespace Touch {

class TouchWorldSelectionList;

// The touch list of saved worlds: a carousel under a header with Back and
// Create new, and a delete icon below. It starts no world itself and its
// delete icon stays inactive; the play screen is the way into worlds. The
// carousel counts a "Create new" entry after the worlds.
class SelectWorldScreen : public WorldListScreen {
public:
    SelectWorldScreen();
    ~SelectWorldScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    void tick() override;

    ImageButton deleteButton;
    Touch::TButton createButton;
    Touch::THeader header;
    Touch::TButton backButton;
    std::unique_ptr<TouchWorldSelectionList> worldList;

protected:
    WorldSelectionList* carousel() override;
    Screen* deleteScreenFor(const LevelSummary& world) override;
};

} // namespace Touch
