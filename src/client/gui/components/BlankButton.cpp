/*
 * Clearing visible makes Button::render return at once, while clicked looks only at active and the
 * rectangle, so the area still answers.
 */
#include "client/gui/components/BlankButton.h"

BlankButton::BlankButton(int id) : BlankButton(id, 0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT) {}

BlankButton::BlankButton(int id, int x, int y, int w, int h) : Button(id, x, y, w, h, "") {
    visible = false;
}
