#pragma once

#include <array>
#include <vector>

#include "client/gui/components/RolledSelectionListV.h"
#include "client/gui/components/ServerRowText.h"
#include "network/PingedCompatibleServer.h"

namespace Touch {

// The touch join screen's list of games found on the local network: 30-unit
// rows with the server's name over its address, a highlight on the row
// being pressed and a badge before the name of a special server. The owner
// fills `servers` and reads `selectedItem` when it joins.
class AvailableGamesList : public RolledSelectionListV {
public:
    AvailableGamesList(Cubeshire* cubeshire, int width, int height);

    int getNumberOfItems() override { return static_cast<int>(servers.size()); }
    void selectStart(int item) override { pressedItem = item; }
    void selectCancel() override { pressedItem = -1; }
    void selectItem(int item, bool) override { selectedItem = item; }
    bool isSelectedItem(int item) override { return item == selectedItem; }
    void renderBackground() override {}
    void renderItem(int item, int x, int y, int rowHeight, Tesselator& t) override;

    // The name and address lines of row `item` whose top is y.
    std::array<ServerRowText, 2> rowTexts(int item, int y) const;
    // Whether the pressed row shows its highlight: a touch pointer is down
    // or was released in this frame.
    static bool pointerActive();

    int pressedItem = -1;
    int selectedItem = -1;
    std::vector<PingedCompatibleServer> servers;

    static constexpr int PressedColour = static_cast<int>(0x809E684Fu);
    static constexpr const char* BadgeImage = "gui/badge/fanfair140.png";
    // The badge is drawn 37 × 8 units from the top-left 140 × 30 texels of
    // its sheet, a rectangle of the same shape.
    static constexpr int BadgeWidth = 37, BadgeHeight = 8;
    static constexpr int BadgeTexelWidth = 140, BadgeTexelHeight = 30;
};

} // namespace Touch
