#pragma once

#include <cstdint>
#include <functional>

#include "client/gui/GuiComponent.h"

class Cubeshire;
class Tesselator;

// The mouse-style vertical list: rows centred on the screen in a list area
// between two bands with soft shadows, dragged with the left button, coasting
// after a drag with a quarter of its speed lost every tick, and a quick click
// (under 300 ms, less than a row of travel) selecting the row under the
// pointer. The owner calls tick() once per game tick and render() once per
// frame with the pointer in GUI units; the list reads the left button itself.
// A subclass supplies the rows.
class ScrolledSelectionList : public GuiComponent {
public:
    using Clock = std::function<int64_t()>;

    ScrolledSelectionList(Cubeshire* cubeshire, int width, int height, int y0, int y1, int itemHeight);
    ~ScrolledSelectionList() override = default;

    virtual void setRenderSelection(bool flag) { renderSelection = flag; }
    virtual int getNumberOfItems() = 0;
    virtual void selectItem(int item, bool flag) = 0;
    virtual bool isSelectedItem(int item) = 0;
    virtual int getMaxPosition() { return getNumberOfItems() * itemHeight + headerHeight; }
    virtual void renderItem(int item, int x, int y, int rowHeight, Tesselator& t) = 0;
    virtual void renderHeader(int, int, Tesselator&) {}
    virtual void renderBackground() = 0;
    virtual void renderDecorations(int, int) {}
    virtual void clickedHeader(int, int) {}
    virtual int getItemAtPosition(int x, int y);
    virtual void capYPosition();
    // The coasting: the rows move by the velocity and it loses a quarter,
    // once per tick so that the feel does not depend on the frame rate.
    virtual void tick();
    virtual void render(int mouseX, int mouseY, float partialTick);
    virtual void renderHoleBackground(float yTop, float yBottom, int alphaTop, int alphaBottom);

    void setRenderHeader(bool flag, int h);
    void renderDirtBackground();

    // The pointer half of render(): press, drag, release and click, and the
    // cap. Returns the position this frame's rows are drawn at: while the
    // rows coast, partialTick of the way to where the next tick puts them.
    float handlePointer(int mouseX, int mouseY, float partialTick);
    // Where press times come from; the program clock unless replaced.
    void setClock(Clock c) { clock = std::move(c); }

    Cubeshire* cubeshire;
    float y0, y1;
    int itemHeight;
    int width, height;
    float x1;
    float x0 = 0.0f;
    int dragState = -2;
    float lastY = 0.0f;
    float scrollPos = 0.0f;
    float velocity = 0.0f;
    int pressY = -1;
    int pressTime = 0;
    bool renderSelection = true;
    bool showHeader = false;
    int headerHeight = 0;

    // The longest press that still counts as a click, in ms.
    static constexpr int ClickMs = 299;
    // Half the width of the rows' hit area and selection frame.
    static constexpr int HalfRowWidth = 110;

private:
    // The position clamped the way capYPosition() clamps it.
    float capped(float position);
    void drawDirt(float position);

    Clock clock;
};
