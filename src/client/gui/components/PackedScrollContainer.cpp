/*
 * Stacks children at a scroll offset held by a ScrollingPane and draws them clipped.
 * setupPositions reads the offset, places the children and has rebuildPane replace the pane when
 * the content height changed. render repeats that layout on each call, so the children follow the
 * scrolling that tick advances.
 */
#include "client/gui/components/PackedScrollContainer.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/gui/components/ScrollingPane.h"

namespace {
// Fading indicators, vertical scrolling only.
constexpr int PaneFlags = 0x201;
} // namespace

PackedScrollContainer::PackedScrollContainer(bool lockShortContent, int insetX, int insetY)
    : GuiElementContainer(false, true, 0, 0, 24, 24), lockShortContent(lockShortContent), insetX(insetX),
      insetY(insetY) {}

// Defined here because deleting the pane through unique_ptr needs the full ScrollingPane type,
// which the header only declares.
PackedScrollContainer::~PackedScrollContainer() = default;

void PackedScrollContainer::setupPositions() {
    const int offset = scrollPane ? static_cast<int>(scrollPane->getContentOffset()->y) : 0;
    int running = y + offset + insetY;
    for (const std::shared_ptr<GuiElement>& child : children) {
        child->width = width - 2 * insetX;
        child->x = x + insetX;
        child->y = running + insetY;
        child->setupPositions();
        running += child->height;
    }
    // The offset and y are taken out again, so scrolling does not change the result: children of
    // 40 and 60 with insetY 0 give 100 at any offset.
    const int content = running - offset - y;
    // A stored height of 0 counts as no layout yet.
    if (lastContentHeight != 0 && lastContentHeight == content) return;
    rebuildPane(content);
    // A second pass places the children by the new pane's offset. It ends at the check above as
    // long as the children's heights come out the same; a content of 0 would never pass that
    // check, so it is left out.
    if (content > 0) setupPositions();
}

void PackedScrollContainer::rebuildPane(int content) {
    // Read before the reset below destroys the pane that holds it.
    const float kept = scrollPane ? scrollPane->getContentOffset()->y : 0.0f;
    scrollPane.reset();
    const int flags = lockShortContent && content < height ? PaneFlags | HardEdgesFlag : PaneFlags;
    const IntRectangle area{x, y, width, height};
    // Two cells of half the scrollable height span it together.
    const IntRectangle item{0, 0, width, std::max(content, height) / 2};
    scrollPane = std::make_unique<ScrollingPane>(flags, area, item, 1, 2, Gui::GuiScale, IntRectangle{});
    // With height 100 and content 300 the lowest offset is -200, so a kept -250 becomes -200.
    // Content that fits gives 0.
    const float pulledBack = std::max(kept, static_cast<float>(std::min(height - content, 0)));
    scrollPane->setContentOffset(scrollPane->getContentOffset()->x, pulledBack);
    scrollPane->tick();
    lastContentHeight = content;
}

void PackedScrollContainer::tick(Cubeshire* cubeshire) {
    // Even without children the layout leaves a pane behind, so the pointer can be used right
    // after it.
    if (!scrollPane) setupPositions();
    scrollPane->tick();
    GuiElementContainer::tick(cubeshire);
}

void PackedScrollContainer::render(Cubeshire* cubeshire, int mouseX, int mouseY) {
    GuiElement::render(cubeshire, mouseX, mouseY);
    setupPositions();
    const float s = Gui::GuiScale;
    const int windowHeight = cubeshire != nullptr ? cubeshire->height : 0;
    glEnable(GL_SCISSOR_TEST);
    // GL measures the scissor box in window pixels from the bottom, so the lower edge is
    // subtracted from the window height: y 20, height 100, insetY 0, scale 2 and a window of 480
    // give 240.
    glScissor(static_cast<int>(static_cast<float>(x + insetX) * s),
              windowHeight - static_cast<int>(static_cast<float>(y + height - insetY) * s),
              static_cast<int>(static_cast<float>(width + 1 - 2 * insetX) * s),
              static_cast<int>(static_cast<float>(height - 2 * insetY) * s));
    for (size_t i = 0; i < children.size(); ++i) {
        // The copied pointer keeps the child alive through its own render even if the list changes
        // meanwhile.
        std::shared_ptr<GuiElement> child = children[i];
        const bool overlaps = child->x + child->width >= x + insetX && child->x <= x + width + 1 - 2 * insetX &&
                              child->y + child->height >= y + insetY && child->y < y + height - insetY;
        if (overlaps) child->render(cubeshire, mouseX, mouseY);
    }
    scrollPane->render(mouseX, mouseY, 1.0f);
    const ScrollBar* bar = scrollPane->getVerticleScrollBar();
    if (bar->alpha > 0.0f) {
        // Puts the alpha in the top byte over white: 0.5 becomes 127, giving 0x7FFFFFFF.
        const int colour = static_cast<int>((static_cast<unsigned>(bar->alpha * 255.0f) << 24) | 0xFFFFFFu);
        fill(bar->x, bar->y + 2.0f, bar->x + bar->w, bar->y + bar->h + 2.0f, colour);
    }
    glDisable(GL_SCISSOR_TEST);
}

void PackedScrollContainer::mouseClicked(Cubeshire* cubeshire, int px, int py, int button) {
    if (pointInside(px, py)) GuiElementContainer::mouseClicked(cubeshire, px, py, button);
}
