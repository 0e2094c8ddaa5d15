#pragma once

#include <string>

class ItemInstance;

// The item base. For now only the registry slot that item stacks read; the
// item subsystem grows it. An item made with number n takes the id n + 256.
class Item {
public:
    explicit Item(int number);
    virtual ~Item();

    static constexpr int MAX_ITEMS = 512;
    static Item* items[MAX_ITEMS];

    // The localisation key stem, "item." followed by the item's name.
    virtual std::string getDescriptionId() const { return descriptionId; }
    virtual std::string getDescriptionId(const ItemInstance* stack) const;
    Item* setDescriptionId(const std::string& name);

    static const std::string ICON_DESCRIPTION_PREFIX;

    const int id;
    std::string descriptionId;
};
