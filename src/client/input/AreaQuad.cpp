/*
 * Converts a control's window-pixel area to GUI units and appends its four corners to the shared
 * tesselator. It neither begins nor draws the batch, so the caller must do both. The cell variant
 * turns texels into sheet fractions and passes them on.
 */
#include "client/input/AreaQuad.h"

#include "client/gui/Gui.h"
#include "client/gui/GuiComponent.h"
#include "client/input/RectangleArea.h"
#include "client/renderer/Tesselator.h"

void AreaQuad::add(const RectangleArea& area, float u0, float v0, float u1, float v1, unsigned int argb) {
    const float s = Gui::InvGuiScale;
    const float x0 = area.minX * s, x1 = area.maxX * s, y0 = area.minY * s, y1 = area.maxY * s;
    Tesselator& t = Tesselator::instance;
    // Splits the packed value: 0x80ffffff becomes colour 0xffffff with alpha 128.
    t.color(static_cast<int>(argb & 0xffffffu), static_cast<int>(argb >> 24));
    t.vertexUV(x0, y1, 0.0f, u0, v1);
    t.vertexUV(x1, y1, 0.0f, u1, v1);
    t.vertexUV(x1, y0, 0.0f, u1, v0);
    t.vertexUV(x0, y0, 0.0f, u0, v0);
}

void AreaQuad::addCell(const RectangleArea& area, int u, int v, int size, unsigned int argb) {
    const auto texel = [](int n) { return static_cast<float>(n * GuiComponent::TexelScale); };
    add(area, texel(u), texel(v), texel(u + size), texel(v + size), argb);
}
