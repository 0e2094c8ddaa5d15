/*
 * Checks how GuiElement and GuiElementContainer place children, forward hooks and own their
 * elements, with no game behind them. Recording children write each hook into one shared log, so
 * the order across siblings can be compared as a whole. Children are given relative positions and
 * become absolute when added. After that they follow the container when setupPositions is called,
 * not when its x or y is assigned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/gui/components/GuiElement.h"
#include "client/gui/components/GuiElementContainer.h"
#include "client/gui/RecordingElement.h"

namespace {

using Log = std::vector<std::string>;

TEST(WidgetTreeTest, PointInsideTakesTheRightEdgeButNotTheBottomOne) {
    // The edges are x 10 + 30 = 40, still inside, and y 20 + 40 = 60, already outside.
    GuiElement e(true, true, 10, 20, 30, 40);
    struct Case {
        const char* name;
        int x, y;
        bool inside;
    } cases[] = {
        {"top left corner", 10, 20, true},  {"left of it", 9, 30, false},     {"right edge", 40, 30, true},
        {"beyond the right", 41, 30, false}, {"above it", 20, 19, false},     {"last row", 20, 59, true},
        {"bottom edge", 20, 60, false},      {"bottom right", 40, 60, false},
    };
    for (const Case& c : cases) EXPECT_EQ(e.pointInside(c.x, c.y), c.inside) << c.name;
}

TEST(WidgetTreeTest, ChildrenAreStoredAbsoluteAndFollowTheirContainer) {
    Log log;
    GuiElementContainer box(true, true, 40, 10, 100, 50);
    auto child = std::make_shared<RecordingElement>("a", &log, 0, 0);
    auto second = std::make_shared<RecordingElement>("b", &log, 5, 7);
    // Adding a child adds the container's position to its own: 5 + 40 = 45 and 7 + 10 = 17 for the
    // second one. It does not lay the child out, so the log stays empty until setupPositions.
    box.addChild(child);
    box.addChild(second);
    EXPECT_EQ(child->x, 40);
    EXPECT_EQ(child->y, 10);
    EXPECT_EQ(second->x, 45);
    EXPECT_EQ(second->y, 17);

    box.x = 50;
    // The children move by the distance from the last origin, 50 - 40 = 10, and the origin then
    // becomes 50. That is what makes a repeated call harmless: its distance is 0.
    box.setupPositions();
    EXPECT_EQ(child->x, 50);
    EXPECT_EQ(child->y, 10);
    EXPECT_EQ(second->x, 55);
    EXPECT_EQ(box.originX, 50);
    // Each child laid out after being moved, in order.
    EXPECT_EQ(log, (Log{"a setupPositions", "b setupPositions"}));

    box.setupPositions();
    EXPECT_EQ(child->x, 50) << "a second layout without a move changes nothing";
    EXPECT_EQ(second->y, 17);
}

TEST(WidgetTreeTest, NestedContainersMoveTheirWholeSubtree) {
    Log log;
    GuiElementContainer outer(true, true, 0, 0, 200, 200);
    auto inner = std::make_shared<GuiElementContainer>(true, true, 10, 10, 50, 50);
    auto leaf = std::make_shared<RecordingElement>("leaf", &log, 2, 3);
    // The leaf becomes absolute within inner first, 2 + 10 = 12. Outer lies at (0, 0), so adding
    // inner shifts nothing further.
    inner->addChild(leaf);
    outer.addChild(inner);
    EXPECT_EQ(leaf->x, 12);
    outer.x = 100;
    outer.y = 30;
    // Outer moves inner by (100, 30), and inner's own layout passes the same distance on to the
    // leaf: 12 + 100 = 112, 13 + 30 = 43. The leaf must be shifted once, not once per level.
    outer.setupPositions();
    EXPECT_EQ(inner->x, 110);
    EXPECT_EQ(inner->y, 40);
    EXPECT_EQ(leaf->x, 112);
    EXPECT_EQ(leaf->y, 43);
}

TEST(WidgetTreeTest, ARemovedChildKeepsItsPlaceAndIsOffsetAgainWhenAddedBack) {
    Log log;
    GuiElementContainer box(true, true, 40, 10, 100, 50);
    auto child = std::make_shared<RecordingElement>("a", &log, 0, 0);
    auto other = std::make_shared<RecordingElement>("b", &log, 0, 0);
    box.addChild(child);
    box.removeChild(other);  // not there: nothing happens
    EXPECT_EQ(box.children.size(), 1u);
    box.removeChild(child);
    EXPECT_TRUE(box.children.empty());
    // Removal does not take the container's offset back, so the child still holds an absolute
    // position.
    EXPECT_EQ(child->x, 40);
    // The offset is added a second time, 40 + 40 = 80 and 10 + 10 = 20. To get the old place back,
    // a caller has to restore the relative position before adding.
    box.addChild(child);
    EXPECT_EQ(child->x, 80);
    EXPECT_EQ(child->y, 20);
    box.clearAll();
    EXPECT_TRUE(box.children.empty());
    EXPECT_EQ(child.use_count(), 1) << "the container let go of it";
}

TEST(WidgetTreeTest, TheContainerForwardsEveryHookToEveryChildInOrder) {
    Log log;
    GuiElementContainer box(true, true, 0, 0, 100, 100);
    auto a = std::make_shared<RecordingElement>("a", &log);
    auto b = std::make_shared<RecordingElement>("b", &log);
    b->setActiveAndVisibility(false);  // each child decides for itself
    box.addChild(a);
    box.addChild(b);
    // The null game pointer is simply handed on to the children.
    box.tick(nullptr);
    box.render(nullptr, 1, 2);
    box.topRender(nullptr, 3, 4);
    box.mouseClicked(nullptr, 5, 6, 1);
    box.mouseReleased(nullptr, 7, 8, 2);
    box.focusuedMouseClicked(nullptr, 9, 10, 1);
    box.focusuedMouseReleased(nullptr, 11, 12, 1);
    box.keyPressed(nullptr, 13);
    box.keyboardNewChar(nullptr, "x", 0);
    box.setTextboxText("line");
    // Each hook reaches both children before the next hook starts, with its arguments unchanged.
    const Log expected = {
        "a tick", "b tick", "a render 1 2", "b render 1 2", "a topRender 3 4", "b topRender 3 4",
        "a mouseClicked 5 6 1", "b mouseClicked 5 6 1", "a mouseReleased 7 8 2", "b mouseReleased 7 8 2",
        "a focusedClicked 9 10 1", "b focusedClicked 9 10 1", "a focusedReleased 11 12 1",
        "b focusedReleased 11 12 1", "a keyPressed 13", "b keyPressed 13", "a char x 0", "b char x 0",
        "a textbox line", "b textbox line"};
    EXPECT_EQ(log, expected);
}

TEST(WidgetTreeTest, BackGoesToEveryChildAndSuppressionStopsAtTheFirst) {
    struct Case {
        const char* name;
        bool firstConsumes, secondConsumes, consumed;
    } cases[] = {
        {"neither", false, false, false},
        {"the first", true, false, true},
        {"the second", false, true, true},
        {"both", true, true, true},
    };
    for (const Case& c : cases) {
        Log log;
        GuiElementContainer box(true, true, 0, 0, 100, 100);
        auto a = std::make_shared<RecordingElement>("a", &log);
        auto b = std::make_shared<RecordingElement>("b", &log);
        a->consumesBack = c.firstConsumes;
        b->consumesBack = c.secondConsumes;
        box.addChild(a);
        box.addChild(b);
        // The result is true if either child consumes Back, but the second is asked even when the
        // first has consumed it. A short-circuiting "or" would lose its log entry.
        EXPECT_EQ(box.backPressed(nullptr, true), c.consumed) << c.name;
        EXPECT_EQ(log, (Log{"a backPressed 1", "b backPressed 1"})) << c.name;
    }

    Log log;
    GuiElementContainer box(true, true, 0, 0, 100, 100);
    auto a = std::make_shared<RecordingElement>("a", &log);
    auto b = std::make_shared<RecordingElement>("b", &log);
    for (auto* e : {a.get(), b.get()}) {
        e->suppresses = true;
        // Makes the question itself show up in the log, so that a child that was not asked can be
        // told from one that was.
        e->logSuppressQuestion = true;
    }
    box.addChild(a);
    box.addChild(b);
    EXPECT_TRUE(box.suppressOtherGUI());
    EXPECT_EQ(log, (Log{"a suppress?"})) << "later children are not asked";
    // With no children there is nobody to suppress anything, so the answer is false.
    EXPECT_FALSE(GuiElementContainer(true, true, 0, 0, 1, 1).suppressOtherGUI());
}

TEST(WidgetTreeTest, AChildThatEmptiesItsContainerDuringAHookSurvivesTheCall) {
    // The container holds each child by a copy of its pointer during the call.
    class Clearing : public GuiElement {
    public:
        explicit Clearing(GuiElementContainer* box) : GuiElement(true, true, 0, 0, 1, 1), box(box) {}
        void tick(Cubeshire*) override {
            // Drops the container's pointer to this very object while its tick is running. The
            // write to width afterwards is valid because the caller still holds a copy.
            box->clearAll();
            width = 99;  // still alive
        }
        GuiElementContainer* box;
    };
    GuiElementContainer box(true, true, 0, 0, 100, 100);
    auto child = std::make_shared<Clearing>(&box);
    // Watches the child without keeping it alive.
    std::weak_ptr<Clearing> watch = child;
    // Moved in, so the container is the sole owner. A pointer kept by the test would hide a child
    // destroyed too early.
    box.addChild(std::move(child));
    box.tick(nullptr);
    EXPECT_TRUE(box.children.empty());
    // The copy held for the call is gone once tick returns, and the child with it.
    EXPECT_TRUE(watch.expired());
}

TEST(WidgetTreeTest, TheTwoBackgroundsReplaceEachOther) {
    GuiElement e(true, true, 0, 0, 30, 20);
    // At most one of the two backgrounds is set at a time: the nine-patch pointer is null or the
    // colour is 0, which stands for none. Setting one has to clear the other.
    e.setBackground(nullptr, "gui/spritesheet.png", IntRectangle{8, 32, 8, 8}, 2, 2);
    ASSERT_NE(e.getBackground(), nullptr);
    EXPECT_EQ(e.backgroundColor, 0u);
    e.setBackground(0xff112233u);
    EXPECT_EQ(e.getBackground(), nullptr) << "a colour deletes the nine-patch";
    EXPECT_EQ(e.backgroundColor, 0xff112233u);
    e.setBackground(nullptr, "gui/spritesheet.png", IntRectangle{8, 32, 8, 8}, 2, 2);
    EXPECT_EQ(e.backgroundColor, 0u) << "a nine-patch clears the colour";
    e.clearBackground();
    EXPECT_EQ(e.getBackground(), nullptr);
    EXPECT_EQ(e.backgroundColor, 0u);
}

TEST(WidgetTreeTest, TheFlagSettersSetWhatTheySay) {
    GuiElement e(false, false, 0, 0, 1, 1);
    e.setActiveAndVisibility(true);
    EXPECT_TRUE(e.active);
    EXPECT_TRUE(e.visible);
    // With two arguments the first sets active and the second visible; with one, both flags take
    // the same value.
    e.setActiveAndVisibility(false, true);
    EXPECT_FALSE(e.active);
    EXPECT_TRUE(e.visible);
    e.setVisible(false);
    EXPECT_FALSE(e.active);
    EXPECT_FALSE(e.visible);
}

} // namespace
