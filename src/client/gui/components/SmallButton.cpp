/*
 * Passes every constructor on to Button; the first two fill in the small default size, and only
 * the first keeps an option.
 */
#include "client/gui/components/SmallButton.h"

SmallButton::SmallButton(int id, int x, int y, const Options::Option* option, const std::string& msg)
    : Button(id, x, y, SMALL_WIDTH, SMALL_HEIGHT, msg), option(option) {}

SmallButton::SmallButton(int id, int x, int y, const std::string& msg)
    : Button(id, x, y, SMALL_WIDTH, SMALL_HEIGHT, msg) {}

SmallButton::SmallButton(int id, int x, int y, int w, int h, const std::string& msg) : Button(id, x, y, w, h, msg) {}
