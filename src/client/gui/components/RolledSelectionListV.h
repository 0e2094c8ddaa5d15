#pragma once

#include <cstdint>
#include <functional>

#include "client/gui/GuiComponent.h"

class Cubeshire;
class Tesselator;

// The touch-style vertical list: rows of equal height in a list area,
// dragged by the pointer (after a 10-unit dead zone), carried on by the
// speed measured at release (no friction: the cap stops it at an end) and
// tapped to select. The owner calls tick() once per game tick and render()
// once per frame with the pointer in GUI units; the list reads the left
// button itself. A subclass supplies the rows.
class RolledSelectionListV : public GuiComponent {
public:
    using Clock = std::function<int64_t()>;

    RolledSelectionListV(Cubeshire* cubeshire, int width, int height, int x0, int x1, int y0, int y1,
                         int itemHeight);
    ~RolledSelectionListV() override = default;

    virtual int getItemAtPosition(int x, int y);
    virtual void capYPosition();
    virtual void tick();
    virtual void render(int mouseX, int mouseY, float partialTick);
    virtual void renderHoleBackground(float yTop, float yBottom, int alphaTop, int alphaBottom);
    virtual void setRenderSelection(bool flag) { renderSelection = flag; }
    virtual void setComponentSelected(bool flag) { componentSelected = flag; }
    virtual int getNumberOfItems() = 0;
    virtual void selectStart(int) {}
    virtual void selectCancel() {}
    virtual void selectItem(int item, bool flag) = 0;
    virtual bool isSelectedItem(int item) = 0;
    virtual int getMaxPosition() { return getNumberOfItems() * itemHeight + headerHeight; }
    virtual float getPos(float partialTick) { return tickBasePos - velocity * partialTick; }
    // Every frame the button is down.
    virtual void touched() {}
    virtual void renderItem(int item, int x, int y, int rowHeight, Tesselator& t) = 0;
    virtual void renderHeader(int, int, Tesselator&) {}
    virtual void renderBackground() = 0;
    virtual void renderForeground() {}
    virtual void renderDecoration(int, int) {}
    virtual void clickedHeader(int, int) {}
    virtual int convertSelection(int item, int, int) { return item; }
    virtual void onPreRender() {}
    virtual void onPostRender() {}

    void setRenderHeader(bool flag, int h);
    int getItemAtYPositionRaw(int y);
    // The movement test alone: a pointer more than 9 units from the press
    // cancels the pending selection.
    void evaluate(int x, int y);
    void renderDirtBackground();

    // The pointer half of render(): press, drag, release and tap, the
    // movement test and the cap. Returns the position this frame's rows are
    // drawn at (an empty list then reads 0).
    float handlePointer(int mouseX, int mouseY, float partialTick);
    // Where press times come from; the program clock unless replaced.
    void setClock(Clock c) { clock = std::move(c); }

    Cubeshire* cubeshire;
    float x0, x1;
    int itemHeight;
    int width, height;
    float y0, y1;
    int dragState = -2;
    float lastY = 0.0f;
    float scrollPos = 0.0f;
    float tickBasePos = 0.0f;
    float velocity = 0.0f;
    float measuredSpeed = 0.0f;
    int pressY = -1;
    bool renderSelection = true;
    bool componentSelected = false;
    bool renderDirt = true;
    bool topBand = true;
    bool bottomBand = true;
    int lastMouseX = 0, lastMouseY = 0;
    int headerHeight = 0;
    bool showHeader = false;
    int pressTime = 0;
    int selectionStart = -1;
    float prevTickBasePos = 0.0f;
    float deadZone = 0.0f;

    // Travel that still counts as a tap, in units.
    static constexpr int TapSlop = 9;

private:
    void movementTest(int mouseY);
    void drawDirt(float position);

    Clock clock;
};
