/*
 * Scrolls and draws the strip in two rhythms: tick() measures how far the base position moved and
 * sets the next base, while each render() sends the pointer through handlePointer() and draws from
 * the position it returns. A positive velocity lowers scrollPos, which moves the items right.
 * dragState links the frames: -2 before the first pointer state is taken, -1 with the button up, 0
 * while a drag is held. Only tick() updates measuredSpeed, so a fling needs ticks during the drag.
 */
#include "client/gui/components/RolledSelectionListH.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>

#include "client/gui/components/ListBackdrop.h"
#include "client/input/Mouse.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/Tesselator.h"
#include "util/Clock.h"

// Item 0 starts centred: width 320 and items of 100 give -110. Both bases copy scrollPos, so it
// must stay declared before them.
RolledSelectionListH::RolledSelectionListH(Cubeshire* cubeshire, int width, int height, int x0, int x1, int y0,
                                           int y1, int itemWidth)
    : cubeshire(cubeshire),
      x0(static_cast<float>(x0)),
      x1(static_cast<float>(x1)),
      itemWidth(itemWidth),
      width(width),
      height(height),
      y0(static_cast<float>(y0)),
      y1(static_cast<float>(y1)),
      scrollPos(static_cast<float>(itemWidth - width) * 0.5f),
      tickBasePos(scrollPos),
      prevTickBasePos(scrollPos),
      clock(getTimeMs) {}

// A hidden header gets width 0, so layout and hit test add headerWidth without checking
// showHeader.
void RolledSelectionListH::setRenderHeader(bool flag, int w) {
    showHeader = flag;
    headerWidth = flag ? w : 0;
}

int RolledSelectionListH::getItemAtXPositionRaw(int x) {
    if (x < 0 || itemWidth <= 0) return -1;
    const int item = x / itemWidth;
    return item < getNumberOfItems() ? item : -1;
}

int RolledSelectionListH::getItemAtPosition(int x, int y) {
    const float fy = static_cast<float>(y);
    if (fy < y0 || fy > y1 || itemWidth <= 0) return -1;
    // scrollPos is cut to whole units as in render(). With x0 0, no header, scrollPos -110 and
    // items of 100, x 160 gives 46, item 0.
    const int pos = static_cast<int>(static_cast<float>(x) - x0 - static_cast<float>(headerWidth) +
                                     static_cast<float>(static_cast<int>(scrollPos)) - 4.0f);
    const int item = pos / itemWidth;
    // Division rounds toward zero, so a pos of -5 would pass as item 0 without the test on pos
    // itself.
    return pos >= 0 && item >= 0 && item < getNumberOfItems() ? item : -1;
}

// Width 320 with five items of 100 allows -110 to 290. Reaching an end also clears the velocity,
// so a fling stops there.
bool RolledSelectionListH::capXPosition() {
    const float min = firstCentredPosition();
    const float max = min + static_cast<float>(itemWidth * (getNumberOfItems() - 1));
    // With no items max lies below min, and max wins.
    float target = scrollPos;
    if (target < min) target = min;
    if (target > max) target = max;
    if (target == scrollPos) return false;
    scrollPos = target;
    velocity = 0.0f;
    return true;
}

void RolledSelectionListH::tick() {
    // Taken before the bases shift, so it is the movement between the two previous bases.
    measuredSpeed = prevTickBasePos - tickBasePos;
    prevTickBasePos = tickBasePos;
    tickBasePos = scrollPos - velocity;
}

void RolledSelectionListH::release(int mouseX) {
    const float speed = measuredSpeed;
    // A speed of 25 flings at 20 and can never be a tap, however short the press.
    if (std::fabs(speed) >= MaxFlingSpeed) {
        velocity = speed > 0.0f ? MaxFlingSpeed : -MaxFlingSpeed;
        selectCancel();
        return;
    }
    velocity = std::fabs(speed) <= MinReleaseSpeed ? 0.0f : speed;
    if (std::fabs(speed) <= MaxTapSpeed && static_cast<int>(clock()) - pressTime <= TapMs &&
        std::abs(pressX - mouseX) <= TapSlop) {
        // Uses scrollPos as the last frame left it, so release() has to run before getPos() moves
        // it.
        const int item = getItemAtPosition(mouseX, height / 2);
        if (item >= 0 && item == selectionStart) {
            selectItem(item, false);
            return;
        }
    }
    selectCancel();
}

float RolledSelectionListH::handlePointer(int mouseX, int mouseY, float partialTick) {
    const float x = static_cast<float>(mouseX);
    const float y = static_cast<float>(mouseY);
    if (Mouse::isButtonDown(1)) {
        touched();
        if (y0 <= y && y <= y1) {
            // A button already held when the list appears (-2) skips both branches: it can drag
            // from the next frame, but selectionStart stays -1, so its release selects nothing.
            if (dragState == -1) {
                pressTime = static_cast<int>(clock());
                const int item = getItemAtPosition(mouseX, height / 2);
                selectionStart = item;
                selectStart(item, 0, 0);
                pressX = mouseX;
            } else if (dragState >= 0) {
                scrollPos -= x - lastX;
                // Keeps the base level with the drag, so tick() can measure it and coasting starts
                // from here.
                tickBasePos = scrollPos;
            }
            dragState = 0;
        }
        // Followed outside the strip too, so a drag that leaves and returns does not jump.
        lastX = x;
    } else {
        if (dragState >= 0) release(mouseX);
        dragState = -1;
        scrollPos = getPos(partialTick);
        lastX = x;
    }
    capXPosition();
    const float drawn = scrollPos;
    if (getNumberOfItems() == 0) scrollPos = 0.0f;
    return drawn;
}

void RolledSelectionListH::render(int mouseX, int mouseY, float partialTick) {
    renderBackground();
    const int count = getNumberOfItems();
    const float position = handlePointer(mouseX, mouseY, partialTick);

    const float top = topBand ? y0 : 0.0f;
    const float bottom = bottomBand ? y1 : static_cast<float>(height);
    ListBackdrop::area(cubeshire, x0, top, x1, bottom, position, 0.0f);

    const int left =
        count == 0 ? static_cast<int>(x0) : static_cast<int>(x0 - static_cast<float>(static_cast<int>(position)));
    Tesselator& t = Tesselator::instance;
    if (showHeader) renderHeader(left, height / 2 - 40, t);
    for (int i = 0; i < count; ++i) {
        const int itemLeft = left + i * itemWidth + headerWidth;
        if (static_cast<float>(itemLeft) > x1 || static_cast<float>(itemLeft + itemWidth) < x0) continue;
        // The frame is a filled black box, so it must be drawn before the item or it would cover
        // it.
        if (renderSelection && isSelectedItem(i)) drawSelectionFrame(t, itemLeft);
        renderItem(i, itemLeft, height / 2 - 40, itemWidth, t);
    }

    DisableState depth(GL_DEPTH_TEST);
    if (topBand) renderHoleBackground(0.0f, y0, 255, 255);
    if (bottomBand) renderHoleBackground(y1, static_cast<float>(height), 255, 255);
}

void RolledSelectionListH::drawSelectionFrame(Tesselator& t, int itemLeft) {
    // A one-unit frame 96 units high about the screen's middle, whatever the
    // strip's own edges.
    DisableState texturing(GL_TEXTURE_2D);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    const float mid = static_cast<float>(height) * 0.5f;
    const float l = static_cast<float>(itemLeft);
    const float r = static_cast<float>(itemLeft + itemWidth);
    t.begin(8);
    t.color(componentSelected ? 0x7F89BF : 0x808080);
    t.vertex(l - 1.0f, mid + 44.0f, 0.0f);
    t.vertex(r + 1.0f, mid + 44.0f, 0.0f);
    t.vertex(r + 1.0f, mid - 52.0f, 0.0f);
    t.vertex(l - 1.0f, mid - 52.0f, 0.0f);
    // The black quad is one unit smaller on each side and drawn second, leaving the first colour
    // as the border.
    t.color(0x000000);
    t.vertex(l, mid + 43.0f, 0.0f);
    t.vertex(r, mid + 43.0f, 0.0f);
    t.vertex(r, mid - 51.0f, 0.0f);
    t.vertex(l, mid - 51.0f, 0.0f);
    t.draw();
}

void RolledSelectionListH::renderHoleBackground(float yTop, float yBottom, int alphaTop, int alphaBottom) {
    ListBackdrop::band(cubeshire, width, yTop, yBottom, alphaTop, alphaBottom);
}
