/*
 * Passes copies of a tile event's coordinates through the translator.
 */
#include "client/ICreator.h"

#include "util/IPosTranslator.h"

void ICreator::TileEvent::write(std::stringstream&, IPosTranslator& translator) const {
    int tx = x, ty = y, tz = z;
    translator.to(tx, ty, tz);
}
