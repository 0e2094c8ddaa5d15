#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "client/Timer.h"
#include "client/gui/GuiComponent.h"
#include "client/gui/components/ReleaseVelocity.h"
#include "client/gui/components/ScrollBar.h"
#include "client/input/RectangleArea.h"
#include "math/Vec3.h"
#include "util/IntRectangle.h"

// A touch-style scroll view over a grid of equal cells, driven by the mouse
// as if it were a finger: drag, release fling with deceleration, rubber-band
// edges and bounce, optional paging, tap and hold selection and two thin
// indicators. It draws no cells itself: every frame it lists the visible
// ones with their screen positions and hands them to renderBatch.
//
// GUI units throughout (origin top-left, y down); the pointer arrives in
// window pixels. Times are milliseconds of the pane's clock (the program
// clock unless a test gives its own). Speeds are GUI units per 15 ms.
class ScrollingPane : public GuiComponent {
public:
    using Clock = std::function<int64_t()>;

    enum Flag {
        VerticalOnly = 0x1,
        HorizontalOnly = 0x2,
        WrapX = 0x4,
        WrapY = 0x8,
        HardEdges = 0x10,
        MultipleSelection = 0x20,
        FadingIndicators = 0x200,
        NoHoldSelection = 0x400,
    };

    // A cell. From getItemForPos: column and row in x, y, the fractional
    // column and row in xf, yf. From render: the screen position of the
    // cell's top-left corner in xf, yf (truncated in x, y) and its selection.
    // From getGridItemFor_slow: column and row, and the screen position.
    struct GridItem {
        int id = 0;
        int x = 0;
        int y = 0;
        float xf = 0.0f;
        float yf = 0.0f;
        bool selected = false;
    };

    static constexpr int DragStartDistance = 5;
    static constexpr int TapDistanceSquared = 36;
    static constexpr int HoldSelectMs = 150;
    // A release later than this after the last movement does not fling.
    static constexpr int FlingWindowMs = 100;

    // A cellOverride at least 1 wide replaces itemRect as the cell size;
    // columns below 1 take as many as fit in the area.
    ScrollingPane(int flags, const IntRectangle& area, const IntRectangle& itemRect, int columns, int numItems,
                  float guiScale, const IntRectangle& cellOverride = {}, Clock clock = {});
    ~ScrollingPane() override = default;

    // Polls the pointer, advances a fling and hands the visible cells to
    // renderBatch; mx and my are not used.
    void render(int mx, int my, float a);
    // Indicator fading, once per game tick.
    void tick();

    void setSelected(int id, bool selected);
    void refreshPane() { needsRefresh = true; }
    bool queryHoldTime(int* id, int* ms);
    bool getGridItemFor_slow(int id, GridItem& out);
    GridItem getItemForPos(float x, float y, bool screen) const;

    Vec3* getContentOffset() { return &contentOffset; }
    ScrollBar* getVerticleScrollBar() { return &verticalBar; }
    ScrollBar* getHorizontalScrollBar() { return &horizontalBar; }
    const IntRectangle& getArea() const { return area; }
    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    int getNumItems() const { return numItems; }
    float getScrollX() const { return scrollX; }
    float getScrollY() const { return scrollY; }
    bool isDragging() const { return dragging; }
    bool isDecelerating() const { return decelerating; }
    int getSelectedIndex() const { return selectedIndex; }
    bool isSelected(int id) const;

    void setContentOffset(float x, float y);
    void setContentOffset(const Vec3& offset);
    void setContentOffsetWithAnimation(const Vec3& offset, bool animated);
    void snapContentOffsetToBounds(bool animated);
    void startDecelerationAnimation(bool force);
    void stopDecelerationAnimation();
    void stepThroughDecelerationAnimation(bool single);

    void handleUserInput();
    void touchesBegan(float x, float y, int time);
    void touchesMoved(float x, float y, int time);
    void touchesEnded(float x, float y, int time);
    void touchesCancelled(float x, float y, int time) { touchesEnded(x, y, time); }
    void beginTracking(float x, float y, int time);

    void onHoldItem();
    void _onSelect(int id);
    void translate(float dx, float dy);

    void adjustContentSize();
    void hideScrollIndicators();
    void updateVerticalScrollIndicator();
    void updateHorizontalScrollIndicator();
    void updateScrollFade(ScrollBar& bar);

protected:
    virtual void renderBatch(std::vector<GridItem>& items, float a, float scrollX, float scrollY);
    virtual void renderItem(GridItem&, float) {}
    virtual void didEndDragging() {}
    virtual void didEndDecelerating() {}
    virtual void willBeginDecelerating() {}
    virtual void willBeginDragging() {}
    // Asked before a selection change; returns the state to record.
    virtual bool onSelect(int, bool selected) { return selected; }
    // Rebuilds whatever a subclass keeps about its cells.
    virtual void refreshItems() {}

    bool has(int flag) const { return (flags & flag) != 0; }
    // The area in window pixels, y counted up from the bottom of a window
    // windowHeight pixels high, as the scissor test takes it.
    IntRectangle scissorRect(int windowHeight) const;
    // Clips what follows to the area (GL scissor test) until endClip.
    void beginClip(int windowHeight) const;
    static void endClip();
    int64_t now() const { return clock(); }
    // The grid cell under a pane-relative point, or -1 where there is none
    // (outside the columns, above the first row, past the last cell).
    int cellAt(float x, float y) const;
    // Screen position of column 0, row 0.
    float cellOriginX() const { return static_cast<float>(area.x) - scrollX; }
    float cellOriginY() const { return static_cast<float>(area.y) - scrollY; }
    void singleDecelerationStep();
    // The offset one step on, clamped with hard edges.
    Vec3 nextDecelerationOffset();
    void decayVelocity();
    void bounceFrom(const Vec3& p);
    // Whether p lies within reach of the deceleration's bounds.
    bool settled(const Vec3& p) const;
    void bounce(float p, float low, float high, float& v) const;
    // The indicator along one axis: its start and length.
    void placeIndicator(bool fading, float areaStart, float track, float content, float offset, float& start,
                        float& length) const;
    void setOffsetAndIndicators(const Vec3& offset, bool updateIndicators);

    // Grid.
    int flags;
    int columns = 1;
    int rows = 1;
    int numItems;
    IntRectangle area;
    IntRectangle itemRect;
    IntRectangle cellRect;
    IntRectangle pageArea;
    int contentWidth = 1;
    int contentHeight = 1;
    RectangleArea touchArea;
    RectangleArea itemArea;

    float guiScale;
    float invGuiScale;

    // Scroll.
    Vec3 contentOffset{0.0f, 0.0f, 0.0f};
    float scrollX = 0.0f;
    float scrollY = 0.0f;
    Vec3 minOffset{0.0f, 0.0f, 0.0f};

    // Touch.
    bool tracking = false;
    bool dragging = false;
    int touchPhase = 0;
    Vec3 startTouch{0.0f, 0.0f, 0.0f};
    Vec3 startOffset{0.0f, 0.0f, 0.0f};
    // The recent offsets the release speed is taken from.
    ReleaseVelocity releaseVelocity;
    bool firstMove = false;
    int lastMoveTime = 0;
    int pressedItem = -1;
    int pressTime = -1;
    int holdStart = -1;
    bool touchEnabled = true;
    bool wasDown = false;
    float lastPointerX = -9999.0f;
    float lastPointerY = -9999.0f;

    // Fling.
    bool decelerating = false;
    bool animating = false;
    Vec3 velocity{0.0f, 0.0f, 0.0f};
    Vec3 releaseOffset{0.0f, 0.0f, 0.0f};
    Vec3 lowBound{0.0f, 0.0f, 0.0f};
    Vec3 highBound{0.0f, 0.0f, 0.0f};
    float springFactor = 0.0f;
    float returnFactor = 0.0f;
    bool paging = false;
    int lastStepTime = 0;
    Clock clock;
    Timer timer;

    // Selection.
    std::vector<unsigned char> selectedFlags;
    int selectedIndex = -1;
    bool needsRefresh = true;

    ScrollBar verticalBar;
    ScrollBar horizontalBar;

private:
    std::vector<GridItem> visible; // rebuilt each frame; kept to reuse its room
};
