/*
 * Polls the mouse once per render, turns button changes and movement into begin, move and end
 * calls, and shifts one content offset from them. That offset is 0 at the start of the content and
 * negative further in; setOffsetAndIndicators stores it with its negation in scrollX and scrollY,
 * from which cells are placed and hit-tested. A press computes the content size and bounds that
 * dragging and deceleration then rely on. A release either starts a deceleration, which render
 * steps by timer ticks, or snaps the offset into bounds. Taps and holds both end in _onSelect,
 * which asks onSelect before recording a selection.
 */
#include "client/gui/components/ScrollingPane.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/input/Mouse.h"
#include "util/Clock.h"

namespace {

constexpr float BarThickness = 2.3333f;
constexpr float MinIndicatorLength = 11.333f;
constexpr double StepMs = 16.667;
// Applied once per step, so a fling loses about half its speed in 14 steps.
constexpr double Decay = 0.95;
// At this speed the indicators start to fade while the content still creeps; decaying by 0.95, it
// takes 32 more steps to fall to StopSpeed.
constexpr float SlowSpeed = 0.05f;
constexpr float StopSpeed = 0.01f;
// Returning to an edge, the speed is 0.08 of the distance left: below the
// stop speed that distance is under an eighth of a unit.
constexpr float SettleDistance = 0.125f;
// Ten fade-out steps of 0.1 reach zero despite float rounding.
constexpr float FadeEpsilon = 1e-4f;

ScrollingPane::Clock programClock() {
    return [] { return getTimeMs(); };
}

RectangleArea areaOf(const IntRectangle& r) {
    return RectangleArea(0, static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.w),
                         static_cast<float>(r.y + r.h));
}

float clampTo(float v, float low, float high) {
    return std::min(std::max(v, low), high);
}

// Rubber band: past an edge the content follows the pointer half-way.
float stretch(float o, float minOffset) {
    // With minOffset -100, an offset of -120 becomes -110; at the other edge an offset of 20
    // becomes 10.
    if (o < minOffset) return o + (minOffset - o) / 2.0f;
    if (o > 0.0f) return o / 2.0f;
    return o;
}

} // namespace

// The timer is built from the clock member, so clock must stay declared before timer in the class.
// A negative item count is stored as 0, and a page is as large as the pane.
ScrollingPane::ScrollingPane(int flags, const IntRectangle& area, const IntRectangle& itemRect, int columns,
                             int numItems, float guiScale, const IntRectangle& cellOverride, Clock clockSource)
    : flags(flags),
      numItems(std::max(numItems, 0)),
      area(area),
      itemRect(itemRect),
      cellRect(cellOverride.w >= 1 ? cellOverride : itemRect),
      pageArea(area),
      touchArea(areaOf(area)),
      itemArea(areaOf(area)),
      guiScale(guiScale),
      invGuiScale(1.0f / guiScale),
      clock(clockSource ? std::move(clockSource) : programClock()),
      timer(60.0f, clock),
      selectedFlags(static_cast<size_t>(std::max(numItems, 0)), 0) {
    if (columns >= 1) {
        this->columns = columns;
    } else {
        // An area 100 wide with cells 30 wide gets 3 columns. A cell wider than the area gives 0,
        // which is raised to 1 because row and id arithmetic divides by the column count.
        const int fit = area.w / std::max(cellRect.w, 1);
        this->columns = fit > 0 ? fit : 1;
    }
    // Division rounded up: 10 items in 4 columns give 9 / 4 + 1 = 3 rows.
    rows = (numItems - 1) / this->columns + 1;
    // The bar is pinned inside the right edge; scrolling later rewrites just its y and h, as it
    // does x and w of the horizontal bar.
    verticalBar = {static_cast<float>(area.x + area.w) - BarThickness, 0.0f, BarThickness, BarThickness, 0.0f,
                   ScrollBar::Still};
    horizontalBar = {0.0f, static_cast<float>(area.y + area.h) - BarThickness, BarThickness, BarThickness, 0.0f,
                     ScrollBar::Still};
}

bool ScrollingPane::isSelected(int id) const {
    if (has(MultipleSelection)) return id >= 0 && id < numItems && selectedFlags[static_cast<size_t>(id)] != 0;
    return id == selectedIndex;
}

// The content never counts as smaller than the area, so the lower bound derived from it is never
// positive. Five rows of 20 in an area 160 high give a height of 160 and nothing to scroll.
void ScrollingPane::adjustContentSize() {
    contentWidth = std::max(columns * cellRect.w, area.w);
    contentHeight = std::max(rows * cellRect.h, area.h);
}

// Does no range check and truncates toward zero, so a point 5 units above the first row still
// reports row 0, and one right of the last column yields an id from the next row. Use cellAt where
// a real cell is needed; render filters the results itself.
ScrollingPane::GridItem ScrollingPane::getItemForPos(float x, float y, bool screen) const {
    if (screen) {
        x -= static_cast<float>(area.x);
        y -= static_cast<float>(area.y);
    }
    x += scrollX;
    if (has(WrapX)) x = std::fmod(x, static_cast<float>(cellRect.w * columns));
    y += scrollY;
    if (has(WrapY)) y = std::fmod(y, static_cast<float>(cellRect.h * rows));
    GridItem item;
    item.yf = y / static_cast<float>(cellRect.h);
    item.y = static_cast<int>(item.yf);
    item.xf = x / static_cast<float>(cellRect.w);
    item.x = static_cast<int>(item.xf);
    item.id = columns * item.y + item.x;
    return item;
}

int ScrollingPane::cellAt(float x, float y) const {
    float lx = x + scrollX;
    float ly = y + scrollY;
    if (has(WrapX)) lx = std::fmod(lx, static_cast<float>(cellRect.w * columns));
    if (has(WrapY)) ly = std::fmod(ly, static_cast<float>(cellRect.h * rows));
    // Whole cells only: the strip right of the last column and the space
    // above the first row (a pulled edge) belong to no cell, so a press
    // there never takes the first cell of the next row or of the grid.
    const int column = static_cast<int>(std::floor(lx / static_cast<float>(cellRect.w)));
    // Floor matters for negative values: 5 units above the first row with cells 20 high is -0.25,
    // which floors to -1 and is rejected, while a plain cast would give row 0.
    const int row = static_cast<int>(std::floor(ly / static_cast<float>(cellRect.h)));
    if (row < 0 || column < 0 || column >= columns) return -1;
    const int id = columns * row + column;
    return id < numItems ? id : -1;
}

// Input comes first, so a release starts its fling in the same frame. A non-zero touchPhase holds
// any animation back while the pointer is down.
void ScrollingPane::render(int, int, float a) {
    handleUserInput();

    timer.advanceTime();
    if (animating && touchPhase == 0) {
        // One frame step per tick of the 60 Hz timer, which already carries
        // the time of late frames; the step's own catch-up must find nothing
        // left, or a slow frame would be stepped twice over.
        lastStepTime = static_cast<int>(now());
        // With lastStepTime just set to now, the catch-up count is floor(0 + 0.5 - 1) = -1, so
        // each tick makes one step. The loop also checks decelerating because a step may end the
        // fling.
        for (int i = 0; i < timer.ticks && decelerating; ++i) stepThroughDecelerationAnimation(false);
        lastStepTime = static_cast<int>(now());
    }

    if (needsRefresh) {
        // Cleared before the call, so a refresh requested from within refreshItems survives to the
        // next frame.
        needsRefresh = false;
        refreshItems();
    }

    // The cells under the two opposite corners bound the loops. With cells 20 high, an area 100
    // high and a scroll of 30, rows 1 to 6 are listed.
    const GridItem first = getItemForPos(0.0f, 0.0f, false);
    const GridItem last = getItemForPos(static_cast<float>(area.w - 1), static_cast<float>(area.h - 1), false);
    // Cells sit exactly at their grid place less the scroll.
    const float fx = cellOriginX();
    const float fy = cellOriginY();
    visible.clear();
    for (int r = std::max(first.y, 0); r <= last.y; ++r) {
        for (int c = first.x; c <= last.x; ++c) {
            const int id = c + r * columns;
            if (id < 0 || id >= numItems) continue;
            // Without this, column 3 of a 3-column grid would pass as id 3 and draw the first cell
            // of the next row a second time, beside the grid.
            if (!has(WrapX) && (c < 0 || c >= columns)) continue;
            GridItem item;
            item.id = id;
            item.xf = fx + static_cast<float>(c * cellRect.w);
            item.yf = fy + static_cast<float>(r * cellRect.h);
            item.x = static_cast<int>(item.xf);
            item.y = static_cast<int>(item.yf);
            item.selected = isSelected(id);
            visible.push_back(item);
        }
    }
    renderBatch(visible, a, scrollX, scrollY);
}

void ScrollingPane::renderBatch(std::vector<GridItem>& items, float a, float, float) {
    for (GridItem& item : items) renderItem(item, a);
}

// Finds presses and releases by comparing the button with its state at the previous call, so it
// has to run every frame.
void ScrollingPane::handleUserInput() {
    const bool down = Mouse::isButtonDown(1);
    // The pointer is scaled into GUI units before any comparison: 300 pixels at scale 3 become
    // 100.
    const float px = static_cast<float>(Mouse::getX()) * invGuiScale;
    const float py = static_cast<float>(Mouse::getY()) * invGuiScale;
    const int t = static_cast<int>(now());
    const bool inside = touchArea.isInside(px, py);

    const bool moved = px != lastPointerX || py != lastPointerY;
    lastPointerX = px;
    lastPointerY = py;

    if (down && !wasDown && inside && touchEnabled) {
        touchesBegan(px, py, t);
    } else if (down) {
        // A press that began outside leaves touchPhase at 0, so dragging it into the pane does not
        // scroll.
        if (touchPhase > 0 && moved) touchesMoved(px, py, t);
    } else if (wasDown) {
        touchesEnded(px, py, t);
    }

    // onHoldItem clears pressTime, so a hold fires once per press: pressed at 1000, it fires at
    // the first poll from 1150 on.
    if (pressTime >= 0 && !has(NoHoldSelection) && t - pressTime >= HoldSelectMs) onHoldItem();
    wasDown = down;
}

// The order matters: the content size gives the bounds, and the snap needs the bounds. An area 100
// high over content 260 high gives a lowest offset of -160.
void ScrollingPane::beginTracking(float x, float y, int time) {
    decelerating = animating = false;
    adjustContentSize();
    minOffset = Vec3(static_cast<float>(area.w - contentWidth), static_cast<float>(area.h - contentHeight), 0.0f);
    // A press stops a fling and pulls a stretched edge back at once.
    snapContentOffsetToBounds(false);
    startTouch = Vec3(x, y, 0.0f);
    dragging = false;
    tracking = true;
    // Read after the snap; taken earlier, it would make the first scrolling move jump back to the
    // stretched position.
    startOffset = contentOffset;
    releaseVelocity.start(contentOffset.x, contentOffset.y, time);
}

void ScrollingPane::touchesBegan(float x, float y, int time) {
    if (!touchEnabled) return;
    if (!tracking) beginTracking(x, y, time);
    touchPhase = 2;

    const int id = cellAt(x - static_cast<float>(area.x), y - static_cast<float>(area.y));
    // A press on no cell has already begun tracking, so it can still drag the content; it just has
    // nothing to select or hold.
    if (id < 0) {
        pressedItem = pressTime = holdStart = -1;
        return;
    }
    const bool onItems = itemArea.isInside(x, y);
    pressedItem = onItems ? id : -1;
    pressTime = holdStart = onItems ? time : -1;
}

void ScrollingPane::touchesMoved(float x, float y, int time) {
    const float dx = x - startTouch.x;
    const float dy = y - startTouch.y;
    if (!dragging) {
        // Movement counts along permitted axes alone, so a sideways swipe never starts a drag in a
        // VerticalOnly pane. A diagonal of 4 and 4 units starts none either, as the axes are
        // tested separately.
        const bool across = std::fabs(dx) >= DragStartDistance && !has(VerticalOnly);
        const bool along = std::fabs(dy) >= DragStartDistance && !has(HorizontalOnly);
        if (!across && !along) return;
        willBeginDragging();
        dragging = true;
        firstMove = true;
        if (has(FadingIndicators)) {
            // Just the bars of axes whose content overflows the area fade in.
            if (!has(VerticalOnly) && contentWidth > area.w) horizontalBar.fade = ScrollBar::FadingIn;
            if (!has(HorizontalOnly) && contentHeight > area.h) verticalBar.fade = ScrollBar::FadingIn;
        }
    }

    // A locked axis keeps its present offset whatever the pointer does.
    float ox = has(VerticalOnly) ? contentOffset.x : startOffset.x + dx;
    float oy = has(HorizontalOnly) ? contentOffset.y : startOffset.y + dy;
    if (has(HardEdges)) {
        ox = clampTo(ox, minOffset.x, 0.0f);
        oy = clampTo(oy, minOffset.y, 0.0f);
    } else {
        ox = stretch(ox, minOffset.x);
        oy = stretch(oy, minOffset.y);
    }

    // The move that starts a drag scrolls nothing; later moves count from
    // where the drag started.
    if (firstMove) {
        // A press at y 100 that becomes a drag at 106 makes 106 the new start, so a following move
        // to 110 scrolls by 4 rather than leaping 10.
        startTouch = Vec3(x, y, 0.0f);
        firstMove = false;
        return;
    }
    setContentOffset(ox, oy);
    lastMoveTime = time;
    // Samples are taken after clamping or stretching, so the release speed follows the content,
    // not the pointer.
    releaseVelocity.add(contentOffset.x, contentOffset.y, time);
}

// Tries a fling first, then a return to bounds if none started, and handles the tap last.
// touchPhase drops to 0 at the end, which lets render step the animation.
void ScrollingPane::touchesEnded(float x, float y, int time) {
    // A press that began outside the pane is no touch of its cells.
    const bool wasTracking = tracking;
    holdStart = -1;
    tracking = false;

    if (dragging) {
        dragging = false;
        // Holding still for more than 100 ms before letting go drops the fling, however fast the
        // drag was.
        if (time - lastMoveTime <= FlingWindowMs) {
            releaseOffset = contentOffset;
            startDecelerationAnimation(false);
        }
        didEndDragging();
    }

    if (!decelerating) {
        // Past either end of the content the pane flies back through the
        // bounce; the far end is where the last area of content begins.
        if (scrollY < 0.0f || scrollY > -minOffset.y) {
            releaseOffset = contentOffset;
            startDecelerationAnimation(true);
        } else {
            snapContentOffsetToBounds(true);
            verticalBar.fade = horizontalBar.fade = ScrollBar::FadingOut;
        }
    }

    const float ex = x - startTouch.x;
    const float ey = y - startTouch.y;
    // The pointer may stray up to 6 units: 4 across and 4 down make 32 and still count as a tap,
    // while 6 and 1 make 37 and do not.
    if (wasTracking && ex * ex + ey * ey <= TapDistanceSquared && pressedItem >= 0) _onSelect(pressedItem);
    touchPhase = 0;
}

// Reads minOffset, and releaseOffset when paging, so both must be current before the call. With
// force, it starts even from rest, which a pulled edge needs in order to return; otherwise one
// axis must exceed the speed threshold.
void ScrollingPane::startDecelerationAnimation(bool force) {
    const int64_t t = now();
    float vx = 0.0f, vy = 0.0f;
    releaseVelocity.velocity(contentOffset.x, contentOffset.y, t, vx, vy);

    float threshold = 0.3333f;
    lowBound = minOffset;
    highBound = Vec3(0.0f, 0.0f, 0.0f);
    if (!paging) {
        springFactor = 0.03f;
        returnFactor = 0.08f;
    } else {
        const float pw = static_cast<float>(pageArea.w);
        const float ph = static_cast<float>(pageArea.h);
        // The bounds are the page edges around the release point, limited to the content: pages
        // 100 wide and a release at -130 give -200 to -100. The bounce then pulls the content into
        // that range.
        lowBound = Vec3(std::max(minOffset.x, pw * std::floor(releaseOffset.x / pw)),
                        std::max(minOffset.y, ph * std::floor(releaseOffset.y / ph)), 0.0f);
        highBound = Vec3(std::min(0.0f, pw * std::ceil(releaseOffset.x / pw)),
                         std::min(0.0f, ph * std::ceil(releaseOffset.y / ph)), 0.0f);
        springFactor = 0.15f;
        returnFactor = 0.08f;
        threshold = 1.3333f;
    }
    velocity = Vec3(vx, vy, 0.0f);

    if (force || std::fabs(vx) > threshold || std::fabs(vy) > threshold) {
        decelerating = animating = true;
        lastStepTime = static_cast<int>(t);
        willBeginDecelerating();
    }
}

void ScrollingPane::stopDecelerationAnimation() {
    decelerating = animating = false;
}

// d is the signed distance back to the range, so the sign of v * d tells inward from outward. At
// -170 with low -160, d is 10: an outward speed of -2 becomes -2 + 0.03 * 10 = -1.7, and an inward
// speed becomes 0.08 * 10 = 0.8.
void ScrollingPane::bounce(float p, float low, float high, float& v) const {
    float d = 0.0f;
    if (p < low) {
        d = low - p;
    } else if (p > high) {
        d = high - p;
    }
    if (d == 0.0f) return;
    // Moving outward (or at rest) a spring turns the content; moving back it
    // approaches the edge in proportion to the distance left.
    if (v * d <= 0.0f) {
        v += springFactor * d;
    } else {
        v = returnFactor * d;
    }
}

// Returns the new offset without storing it, but may change the velocity, so call it once per
// step.
Vec3 ScrollingPane::nextDecelerationOffset() {
    float px = contentOffset.x + velocity.x;
    float py = contentOffset.y + velocity.y;
    if (has(HardEdges)) {
        // Hard edges stop the content dead at the bounds.
        const float clampedX = clampTo(px, std::min(minOffset.x, 0.0f), 0.0f);
        const float clampedY = clampTo(py, std::min(minOffset.y, 0.0f), 0.0f);
        // Zeroing the speed on the blocked axis lets the fling end, while the other axis keeps
        // moving.
        if (clampedX != px) velocity.x = 0.0f;
        if (clampedY != py) velocity.y = 0.0f;
        px = clampedX;
        py = clampedY;
    }
    return Vec3(px, py, 0.0f);
}

void ScrollingPane::decayVelocity() {
    if (paging) return; // pages end only through the bounce into their bounds
    velocity.x = static_cast<float>(velocity.x * Decay);
    velocity.y = static_cast<float>(velocity.y * Decay);
}

// Runs after the decay, on the position just reached, and sets the speed for the next step.
void ScrollingPane::bounceFrom(const Vec3& p) {
    if (has(HardEdges)) return;
    bounce(p.x, lowBound.x, highBound.x, velocity.x);
    bounce(p.y, lowBound.y, highBound.y, velocity.y);
}

bool ScrollingPane::settled(const Vec3& p) const {
    if (has(HardEdges)) return true;
    const auto outside = [](float v, float low, float high) { return v < low ? low - v : (v > high ? v - high : 0.0f); };
    return outside(p.x, lowBound.x, highBound.x) <= SettleDistance &&
           outside(p.y, lowBound.y, highBound.y) <= SettleDistance;
}

// Writes contentOffset alone and tests for no stop; scrollX, scrollY and the indicators follow at
// the next setContentOffset.
void ScrollingPane::singleDecelerationStep() {
    const Vec3 p = nextDecelerationOffset();
    contentOffset.x = p.x;
    contentOffset.y = p.y;
    decayVelocity();
    bounceFrom(p);
}

void ScrollingPane::stepThroughDecelerationAnimation(bool single) {
    if (!decelerating) return;
    if (single) {
        singleDecelerationStep();
        return;
    }
    const int64_t t = now();
    // A late caller catches up the steps it missed.
    const int missed = static_cast<int>(std::floor(static_cast<double>(t - lastStepTime) / StepMs + 0.5 - 1.0));
    // The last step is left to the code below, which also publishes the scroll: 50 ms late gives
    // floor(3.0 - 0.5) = 2 steps here and the third there.
    for (int i = 0; i < missed && decelerating; ++i) singleDecelerationStep();

    const Vec3 p = nextDecelerationOffset();
    setContentOffset(p.x, p.y);
    decayVelocity();
    if (std::fabs(velocity.x) <= SlowSpeed && std::fabs(velocity.y) <= SlowSpeed) {
        verticalBar.fade = horizontalBar.fade = ScrollBar::FadingOut;
        // Content at rest past an edge (a pull held still before the
        // release) is not done: the spring below still has to bring it back.
        if (std::fabs(velocity.x) <= StopSpeed && std::fabs(velocity.y) <= StopSpeed && settled(p)) {
            // Removes the remainder that settled tolerates: resting at 0.1 past an upper bound of
            // 0, the content lands exactly on 0.
            const Vec3 rest(clampTo(p.x, lowBound.x, highBound.x), clampTo(p.y, lowBound.y, highBound.y), 0.0f);
            if (!has(HardEdges) && (rest.x != p.x || rest.y != p.y)) setContentOffset(rest.x, rest.y);
            // Cleared before the hook runs, so an animation started from didEndDecelerating is not
            // cancelled here.
            decelerating = false;
            didEndDecelerating();
            return;
        }
    }
    bounceFrom(p);
    lastStepTime = static_cast<int>(t);
}

void ScrollingPane::snapContentOffsetToBounds(bool animated) {
    float x = contentOffset.x;
    float y = contentOffset.y;
    if (paging) {
        const float pw = static_cast<float>(pageArea.w);
        const float ph = static_cast<float>(pageArea.h);
        // Rounds to the nearest page: with pages 100 wide, -130 goes to -100 and -160 to -200.
        x = pw * std::floor(x / pw + 0.5f);
        y = ph * std::floor(y / ph + 0.5f);
    } else {
        // With hard edges, drags and flings clamp the offset themselves.
        if (has(HardEdges)) return;
        x = clampTo(x, std::min(minOffset.x, 0.0f), 0.0f);
        y = clampTo(y, std::min(minOffset.y, 0.0f), 0.0f);
        if (x == contentOffset.x && y == contentOffset.y) return;
    }
    setContentOffsetWithAnimation(Vec3(x, y, 0.0f), animated);
}

// Keeps the offset and the scroll as exact opposites: an offset of -30 is a scroll of 30. The
// horizontal bar is placed just with FadingIndicators, the vertical one with or without it.
void ScrollingPane::setOffsetAndIndicators(const Vec3& offset, bool updateIndicators) {
    contentOffset = offset;
    scrollX = -offset.x;
    scrollY = -offset.y;
    if (!updateIndicators) return;
    if (has(FadingIndicators) && !has(VerticalOnly)) updateHorizontalScrollIndicator();
    if (!has(HorizontalOnly)) updateVerticalScrollIndicator();
}

void ScrollingPane::setContentOffset(float x, float y) {
    setOffsetAndIndicators(Vec3(x, y, 0.0f), true);
}

void ScrollingPane::setContentOffset(const Vec3& offset) {
    setOffsetAndIndicators(offset, true);
}

// The offset takes effect at once either way; animated leaves the indicators where they are until
// the next update.
void ScrollingPane::setContentOffsetWithAnimation(const Vec3& offset, bool animated) {
    setOffsetAndIndicators(offset, !animated);
}

// For a track of 100, content of 200 and inset 1, the length is floor(0.5 * 99 + 0.5) = 50. At
// offset -50 the bar starts 24.5 in, and at -100 it starts 49 in and ends at 99.
void ScrollingPane::placeIndicator(bool fading, float areaStart, float track, float content, float offset,
                                   float& start, float& length) const {
    const float inset = fading ? 6.0f : 1.0f;
    // The indicator's length is the visible share of the content.
    const float share = track / content;
    const float normal = std::max(std::floor(share * (track - inset) + 0.5f), MinIndicatorLength);
    const auto squeezed = [](float l) { return l < BarThickness ? 2.0f : std::floor(l + 0.5f); };
    if (offset > 0.0f) {
        // Pulled past the start: the indicator shrinks against its start.
        length = squeezed(normal - offset);
        start = areaStart + 1.0f;
    } else if (offset < track - content) {
        // Pulled past the end: it shrinks against its end.
        length = squeezed(normal + (offset + content - track));
        // In the same example, offset -110 shortens the bar by 10 to 40 and starts it at 59, so
        // its end stays at 99.
        start = areaStart + track - length - inset;
    } else {
        length = normal;
        // Content that fits shows no indicator; keep it at the start.
        start = content > track ? areaStart + (-offset / (content - track)) * (track - inset - normal) : areaStart;
    }
}

void ScrollingPane::updateVerticalScrollIndicator() {
    placeIndicator(!has(HorizontalOnly) && has(FadingIndicators), static_cast<float>(area.y),
                   static_cast<float>(pageArea.h), static_cast<float>(contentHeight), contentOffset.y, verticalBar.y,
                   verticalBar.h);
}

void ScrollingPane::updateHorizontalScrollIndicator() {
    placeIndicator(!has(VerticalOnly) && has(FadingIndicators), static_cast<float>(area.x),
                   static_cast<float>(pageArea.w), static_cast<float>(contentWidth), contentOffset.x, horizontalBar.x,
                   horizontalBar.w);
}

// From 0, steps of 0.33 reach 0.99 after three calls and are capped at 1 on the fourth. At either
// end the bar turns Still, so later calls leave it alone.
void ScrollingPane::updateScrollFade(ScrollBar& bar) {
    if (bar.fade == ScrollBar::FadingIn) {
        bar.alpha += 0.33f;
        if (bar.alpha >= 1.0f) {
            bar.alpha = 1.0f;
            bar.fade = ScrollBar::Still;
        }
    } else if (bar.fade == ScrollBar::FadingOut) {
        bar.alpha -= 0.1f;
        if (bar.alpha <= FadeEpsilon) {
            bar.alpha = 0.0f;
            bar.fade = ScrollBar::Still;
        }
    }
}

// Just starts the fade: alpha falls in later tick calls, and not at all without FadingIndicators.
void ScrollingPane::hideScrollIndicators() {
    verticalBar.fade = horizontalBar.fade = ScrollBar::FadingOut;
}

void ScrollingPane::tick() {
    if (!has(FadingIndicators)) return;
    updateScrollFade(verticalBar);
    updateScrollFade(horizontalBar);
}

// With multiple selection a tap proposes the opposite state and records the answer. With single
// selection the new cell is asked first, and a refusal leaves the old one selected; tapping the
// selected cell again still calls onSelect.
void ScrollingPane::_onSelect(int id) {
    if (has(MultipleSelection)) {
        if (id >= 0 && id < numItems) {
            unsigned char& flag = selectedFlags[static_cast<size_t>(id)];
            flag = onSelect(id, flag == 0) ? 1 : 0;
        }
    } else if (onSelect(id, true) && id != selectedIndex) {
        // On the first selection this passes -1, so overrides must accept an id that is no cell.
        // The answer is ignored.
        onSelect(selectedIndex, false);
        selectedIndex = id;
    }
    needsRefresh = true;
}

// Records the state without asking onSelect. In single mode, deselecting an id other than the
// current one changes nothing.
void ScrollingPane::setSelected(int id, bool selected) {
    if (has(MultipleSelection)) {
        if (id >= 0 && id < numItems) selectedFlags[static_cast<size_t>(id)] = selected ? 1 : 0;
    } else if (selected) {
        selectedIndex = id;
    } else if (id == selectedIndex) {
        selectedIndex = -1;
    }
    needsRefresh = true;
}

// A tap released early leaves pressTime set, so this may run after the release; tracking is then
// false and just the time is cleared.
void ScrollingPane::onHoldItem() {
    if (pressedItem != -1 && !dragging && tracking) _onSelect(pressedItem);
    pressTime = -1;
}

// Fills id and ms when it returns true. Once the pointer leaves the pressed cell the hold is over
// for that press, even if it comes back.
bool ScrollingPane::queryHoldTime(int* id, int* ms) {
    if (dragging || holdStart < 0) return false;
    const int under = cellAt(lastPointerX - static_cast<float>(area.x), lastPointerY - static_cast<float>(area.y));
    if (under != pressedItem) {
        holdStart = -1;
        return false;
    }
    *id = pressedItem;
    *ms = static_cast<int>(now()) - holdStart;
    return true;
}

// Fills out whether or not the cell is on screen; the result tells if it is. Id 7 in 3 columns is
// row 2, column 1.
bool ScrollingPane::getGridItemFor_slow(int id, GridItem& out) {
    const GridItem first = getItemForPos(0.0f, 0.0f, false);
    const GridItem last = getItemForPos(static_cast<float>(area.w - 1), static_cast<float>(area.h - 1), false);
    const int row = id / columns;
    const int column = id - row * columns;
    out.id = id;
    out.x = column;
    out.y = row;
    out.xf = cellOriginX() + static_cast<float>(column * cellRect.w);
    out.yf = cellOriginY() + static_cast<float>(row * cellRect.h);
    return first.x <= column && column <= last.x && first.y <= row && row <= last.y;
}

// Shifts the drawn area, the hit areas and the bars together. pageArea stays put, as just its size
// is read. Whole-number moves keep them in step, since area holds ints.
void ScrollingPane::translate(float dx, float dy) {
    area.x += static_cast<int>(dx);
    area.y += static_cast<int>(dy);
    for (RectangleArea* r : {&touchArea, &itemArea}) {
        r->minX += dx;
        r->maxX += dx;
        r->minY += dy;
        r->maxY += dy;
    }
    for (ScrollBar* bar : {&verticalBar, &horizontalBar}) {
        bar->x += dx;
        bar->y += dy;
    }
}

IntRectangle ScrollingPane::scissorRect(int windowHeight) const {
    const auto px = [this](int v) { return static_cast<int>(static_cast<float>(v) * guiScale); };
    // GL counts y from the bottom: at scale 2 in a window 480 high, an area at y 20 and 100 high
    // gets 480 - 240 = 240.
    return {px(area.x), windowHeight - px(area.y + area.h), px(area.w), px(area.h)};
}

// The scissor test is global GL state and cuts all later drawing until endClip, which switches it
// off rather than restoring an earlier clip.
void ScrollingPane::beginClip(int windowHeight) const {
    const IntRectangle r = scissorRect(windowHeight);
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.w, r.h);
}

void ScrollingPane::endClip() {
    glDisable(GL_SCISSOR_TEST);
}
