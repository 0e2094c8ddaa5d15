#pragma once

#include <array>
#include <vector>

#include "client/gui/components/ScrolledSelectionList.h"
#include "client/gui/components/ServerRowText.h"
#include "network/PingedCompatibleServer.h"

// The desktop join screen's list of games found on the local network: one
// plain text row per server, its name (in another colour for a special
// server) over its address. The owner fills `servers` and reads
// `selectedItem` when it joins.
class AvailableGamesList : public ScrolledSelectionList {
public:
    AvailableGamesList(Cubeshire* cubeshire, int width, int height);

    int getNumberOfItems() override { return static_cast<int>(servers.size()); }
    void selectItem(int item, bool) override { selectedItem = item; }
    bool isSelectedItem(int item) override { return item == selectedItem; }
    void renderBackground() override {}
    void renderItem(int item, int x, int y, int rowHeight, Tesselator& t) override;

    // The name and address lines of row `item` drawn at (x, y).
    std::array<ServerRowText, 2> rowTexts(int item, int x, int y) const;

    int selectedItem = -1;
    std::vector<PingedCompatibleServer> servers;
};
