#pragma once

#include <cstdint>
#include <functional>

#include "client/gui/GuiComponent.h"

class Cubeshire;
class Tesselator;

// The touch-style horizontal list: items of equal width side by side in a
// strip, dragged left and right by the pointer, carried on by the speed
// measured at release, capped between the positions that centre the first
// and the last item on the screen, tapped to select and drawn with a frame
// around the selected item. The owner calls tick() once per game tick and
// render() once per frame with the pointer in GUI units; the list reads the
// left button itself. A subclass supplies the items (and any friction).
class RolledSelectionListH : public GuiComponent {
public:
    using Clock = std::function<int64_t()>;

    RolledSelectionListH(Cubeshire* cubeshire, int width, int height, int x0, int x1, int y0, int y1,
                         int itemWidth);
    ~RolledSelectionListH() override = default;

    virtual int getItemAtPosition(int x, int y);
    // True when the position had to be moved back between the ends.
    virtual bool capXPosition();
    virtual void tick();
    virtual void render(int mouseX, int mouseY, float partialTick);
    virtual void renderHoleBackground(float yTop, float yBottom, int alphaTop, int alphaBottom);
    virtual void setRenderHeader(bool flag, int w);
    virtual void setComponentSelected(bool flag) { componentSelected = flag; }
    virtual int getNumberOfItems() = 0;
    virtual void selectStart(int, int, int) {}
    virtual void selectCancel() {}
    virtual void selectItem(int item, bool flag) = 0;
    virtual bool isSelectedItem(int item) = 0;
    virtual int getMaxPosition() { return getNumberOfItems() * itemWidth + headerWidth; }
    virtual float getPos(float partialTick) { return tickBasePos - velocity * partialTick; }
    // Every frame the button is down.
    virtual void touched() {}
    virtual void renderItem(int item, int x, int y, int itemWidth, Tesselator& t) = 0;
    virtual void renderHeader(int, int, Tesselator&) {}
    virtual void renderBackground() = 0;
    virtual void renderDecorations(int, int) {}
    virtual void clickedHeader(int, int) {}

    void setRenderSelection(bool flag) { renderSelection = flag; }
    int getItemAtXPositionRaw(int x);

    // The pointer half of render(): press, drag, release and tap, and the
    // cap. Returns the position this frame's items are drawn at (an empty
    // list then reads 0).
    float handlePointer(int mouseX, int mouseY, float partialTick);
    // The position at which item 0 is centred on the screen.
    float firstCentredPosition() const { return static_cast<float>(itemWidth - width) * 0.5f; }
    // Where press times come from; the program clock unless replaced.
    void setClock(Clock c) { clock = std::move(c); }

    Cubeshire* cubeshire;
    float x0, x1;
    int itemWidth;
    int width, height;
    float y0, y1;
    int dragState = -2;
    float lastX = 0.0f;
    float scrollPos;
    float tickBasePos;
    float velocity = 0.0f;
    float measuredSpeed = 0.0f;
    int pressX = -1;
    bool renderSelection = true;
    bool componentSelected = false;
    bool topBand = true;
    bool bottomBand = true;
    int headerWidth = 0;
    bool showHeader = false;
    int pressTime = 0;
    int selectionStart = -1;
    float prevTickBasePos;

    static constexpr int TapMs = 299;
    static constexpr int TapSlop = 9;
    // Release speeds, in units per tick: the fastest fling, the fastest
    // release that may still be a tap, and the slowest that is not a stop.
    static constexpr float MaxFlingSpeed = 20.0f;
    static constexpr float MaxTapSpeed = 10.0f;
    static constexpr float MinReleaseSpeed = 2.0001f;

private:
    void release(int mouseX);
    void drawSelectionFrame(Tesselator& t, int itemLeft);

    Clock clock;
};
