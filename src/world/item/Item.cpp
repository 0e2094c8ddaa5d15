/*
 * Keeps the registry that maps ids to shared item objects and supplies the plain behaviour that
 * item kinds override. An object enters the registry in its constructor and leaves it in its
 * destructor, while displaced() holds those whose id was taken over. The setters return this, so
 * an item can be configured in one chained expression. initItems stores the atlas before it builds
 * the table, because setIcon looks names up in it at once; teardownItems frees what is registered
 * and lets the table be built again.
 */
#include "world/item/Item.h"

#include <algorithm>
#include <cstdio>

#include "client/I18n.h"
#include "client/renderer/texture/TextureAtlas.h"
#include "math/Mth.h"
#include "math/Vec3.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/item/ItemTable.h"
#include "world/level/Level.h"

// The values are level, uses, speed and damage, in that order. GOLD has the level and damage of
// WOOD but the highest speed and the fewest uses.
const Item::Tier Item::Tier::WOOD{0, 59, 2.0f, 0};
const Item::Tier Item::Tier::STONE{1, 131, 4.0f, 1};
const Item::Tier Item::Tier::IRON{2, 250, 6.0f, 2};
const Item::Tier Item::Tier::EMERALD{3, 1561, 8.0f, 3};
const Item::Tier Item::Tier::GOLD{0, 32, 12.0f, 0};

Item* Item::items[Item::MAX_ITEMS] = {};
const std::string Item::ICON_DESCRIPTION_PREFIX = "item.";
std::shared_ptr<TextureAtlas> Item::_itemTextureAtlas;
Random Item::random;
bool Item::itemsInitialized = false;

// A function-local static, so the list exists as soon as the first constructor needs it, whatever
// order the program's statics are initialised in.
std::vector<Item*>& Item::displaced() {
    static std::vector<Item*> list;
    return list;
}

// Numbers -256..-1 reach the tile ids 0..255, and 0..255 reach ids 256..511. A refused item prints
// nothing and can still be used through its pointer, but stacks cannot find it by id.
Item::Item(int number) : id(256 + number) {
    if (!validId(id)) return;
    if (items[id] != nullptr && items[id] != this) {
        std::printf("Item conflict id @ %d! Id already used\n", id);
        displaced().push_back(items[id]);
    }
    items[id] = this;
}

// Suppose A, B and C were made in turn for one id, so the list is A, B and the slot holds C.
// Deleting C puts B back and leaves A listed; deleting A instead only shortens the list.
Item::~Item() {
    std::vector<Item*>& old = displaced();
    // Must come before the early return: a displaced item does not hold its slot, yet its pointer
    // may not stay in the list once it is gone.
    old.erase(std::remove(old.begin(), old.end(), this), old.end());
    if (!validId(id) || items[id] != this) return;
    items[id] = nullptr;
    // Searched from the back, so the most recently displaced item of this id gets the slot.
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
        if ((*it)->id == id) {
            items[id] = *it;
            // next(it).base() is the forward iterator to the element that it refers to. The erase
            // invalidates the loop's iterators, hence the break.
            old.erase(std::next(it).base());
            break;
        }
    }
}

int Item::getMaxStackSize(const ItemInstance*) const { return maxStackSize; }

Item* Item::setMaxStackSize(int size) {
    maxStackSize = size;
    return this;
}

// The aux value holds either wear or a variant, so an item stacked by data does not count as
// wearing out even with a maximum damage set.
bool Item::canBeDepleted() const { return maxDamage > 0 && !stackedByData; }

// Points into the item itself, so a later setIcon changes what the pointer shows.
const TextureUVCoordinateSet* Item::getIcon(int, int, bool) const { return &icon; }

// The coordinates are copied at the time of the call, so the atlas has to be in place first.
Item* Item::setIcon(const std::string& name, int variant) {
    icon = getTextureUVCoordinateSet(name, variant);
    return this;
}

Item* Item::setIcon(const TextureUVCoordinateSet& set) {
    icon = set;
    return this;
}

bool Item::isMirroredArt() const { return false; }

ItemInstance* Item::use(ItemInstance* stack, Level*, Player*) { return stack; }

bool Item::useOn(ItemInstance*, Level*, int, int, int, int) { return false; }

// This is the overload that ItemInstance::useOn calls. It does not fall back to the shorter one,
// so an item that overrides only that one is not reached through a stack.
bool Item::useOn(ItemInstance*, Player*, Level*, int, int, int, int, float, float, float) {
    return false;
}

int Item::getMaxUseDuration() const { return 0; }

ItemInstance Item::useTimeDepleted(ItemInstance* stack, Level*, Player*) { return *stack; }

int Item::getUseAnimation() const { return 0; }

void Item::releaseUsing(ItemInstance*, Level*, Player*, int) {}

float Item::getDestroySpeed(ItemInstance*, Tile*) { return 1.0f; }

bool Item::canDestroySpecial(const Tile*) { return false; }

int Item::getLevelDataForAuxValue(int) const { return 0; }

bool Item::isStackedByData() const { return stackedByData; }

int Item::getMaxDamage() const { return maxDamage; }

int Item::getAttackDamage(Entity*) { return 1; }

void Item::hurtEnemy(ItemInstance*, Mob*, Mob*) {}

void Item::interactEnemy(ItemInstance*, Mob*, Player*) {}

bool Item::mineBlock(ItemInstance*, int, int, int, int, Mob*) { return false; }

Item* Item::handEquipped() {
    handEquippedFlag = true;
    return this;
}

bool Item::isHandEquipped() const { return handEquippedFlag; }

bool Item::isFood() const { return false; }

bool Item::isSeed() const { return false; }

bool Item::isArmor() const { return false; }

bool Item::isLiquidClipItem(int) const { return false; }

// Looks up the stem plus ".name", as in "item.apple.name", while getDescription looks up the bare
// stem. The stem comes from a virtual call, so a subclass can vary it by stack.
std::string Item::getName(const ItemInstance* stack) const {
    return I18n::get(getDescriptionId(stack) + ".name");
}

std::string Item::getDescription() const { return I18n::get(getDescriptionId()); }

std::string Item::getDescription(const ItemInstance* stack) const {
    return I18n::get(getDescriptionId(stack));
}

std::string Item::getDescriptionId() const { return descriptionId; }

std::string Item::getDescriptionId(const ItemInstance*) const { return descriptionId; }

Item* Item::setDescriptionId(const std::string& name) {
    descriptionId = ICON_DESCRIPTION_PREFIX + name;
    return this;
}

bool Item::isEmissive(int) const { return false; }

int Item::getAnimationFrameFor(Mob*) { return 0; }

Item* Item::setCategory(int creative, int craftingMask) {
    creativeCategory = creative;
    craftingCategories = craftingMask;
    return this;
}

Item* Item::setMaxDamage(int damage) {
    maxDamage = damage;
    return this;
}

Item* Item::setStackedByData(bool stacked) {
    stackedByData = stacked;
    return this;
}

// Casts a ray of length 5 along the player's view. With yaw and pitch 0, b is about -pi, so the
// direction is (0, 0, 1) and the ray ends 5 further along z; a pitch of 90 points it straight
// down.
HitResult Item::getPlayerPOVHitResult(Level* level, Player* player, bool liquids) {
    const Vec3 from(player->x, player->y + 1.62f - player->positionHeight, player->z);
    // Degrees to radians, about pi / 180.
    const float k = 0.017453f;
    const float a = -player->pitch * k;
    const float b = -player->yaw * k - 3.1416f;
    const float horizontal = Mth::cos(a);
    const Vec3 dir(-horizontal * Mth::sin(b), Mth::sin(a), -horizontal * Mth::cos(b));
    const Vec3 to(from.x + 5.0f * dir.x, from.y + 5.0f * dir.y, from.z + 5.0f * dir.z);
    return level->clip(from, to, liquids, !liquids);
}

const TextureAtlasTextureItem& Item::getTextureItem(const std::string& name) {
    // Static because the function returns a reference, which must outlive the call.
    static const TextureAtlasTextureItem none;
    if (_itemTextureAtlas == nullptr) return none;
    return _itemTextureAtlas->getTextureItem(name);
}

TextureUVCoordinateSet Item::getTextureUVCoordinateSet(const std::string& name, int variant) {
    return getTextureItem(name).getUV(variant);
}

void Item::initItems(std::shared_ptr<TextureAtlas> atlas) {
    // Done ahead of the guard, so a repeated call still replaces the atlas.
    _itemTextureAtlas = std::move(atlas);
    if (itemsInitialized) return;
    // Set before building, so a nested call would not build the table a second time.
    itemsInitialized = true;
    ItemTable::createAll();
}

void Item::teardownItems() {
    std::vector<Item*> old;
    // Emptying the shared list first keeps the destructors below from putting a displaced item
    // back into a slot.
    old.swap(displaced());
    for (Item* item : old) delete item;
    for (Item*& entry : items) {
        Item* item = entry;
        // With the slot already cleared, the destructor sees that it no longer holds the id and
        // returns without touching the registry. Stacks keep raw pointers, so none may be used
        // after this.
        entry = nullptr;
        delete item;
    }
    ItemTable::clearStatics();
    itemsInitialized = false;
}
// These start out null, so code that may run before the table is built must not dereference them.
Item* Item::shovel_iron = nullptr;
Item* Item::pickAxe_iron = nullptr;
Item* Item::hatchet_iron = nullptr;
Item* Item::flintAndSteel = nullptr;
Item* Item::apple = nullptr;
Item* Item::bow = nullptr;
Item* Item::arrow = nullptr;
Item* Item::coal = nullptr;
Item* Item::emerald = nullptr;
Item* Item::ironIngot = nullptr;
Item* Item::goldIngot = nullptr;
Item* Item::sword_iron = nullptr;
Item* Item::sword_wood = nullptr;
Item* Item::shovel_wood = nullptr;
Item* Item::pickAxe_wood = nullptr;
Item* Item::hatchet_wood = nullptr;
Item* Item::sword_stone = nullptr;
Item* Item::shovel_stone = nullptr;
Item* Item::pickAxe_stone = nullptr;
Item* Item::hatchet_stone = nullptr;
Item* Item::sword_emerald = nullptr;
Item* Item::shovel_emerald = nullptr;
Item* Item::pickAxe_emerald = nullptr;
Item* Item::hatchet_emerald = nullptr;
Item* Item::stick = nullptr;
Item* Item::bowl = nullptr;
Item* Item::mushroomStew = nullptr;
Item* Item::sword_gold = nullptr;
Item* Item::shovel_gold = nullptr;
Item* Item::pickAxe_gold = nullptr;
Item* Item::hatchet_gold = nullptr;
Item* Item::string = nullptr;
Item* Item::feather = nullptr;
Item* Item::sulphur = nullptr;
Item* Item::hoe_wood = nullptr;
Item* Item::hoe_stone = nullptr;
Item* Item::hoe_iron = nullptr;
Item* Item::hoe_emerald = nullptr;
Item* Item::hoe_gold = nullptr;
Item* Item::seeds_wheat = nullptr;
Item* Item::wheat = nullptr;
Item* Item::bread = nullptr;
Item* Item::helmet_cloth = nullptr;
Item* Item::chestplate_cloth = nullptr;
Item* Item::leggings_cloth = nullptr;
Item* Item::boots_cloth = nullptr;
Item* Item::helmet_chain = nullptr;
Item* Item::chestplate_chain = nullptr;
Item* Item::leggings_chain = nullptr;
Item* Item::boots_chain = nullptr;
Item* Item::helmet_iron = nullptr;
Item* Item::chestplate_iron = nullptr;
Item* Item::leggings_iron = nullptr;
Item* Item::boots_iron = nullptr;
Item* Item::helmet_diamond = nullptr;
Item* Item::chestplate_diamond = nullptr;
Item* Item::leggings_diamond = nullptr;
Item* Item::boots_diamond = nullptr;
Item* Item::helmet_gold = nullptr;
Item* Item::chestplate_gold = nullptr;
Item* Item::leggings_gold = nullptr;
Item* Item::boots_gold = nullptr;
Item* Item::flint = nullptr;
Item* Item::porkChop_raw = nullptr;
Item* Item::porkChop_cooked = nullptr;
Item* Item::painting = nullptr;
Item* Item::sign = nullptr;
Item* Item::door_wood = nullptr;
Item* Item::bucket = nullptr;
Item* Item::minecart = nullptr;
Item* Item::saddle = nullptr;
Item* Item::door_iron = nullptr;
Item* Item::redStone = nullptr;
Item* Item::snowBall = nullptr;
Item* Item::leather = nullptr;
Item* Item::brick = nullptr;
Item* Item::clay = nullptr;
Item* Item::reeds = nullptr;
Item* Item::paper = nullptr;
Item* Item::book = nullptr;
Item* Item::slimeBall = nullptr;
Item* Item::egg = nullptr;
Item* Item::compass = nullptr;
Item* Item::clock = nullptr;
Item* Item::yellowDust = nullptr;
Item* Item::dye_powder = nullptr;
Item* Item::bone = nullptr;
Item* Item::sugar = nullptr;
Item* Item::cake = nullptr;
Item* Item::bed = nullptr;
Item* Item::shears = nullptr;
Item* Item::melon = nullptr;
Item* Item::seeds_pumpkin = nullptr;
Item* Item::seeds_melon = nullptr;
Item* Item::beef_raw = nullptr;
Item* Item::beef_cooked = nullptr;
Item* Item::chicken_raw = nullptr;
Item* Item::chicken_cooked = nullptr;
Item* Item::mobPlacer = nullptr;
Item* Item::carrot = nullptr;
Item* Item::potato = nullptr;
Item* Item::potatoBaked = nullptr;
Item* Item::pumpkinPie = nullptr;
Item* Item::netherbrick = nullptr;
Item* Item::netherQuartz = nullptr;
Item* Item::camera = nullptr;
Item* Item::beetroot = nullptr;
Item* Item::seeds_beetroot = nullptr;
Item* Item::beetrootSoup = nullptr;
