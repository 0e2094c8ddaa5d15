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
    // The creative tab (1..4) and the crafting-screen category mask.
    Item* setCategory(int creative, int crafting);

    static const std::string ICON_DESCRIPTION_PREFIX;
    // Named items read by the tiles; null until the item registry fills them.
    static Item* seeds_wheat;
    static Item* wheat;
    static Item* seeds_beetroot;
    static Item* beetroot;
    static Item* carrot;
    static Item* potato;
    static Item* seeds_melon;
    static Item* seeds_pumpkin;
    static Item* melon;
    static Item* reeds;
    static Item* clay;
    static Item* book;
    static Item* yellowDust;
    static Item* coal;
    static Item* emerald;
    static Item* dye_powder;
    static Item* apple;
    static Item* shears;
    static Item* door_wood;
    static Item* door_iron;
    static Item* sign;
    static Item* bed;
    static Item* flint;
    static Item* redStone;
    static Item* snowBall;
    static Item* bow;
    static Item* flintAndSteel;


    static Item* string;

    const int id;
    std::string descriptionId;
    int creativeCategory = 0;
    int craftingMask = -1;
    int maxDamage = 0;
    // Stacks of different aux values never merge: the aux is a kind.
    bool stackedByData = false;
};
