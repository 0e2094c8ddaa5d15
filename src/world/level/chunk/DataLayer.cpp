/*
 * Allocates the zeroed nibble array, two cells to a byte.
 */
#include "world/level/chunk/DataLayer.h"

DataLayer::DataLayer(int cells)
    : length(cells / 2), data(std::make_unique<uint8_t[]>((size_t)(cells / 2))),
      dataLength(cells / 2) {}
