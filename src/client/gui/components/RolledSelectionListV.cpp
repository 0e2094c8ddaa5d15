/*
 * Moves a column of rows by pointer and tick, then draws the visible ones. render() passes the
 * pointer to handlePointer(), which drags, releases or coasts scrollPos and caps it; tick()
 * measures the drag and sets the base that getPos() coasts from. A press stores its row in
 * selectionStart, and straying too far clears it, so the release selects only if the same row is
 * still pending. Layout, hit test and cap share a 4-unit top margin and must change together.
 */
#include "client/gui/components/RolledSelectionListV.h"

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

// The fastest a release may leave the rows moving, in units per tick, and
// the slowest that is not taken as a stop.
constexpr float MaxReleaseSpeed = 10.0f;
constexpr float MinReleaseSpeed = 2.0001f;
constexpr float PressDeadZone = 10.0f;

} // namespace

RolledSelectionListV::RolledSelectionListV(Cubeshire* cubeshire, int width, int height, int x0, int x1, int y0,
                                           int y1, int itemHeight)
    : cubeshire(cubeshire),
      x0(static_cast<float>(x0)),
      x1(static_cast<float>(x1)),
      itemHeight(itemHeight),
      width(width),
      height(height),
      y0(static_cast<float>(y0)),
      y1(static_cast<float>(y1)),
      clock(getTimeMs) {}

void RolledSelectionListV::setRenderHeader(bool flag, int h) {
    showHeader = flag;
    headerHeight = flag ? h : 0;
}

int RolledSelectionListV::getItemAtYPositionRaw(int y) {
    if (y < 0 || itemHeight <= 0) return -1;
    const int item = y / itemHeight;
    return item < getNumberOfItems() ? item : -1;
}

int RolledSelectionListV::getItemAtPosition(int x, int y) {
    const float fx = static_cast<float>(x);
    if (fx < x0 || fx > x1 || itemHeight <= 0) return -1;
    // The inverse of the layout in render(). With y0 32, no header, scrollPos 0 and rows of 36, y
    // 36 gives pos 0, row 0, and y 72 gives row 1.
    const int pos = static_cast<int>(static_cast<float>(y) - y0 - static_cast<float>(headerHeight) +
                                     static_cast<float>(static_cast<int>(scrollPos)) - 4.0f);
    const int item = pos / itemHeight;
    return pos >= 0 && item >= 0 && item < getNumberOfItems() ? item : -1;
}

void RolledSelectionListV::capYPosition() {
    // An area from 32 to 208 shows 172 units. Twenty rows of 36 leave 548 to scroll; three rows
    // give -64, so scrollPos becomes -32 and the rows sit 32 units lower. The velocity is left
    // alone here.
    const float over = static_cast<float>(getMaxPosition()) - (y1 - y0 - 4.0f);
    // Rows that all fit are centred, whatever the drag did.
    if (over < 0.0f) scrollPos = over / 2.0f;
    else scrollPos = std::clamp(scrollPos, 0.0f, over);
}

void RolledSelectionListV::tick() {
    // Frozen once the button is up, so a tick that falls between the release and the next frame
    // cannot replace the speed the release will use.
    if (Mouse::isButtonDown(1)) measuredSpeed = prevTickBasePos - tickBasePos;
    prevTickBasePos = tickBasePos;
    tickBasePos = scrollPos - velocity;
}

// Runs on every frame except the one a press begins on, even with the button up, so selectCancel()
// can arrive repeatedly and without a pending press.
void RolledSelectionListV::evaluate(int, int y) {
    if (std::abs(static_cast<float>(pressY) - static_cast<float>(y)) > static_cast<float>(TapSlop)) {
        selectionStart = -1;
        selectCancel();
    }
}

void RolledSelectionListV::movementTest(int mouseY) {
    // Must follow the drag step, which needs the previous frame's lastY to get its delta.
    lastY = static_cast<float>(mouseY);
    evaluate(0, mouseY);
}

float RolledSelectionListV::handlePointer(int mouseX, int mouseY, float partialTick) {
    const float y = static_cast<float>(mouseY);
    bool pressBegan = false;
    if (Mouse::isButtonDown(1)) {
        touched();
        if (y0 <= y && y <= y1) {
            if (dragState == -1) {
                pressTime = static_cast<int>(clock());
                // The row is looked up at the middle of the screen, so only the height of the
                // press chooses it.
                const int item = convertSelection(getItemAtPosition(width / 2, mouseY), mouseX, mouseY);
                selectionStart = item;
                selectStart(item);
                pressY = mouseY;
                lastY = y;
                deadZone = PressDeadZone;
                dragState = 0;
                pressBegan = true;
            } else if (dragState == 0) {
                float delta = y - lastY;
                // Small moves use up the dead zone and are dropped. Moves of 4, 4 and 3 shrink it
                // from 10 to 6 to 2, then the 3 exceeds 2 and scrolls in full; from then on every
                // move counts.
                if (std::fabs(delta) > deadZone) {
                    deadZone = 0.0f;
                } else {
                    deadZone -= std::fabs(delta);
                    delta = 0.0f;
                }
                scrollPos -= delta;
                tickBasePos = scrollPos;
            } else if (dragState < -1) {
                // The button was already down when the list appeared.
                dragState = 0;
            }
        }
    } else {
        if (dragState >= 0) {
            // A speed of 14 coasts at 10, and one of 1.5 stops. The velocity must be set before
            // getPos() below reads it.
            float speed = std::clamp(measuredSpeed, -MaxReleaseSpeed, MaxReleaseSpeed);
            if (std::fabs(speed) < MaxReleaseSpeed && std::fabs(speed) <= MinReleaseSpeed) speed = 0.0f;
            velocity = speed;
            const int item = convertSelection(getItemAtPosition(width / 2, mouseY), mouseX, mouseY);
            const float fx = static_cast<float>(mouseX);
            // The travel is checked again because this frame's movement test has not run yet. The
            // pointer must also be within the list's sides, which the lookup at mid-screen does
            // not check. There is no time limit, so a long still press selects too.
            if (x0 <= fx && fx <= x1 && item >= 0 && item == selectionStart && std::abs(pressY - mouseY) <= TapSlop)
                selectItem(item, false);
        }
        dragState = -1;
        // Computed afresh from the tick base, so the number of frames between two ticks does not
        // add up.
        scrollPos = getPos(partialTick);
    }
    if (!pressBegan) movementTest(mouseY);
    capYPosition();
    const float drawn = scrollPos;
    // The caller still gets the capped position, while the stored one starts from 0 when rows
    // arrive.
    if (getNumberOfItems() == 0) scrollPos = 0.0f;
    return drawn;
}

void RolledSelectionListV::render(int mouseX, int mouseY, float partialTick) {
    lastMouseX = mouseX;
    lastMouseY = mouseY;
    renderBackground();
    const int count = getNumberOfItems();
    const float position = handlePointer(mouseX, mouseY, partialTick);
    if (renderDirt) drawDirt(position);

    const int rowsTop = static_cast<int>(y0 + 4.0f - static_cast<float>(static_cast<int>(position)));
    const int rowX = width / 2 - 40;
    Tesselator& t = Tesselator::instance;
    if (showHeader) renderHeader(rowX, rowsTop, t);
    onPreRender();
    // Each row leaves 4 units of its pitch free as a gap to the next.
    const int rowHeight = itemHeight - 4;
    for (int i = 0; i < count; ++i) {
        const int top = rowsTop + i * itemHeight + headerHeight;
        if (static_cast<float>(top) <= y1 && static_cast<float>(top + rowHeight) >= y0)
            renderItem(i, rowX, top, rowHeight, t);
    }
    onPostRender();

    // The bands come after the rows to cover those that reach past y0 or y1, and the foreground
    // goes over both.
    DisableState depth(GL_DEPTH_TEST);
    if (topBand) renderHoleBackground(0.0f, y0, 255, 255);
    if (bottomBand) renderHoleBackground(y1, static_cast<float>(height), 255, 255);
    renderForeground();
}

void RolledSelectionListV::renderDirtBackground() {
    drawDirt(scrollPos);
}

// Without a band the backdrop runs on to that screen edge. The offset is cut to whole units like
// the rows, so both move in step.
void RolledSelectionListV::drawDirt(float position) {
    const float top = topBand ? y0 : 0.0f;
    const float bottom = bottomBand ? y1 : static_cast<float>(height);
    ListBackdrop::area(cubeshire, x0, top, x1, bottom, 0.0f, static_cast<float>(static_cast<int>(position)));
}

void RolledSelectionListV::renderHoleBackground(float yTop, float yBottom, int alphaTop, int alphaBottom) {
    ListBackdrop::band(cubeshire, width, yTop, yBottom, alphaTop, alphaBottom);
}
