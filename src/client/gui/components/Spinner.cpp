/*
 * Picks the character from the clock at each draw, so no frame counter is kept.
 */
#include "client/gui/components/Spinner.h"

#include "client/Cubeshire.h"
#include "client/renderer/Font.h"
#include "util/Clock.h"

Spinner::Spinner() : GuiElement(true, true, 0, 0, 12, 12) {}

std::string Spinner::frameAt(double seconds) {
    static const char FRAMES[] = "-\\|/";
    const int n = static_cast<int>(seconds * 5.5);
    // The second modulo keeps the index within 0 to 3 for negative times too; 0.4 seconds gives n
    // = 2, the upright bar.
    return std::string(1, FRAMES[((n % 4) + 4) % 4]);
}

void Spinner::render(Cubeshire* cubeshire, int, int) {
    if (!visible || cubeshire == nullptr || !cubeshire->font) return;
    const std::string c = frameAt(getTimeS());
    Font& font = *cubeshire->font;
    font.draw(c, static_cast<float>(x - font.width(c) / 2), static_cast<float>(y), static_cast<int>(0xffffffffu));
}
