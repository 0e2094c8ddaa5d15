#pragma once

class RectangleArea;

// One textured quad over an on-screen control's area, appended to the open
// batch of the shared tesselator. Areas are in window pixels; the quad is in
// GUI units (× Gui::InvGuiScale), at depth 0, with the area's bottom edge on
// the larger v.
class AreaQuad {
public:
    // Texture coordinates as fractions of the sheet.
    static void add(const RectangleArea& area, float u0, float v0, float u1, float v1, unsigned int argb);
    // A square cell of a 256-texel sheet: (u, v) to (u + size, v + size).
    static void addCell(const RectangleArea& area, int u, int v, int size, unsigned int argb);
};
