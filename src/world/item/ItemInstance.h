#pragma once

#include <string>

class CompoundTag;
class Entity;
class Item;
class Level;
class Mob;
class Player;
class Tile;
struct TextureUVCoordinateSet;

// One stack of items, passed by value: how many of which item with which aux
// value (tile data, damage or variant). An id outside 0..511 or without a
// registered item gives the invalid stack (count and aux -1); the default
// stack is the valid empty one. Stacks point into the item registry, which
// outlives them.
class ItemInstance {
public:
    ItemInstance();
    explicit ItemInstance(bool valid);
    explicit ItemInstance(const Item* item);
    ItemInstance(const Item* item, int count);
    ItemInstance(const Item* item, int count, int aux);
    explicit ItemInstance(const Tile* tile);
    ItemInstance(const Tile* tile, int count);
    ItemInstance(const Tile* tile, int count, int aux);
    ItemInstance(int id, int count, int aux);
    ItemInstance(const ItemInstance& other);
    ItemInstance& operator=(const ItemInstance& other) = default;

    void init(int id, int count, int aux);
    static ItemInstance* clone(const ItemInstance* stack);
    static ItemInstance cloneSafe(const ItemInstance* stack);

    // -1 for an invalid stack, 0 for a stack without item, else the item id.
    int getId() const;
    int getAuxValue() const { return auxValue; }
    int getDamageValue() const { return auxValue; }
    void setAuxValue(int aux) { auxValue = aux; }

    bool isNull() const;
    void setNull();

    // These ask the item; the stack must hold one.
    int getMaxStackSize() const;
    int getMaxDamage() const;
    bool isStackedByData() const;
    int getMaxUseDuration() const;
    int getUseAnimation() const;
    std::string getName() const;
    // "tile." or "item." followed by the name of the stack's tile or item;
    // empty for a stack without item.
    std::string getDescriptionId() const;
    const TextureUVCoordinateSet* getIcon(int frame, bool stillIcon) const;

    bool isDamageableItem() const;
    bool isDamaged() const;
    bool isStackable() const;
    bool isLiquidClipItem() const;
    std::string toString() const;

    static bool isItem(const ItemInstance* stack);
    static bool isArmorItem(const ItemInstance* stack);

    bool matches(const ItemInstance* other) const;
    bool operator==(const ItemInstance& other) const;
    static bool matches(const ItemInstance* a, const ItemInstance* b);
    static bool matchesNulls(const ItemInstance* a, const ItemInstance* b);
    bool sameItem(const ItemInstance* other) const;
    bool sameItemAndAux(const ItemInstance* other) const;
    static bool isStackable(const ItemInstance* a, const ItemInstance* b);

    // Forwarders to the item's behaviour, passing this stack along.
    ItemInstance* use(Level* level, Player* player);
    bool useOn(Player* player, Level* level, int x, int y, int z, int face, float clickX,
               float clickY, float clickZ);
    ItemInstance useTimeDepleted(Level* level, Player* player);
    void releaseUsing(Level* level, Player* player, int ticksLeft);
    float getDestroySpeed(Tile* tile);
    bool canDestroySpecial(Tile* tile);
    int getAttackDamage(Entity* target);
    void hurtEnemy(Mob* target, Mob* attacker);
    void interactEnemy(Mob* target, Player* player);
    bool mineBlock(int tileId, int x, int y, int z, Mob* miner);

    // Takes n off the count (no lower bound) and answers a stack of n.
    ItemInstance remove(int n);
    // Wears the stack; past its maximum damage one item breaks.
    void hurtAndBreak(int amount, Mob* owner);
    // The furnace's use of one unit as fuel; a lava bucket leaves an empty one.
    ItemInstance* useAsFuel();

    void save(CompoundTag* tag) const;
    void load(CompoundTag* tag);
    // A new stack read from the tag, or null for an empty or unknown id.
    static ItemInstance* fromTag(CompoundTag* tag);

    void setDescriptionId(const std::string&) {}
    void snap(Player*) {}

    int count = 0;
    int auxValue = 0;
    Item* item = nullptr;
    Tile* tile = nullptr;
    bool valid = true;

private:
    // The id rule shared by every way of making a stack.
    bool _setItem(int id);
};
