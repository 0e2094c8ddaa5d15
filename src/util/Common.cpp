/*
 * Joins the SharedConstants numbers with dots; the display text wraps that same string, so the two
 * forms cannot disagree.
 */
#include "util/Common.h"

#include "util/SharedConstants.h"

std::string Common::getGameVersionStringNet() {
    return std::to_string(SharedConstants::MAJOR) + "." + std::to_string(SharedConstants::MINOR) +
           "." + std::to_string(SharedConstants::PATCH);
}

std::string Common::getGameVersionString() {
    std::string text("v");
    text += getGameVersionStringNet();
    text += " alpha";
    return text;
}
