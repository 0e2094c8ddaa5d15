#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/renderer/texture/TextureAtlasTextureItem.h"
#include "client/renderer/texture/TextureUVCoordinateSet.h"
#include "math/HitResult.h"
#include "math/Random.h"

class Entity;
class ItemInstance;
class Level;
class Mob;
class Player;
class TextureAtlas;
class Tile;

// The kind of a thing that can lie in a stack. There is one shared object per
// item id in `Item::items`; stacks point at it and carry only count and aux.
// Ids 0..255 are tile items (created by the tile registry), ids 256..511 the
// item kinds of the item table. An item made with number n takes id n + 256.
//
// Ownership: the registry owns what it holds. An item built for an id that is
// already taken replaces the old one in the lookup but the registry keeps the
// old object (it is neither leaked nor freed under its users' feet) and hands
// the id back to it when the newer item goes away.
class Item {
public:
    // The numbers of one tool material, shared by the tool kinds.
    struct Tier {
        int level;
        int uses;
        float speed;
        int damage;

        static const Tier WOOD;
        static const Tier STONE;
        static const Tier IRON;
        static const Tier EMERALD;
        static const Tier GOLD;
    };

    static constexpr int MAX_ITEMS = 512;

    // Registers the item under id number + 256; numbers that give an id
    // outside 0..511 are refused (the item then stays out of the registry).
    explicit Item(int number);
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    virtual ~Item();

    virtual int getMaxStackSize(const ItemInstance* stack) const;
    virtual Item* setMaxStackSize(int size);
    virtual bool canBeDepleted() const;
    virtual const TextureUVCoordinateSet* getIcon(int aux, int frame, bool stillIcon) const;
    virtual Item* setIcon(const std::string& name, int variant);
    virtual Item* setIcon(const TextureUVCoordinateSet& set);
    virtual bool isMirroredArt() const;
    virtual ItemInstance* use(ItemInstance* stack, Level* level, Player* player);
    virtual bool useOn(ItemInstance* stack, Level* level, int x, int y, int z, int face);
    virtual bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z,
                       int face, float clickX, float clickY, float clickZ);
    virtual int getMaxUseDuration() const;
    virtual ItemInstance useTimeDepleted(ItemInstance* stack, Level* level, Player* player);
    virtual int getUseAnimation() const;
    virtual void releaseUsing(ItemInstance* stack, Level* level, Player* player, int ticksLeft);
    virtual float getDestroySpeed(ItemInstance* stack, Tile* tile);
    virtual bool canDestroySpecial(const Tile* tile);
    virtual int getLevelDataForAuxValue(int aux) const;
    virtual bool isStackedByData() const;
    virtual int getMaxDamage() const;
    virtual int getAttackDamage(Entity* target);
    virtual void hurtEnemy(ItemInstance* stack, Mob* target, Mob* attacker);
    virtual void interactEnemy(ItemInstance* stack, Mob* target, Player* player);
    virtual bool mineBlock(ItemInstance* stack, int tileId, int x, int y, int z, Mob* miner);
    virtual Item* handEquipped();
    virtual bool isHandEquipped() const;
    virtual bool isFood() const;
    virtual bool isSeed() const;
    virtual bool isArmor() const;
    virtual bool isLiquidClipItem(int aux) const;
    virtual std::string getName(const ItemInstance* stack) const;
    virtual std::string getDescription() const;
    virtual std::string getDescription(const ItemInstance* stack) const;
    // The localisation key stem, "item." followed by the item's name.
    virtual std::string getDescriptionId() const;
    virtual std::string getDescriptionId(const ItemInstance* stack) const;
    virtual Item* setDescriptionId(const std::string& name);
    virtual bool isEmissive(int aux) const;
    virtual int getAnimationFrameFor(Mob* holder);

    Item* setCategory(int creative, int craftingMask);
    Item* setMaxDamage(int damage);
    Item* setStackedByData(bool stacked);

    // What the player looks at within 5 tiles.
    HitResult getPlayerPOVHitResult(Level* level, Player* player, bool liquids);

    // The named entry of the item atlas (the default entry while there is
    // no atlas).
    static const TextureAtlasTextureItem& getTextureItem(const std::string& name);
    static TextureUVCoordinateSet getTextureUVCoordinateSet(const std::string& name,
                                                            int variant);

    // Builds the item table once; a later call only refreshes the atlas.
    static void initItems(std::shared_ptr<TextureAtlas> atlas);
    // Frees every item the registry holds, tile items included.
    static void teardownItems();

    static Item* items[MAX_ITEMS];
    static const std::string ICON_DESCRIPTION_PREFIX;
    static std::shared_ptr<TextureAtlas> _itemTextureAtlas;
    static Random random;
    static bool itemsInitialized;

    // The item table's kinds, one static per entry.
    static Item* shovel_iron;
    static Item* pickAxe_iron;
    static Item* hatchet_iron;
    static Item* flintAndSteel;
    static Item* apple;
    static Item* bow;
    static Item* arrow;
    static Item* coal;
    static Item* emerald;
    static Item* ironIngot;
    static Item* goldIngot;
    static Item* sword_iron;
    static Item* sword_wood;
    static Item* shovel_wood;
    static Item* pickAxe_wood;
    static Item* hatchet_wood;
    static Item* sword_stone;
    static Item* shovel_stone;
    static Item* pickAxe_stone;
    static Item* hatchet_stone;
    static Item* sword_emerald;
    static Item* shovel_emerald;
    static Item* pickAxe_emerald;
    static Item* hatchet_emerald;
    static Item* stick;
    static Item* bowl;
    static Item* mushroomStew;
    static Item* sword_gold;
    static Item* shovel_gold;
    static Item* pickAxe_gold;
    static Item* hatchet_gold;
    static Item* string;
    static Item* feather;
    static Item* sulphur;
    static Item* hoe_wood;
    static Item* hoe_stone;
    static Item* hoe_iron;
    static Item* hoe_emerald;
    static Item* hoe_gold;
    static Item* seeds_wheat;
    static Item* wheat;
    static Item* bread;
    static Item* helmet_cloth;
    static Item* chestplate_cloth;
    static Item* leggings_cloth;
    static Item* boots_cloth;
    static Item* helmet_chain;
    static Item* chestplate_chain;
    static Item* leggings_chain;
    static Item* boots_chain;
    static Item* helmet_iron;
    static Item* chestplate_iron;
    static Item* leggings_iron;
    static Item* boots_iron;
    static Item* helmet_diamond;
    static Item* chestplate_diamond;
    static Item* leggings_diamond;
    static Item* boots_diamond;
    static Item* helmet_gold;
    static Item* chestplate_gold;
    static Item* leggings_gold;
    static Item* boots_gold;
    static Item* flint;
    static Item* porkChop_raw;
    static Item* porkChop_cooked;
    static Item* painting;
    static Item* sign;
    static Item* door_wood;
    static Item* bucket;
    static Item* minecart;
    static Item* saddle;
    static Item* door_iron;
    static Item* redStone;
    static Item* snowBall;
    static Item* leather;
    static Item* brick;
    static Item* clay;
    static Item* reeds;
    static Item* paper;
    static Item* book;
    static Item* slimeBall;
    static Item* egg;
    static Item* compass;
    static Item* clock;
    static Item* yellowDust;
    static Item* dye_powder;
    static Item* bone;
    static Item* sugar;
    static Item* cake;
    static Item* bed;
    static Item* shears;
    static Item* melon;
    static Item* seeds_pumpkin;
    static Item* seeds_melon;
    static Item* beef_raw;
    static Item* beef_cooked;
    static Item* chicken_raw;
    static Item* chicken_cooked;
    static Item* mobPlacer;
    static Item* carrot;
    static Item* potato;
    static Item* potatoBaked;
    static Item* pumpkinPie;
    static Item* netherbrick;
    static Item* netherQuartz;
    static Item* camera;
    static Item* beetroot;
    static Item* seeds_beetroot;
    static Item* beetrootSoup;

    int maxStackSize = 64;
    std::string atlasName = "items-opaque.png";
    int frameCount = 1;
    bool animatesInSlot = true;
    const int id;
    int maxDamage = 0;
    TextureUVCoordinateSet icon;
    int creativeCategory = 0;
    int craftingCategories = -1;
    bool handEquippedFlag = false;
    bool stackedByData = false;
    std::string descriptionId;

private:
    static bool validId(int id) { return id >= 0 && id < MAX_ITEMS; }
    // Items that a later item of the same id pushed out of the lookup,
    // oldest first; the registry still owns them.
    static std::vector<Item*>& displaced();
};
