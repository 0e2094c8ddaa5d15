#include "client/gui/components/ScrolledSelectionList.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "client/gui/components/ListBackdrop.h"
#include "client/input/Mouse.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/Tesselator.h"
#include "util/Clock.h"

namespace {

constexpr float Damping = 0.75f;
// A release slower than this, in units per tick, does not coast.
constexpr float MinCoastSpeed = 2.0f;

void untexturedQuad(Tesselator& t, float xa, float ya, float xb, float yb, int colour) {
    t.color(colour);
    t.vertex(xa, yb, 0.0f);
    t.vertex(xb, yb, 0.0f);
    t.vertex(xb, ya, 0.0f);
    t.vertex(xa, ya, 0.0f);
}

} // namespace

ScrolledSelectionList::ScrolledSelectionList(Cubeshire* cubeshire, int width, int height, int y0, int y1,
                                             int itemHeight)
    : cubeshire(cubeshire),
      y0(static_cast<float>(y0)),
      y1(static_cast<float>(y1)),
      itemHeight(itemHeight),
      width(width),
      height(height),
      x1(static_cast<float>(width)),
      clock(getTimeMs) {}

void ScrolledSelectionList::setRenderHeader(bool flag, int h) {
    showHeader = flag;
    headerHeight = flag ? h : 0;
}

int ScrolledSelectionList::getItemAtPosition(int x, int y) {
    if (x < width / 2 - HalfRowWidth || x > width / 2 + HalfRowWidth || itemHeight <= 0) return -1;
    const int pos = static_cast<int>(static_cast<float>(y) - y0 - static_cast<float>(headerHeight) +
                                     static_cast<float>(static_cast<int>(scrollPos)) - 4.0f);
    const int item = pos / itemHeight;
    return pos >= 0 && item >= 0 && item < getNumberOfItems() ? item : -1;
}

float ScrolledSelectionList::capped(float position) {
    const float over = static_cast<float>(getMaxPosition()) - (y1 - y0 - 4.0f);
    // Rows that all fit are centred.
    if (over < 0.0f) return over / 2.0f;
    return std::clamp(position, 0.0f, over);
}

void ScrolledSelectionList::capYPosition() {
    scrollPos = capped(scrollPos);
}

void ScrolledSelectionList::tick() {
    const bool down = Mouse::isButtonDown(1);
    // A release that render has not judged yet may be a click, which stops
    // the rows where they are.
    if (!down && dragState >= 0) return;
    // Held, the velocity only dies away (a drag adds to it frame by frame);
    // released, the rows coast on it.
    if (!down) {
        scrollPos -= velocity;
        capYPosition();
    }
    velocity *= Damping;
}

float ScrolledSelectionList::handlePointer(int, int mouseY, float partialTick) {
    const float y = static_cast<float>(mouseY);
    const bool down = Mouse::isButtonDown(1);
    if (down) {
        if (y0 <= y && y <= y1) {
            if (dragState == -1) {
                // The press is recorded on its first frame, so that a press
                // lasting one frame is judged by its own time and place.
                pressY = mouseY;
                pressTime = static_cast<int>(clock());
                dragState = 0;
            } else if (dragState >= 0) {
                const float d = y - lastY;
                scrollPos -= d;
                velocity += d;
                dragState = 0;
            }
            // Below −1 the button was down when the list appeared: nothing
            // until it is released.
        }
        lastY = y;
    } else {
        if (dragState >= 0) {
            if (std::fabs(velocity) < MinCoastSpeed) velocity = 0.0f;
            if (static_cast<int>(clock()) - pressTime <= ClickMs && itemHeight > 0) {
                // The row under the release, across the whole width; a click
                // in the space above the first row is no click on it.
                const int pos = static_cast<int>(y - y0 - static_cast<float>(headerHeight) +
                                                 static_cast<float>(static_cast<int>(scrollPos)) - 4.0f);
                const int item = pos / itemHeight;
                if (pos >= 0 && item < getNumberOfItems() && std::abs(pressY - mouseY) < itemHeight) {
                    selectItem(item, false);
                    velocity = 0.0f;  // a click does not coast
                }
            }
        }
        dragState = -1;
        lastY = y;
    }
    capYPosition();
    return down ? scrollPos : capped(scrollPos - velocity * partialTick);
}

void ScrolledSelectionList::render(int mouseX, int mouseY, float partialTick) {
    renderBackground();
    const int count = getNumberOfItems();
    const float position = handlePointer(mouseX, mouseY, partialTick);
    drawDirt(position);

    const int rowsTop = static_cast<int>(y0 + 4.0f - static_cast<float>(static_cast<int>(position)));
    const int rowX = width / 2 - 108;
    Tesselator& t = Tesselator::instance;
    if (showHeader) renderHeader(rowX, rowsTop, t);
    const int rowHeight = itemHeight - 4;
    const float cx = static_cast<float>(width) * 0.5f;
    for (int i = 0; i < count; ++i) {
        const int top = rowsTop + i * itemHeight + headerHeight;
        if (static_cast<float>(top) > y1 || static_cast<float>(top + rowHeight) < y0) continue;
        if (renderSelection && isSelectedItem(i)) {
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
            DisableState texturing(GL_TEXTURE_2D);
            const float ft = static_cast<float>(top);
            const float fh = static_cast<float>(rowHeight);
            t.begin(8);
            untexturedQuad(t, cx - HalfRowWidth, ft - 2.0f, cx + HalfRowWidth, ft + fh + 2.0f, 0x808080);
            untexturedQuad(t, cx - (HalfRowWidth - 1), ft - 1.0f, cx + (HalfRowWidth - 1), ft + fh + 1.0f, 0x000000);
            t.draw();
        }
        renderItem(i, rowX, top, rowHeight, t);
    }

    DisableState depth(GL_DEPTH_TEST);
    renderHoleBackground(0.0f, y0, 255, 255);
    renderHoleBackground(y1, static_cast<float>(height), 255, 255);
    // The rows darken as they slide under the bands.
    fillGradient(x0, y0, x1, y0 + 4.0f, static_cast<int>(0xFF000000u), 0x00000000);
    fillGradient(x0, y1 - 4.0f, x1, y1, 0x00000000, static_cast<int>(0xFF000000u));
    renderDecorations(mouseX, mouseY);
}

void ScrolledSelectionList::renderDirtBackground() {
    drawDirt(scrollPos);
}

void ScrolledSelectionList::drawDirt(float position) {
    ListBackdrop::area(cubeshire, x0, y0, x1, y1, 0.0f, static_cast<float>(static_cast<int>(position)));
}

void ScrolledSelectionList::renderHoleBackground(float yTop, float yBottom, int alphaTop, int alphaBottom) {
    ListBackdrop::band(cubeshire, width, yTop, yBottom, alphaTop, alphaBottom);
}
