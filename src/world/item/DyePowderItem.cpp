#include "world/item/DyePowderItem.h"

const std::string DyePowderItem::COLOR_DESCS[16] = {
    "black", "red",    "green", "brown",     "blue",    "purple", "cyan",   "silver",
    "gray",  "pink",   "lime",  "yellow",    "lightBlue", "magenta", "orange", "white"};

DyePowderItem::DyePowderItem(int number) : Item(number) {
    stackedByData = true;
    maxDamage = 0;
}
