#pragma once

#include <memory>
#include <string>

#include "client/gui/components/GuiElementContainer.h"

class ScrollingPane;

// A container that stacks its children top to bottom without gaps, clips
// them to its rectangle and scrolls them with a scrolling pane of its own.
// The pane is built on the first layout and rebuilt only when the stacked
// height changes; a rebuilt pane keeps the scroll offset unless that would
// now scroll past the end.
class PackedScrollContainer : public GuiElementContainer {
public:
    PackedScrollContainer(bool lockShortContent, int insetX, int insetY);
    ~PackedScrollContainer() override;

    void tick(Cubeshire* cubeshire) override;
    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    void setupPositions() override;
    // Only a click inside the container reaches its children.
    void mouseClicked(Cubeshire* cubeshire, int x, int y, int button) override;

    ScrollingPane* getScrollPane() const { return scrollPane.get(); }
    int getLastContentHeight() const { return lastContentHeight; }

    // A pane flag: content that fits cannot be dragged away.
    static constexpr int HardEdgesFlag = 0x10;

private:
    void rebuildPane(int contentHeight);

    std::unique_ptr<ScrollingPane> scrollPane;
    int lastContentHeight = 0;
    bool lockShortContent;
    int insetX;
    int insetY;
};
