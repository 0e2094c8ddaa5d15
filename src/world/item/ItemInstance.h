#pragma once

#include <string>

class Item;
class Mob;
class Tile;

// One stack of items, passed by value. An unknown id gives an invalid stack.
class ItemInstance {
public:
    ItemInstance();
    explicit ItemInstance(bool valid);
    ItemInstance(int id, int count, int aux);
    explicit ItemInstance(const Item* item);
    ItemInstance(const Item* item, int count, int aux);
    explicit ItemInstance(const Tile* tile);
    ItemInstance(const Tile* tile, int count, int aux);

    // -1 for an invalid stack, 0 for a stack without item, else the item id.
    int getId() const;
    int getAuxValue() const { return auxValue; }
    void setAuxValue(int aux) { auxValue = aux; }

    // "tile." or "item." followed by the name of the stack's tile or item.
    std::string getDescriptionId() const;

    void setNull();
    bool isNull() const;

    // Wears an item with durability by `amount` (the aux value is its
    // damage); past its maximum damage one item of the stack breaks and the
    // damage starts again. Items without durability take no wear.
    void hurtAndBreak(int amount, Mob* owner);

    static bool isItem(const ItemInstance* stack);
    static bool matchesNulls(const ItemInstance* a, const ItemInstance* b);

    int count = 0;
    int auxValue = 0;
    Item* item = nullptr;
    Tile* tile = nullptr;
    bool valid = true;
};
