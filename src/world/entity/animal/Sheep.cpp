/*
 * Runs a sheep's wool and grazing. Colour and sheared flag share one synchronised byte, so their
 * setters read it, change their own bits and write it back. On the host, newServerAiStep copies
 * the eat goal's countdown into eatAnimationTick; on a client, handleEntityEvent starts that
 * counter and aiStep runs it down. While it is above zero it holds the sheep in place, blocks
 * jumps and drives the two head-pose functions.
 */
#include "world/entity/animal/Sheep.h"

#include <array>

#include "math/Mth.h"
#include "nbt/CompoundTag.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/entity/ai/goal/BreedGoal.h"
#include "world/entity/ai/goal/EatTileGoal.h"
#include "world/entity/ai/goal/FloatGoal.h"
#include "world/entity/ai/goal/FollowParentGoal.h"
#include "world/entity/ai/goal/LookAtPlayerGoal.h"
#include "world/entity/ai/goal/PanicGoal.h"
#include "world/entity/ai/goal/RandomLookAroundGoal.h"
#include "world/entity/ai/goal/RandomStrollGoal.h"
#include "world/entity/ai/goal/TemptGoal.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

namespace {

int idOf(const Item* item) { return item != nullptr ? item->id : -1; }

// The wool textures by colour.
const std::array<std::string, 16>& textures() {
    // Built on the first call and kept, so later calls just look a name up.
    static const std::array<std::string, 16> names = [] {
        std::array<std::string, 16> n;
        for (int i = 0; i < 16; i++) n[(size_t)i] = "mob/sheep_" + std::to_string(i) + ".png";
        return n;
    }();
    return names;
}

int colorFromRoll(Random& random) {
    // Rolls 0-4 give 15, 5-9 give 7, 10-14 give 8 and 15-17 give 12. The other 82 in 100 draw
    // again, and one in 500 of those becomes 6.
    const unsigned r = random.genrand_int32() % 100u;
    if (r < 5) return 15;
    if (r < 10) return 7;
    if (r < 15) return 8;
    if (r < 18) return 12;
    return random.genrand_int32() % 500u == 0 ? 6 : 0;
}

} // namespace

Sheep::Sheep(Level* level) : Animal(level) {
    texture = "mob/sheep.png";
    rendererId = 9;
    setSize(0.9f, 1.3f);
    entityData.define<signed char>(DATA_WOOL_ID, 0);
    eatTileGoal = std::make_unique<EatTileGoal>(this);
    getNavigation()->setAvoidWater(true);
    goalSelector.addGoal(0, new FloatGoal(this));
    goalSelector.addGoal(1, new PanicGoal(this, 1.5f));
    goalSelector.addGoal(2, new BreedGoal(this, 1.0f));
    goalSelector.addGoal(3, new TemptGoal(this, 1.0f, {idOf(Item::wheat)}, false));
    goalSelector.addGoal(4, new FollowParentGoal(this, 1.0f));
    // The false leaves ownership with eatTileGoal; otherwise the selector and the unique_ptr would
    // both delete the goal.
    goalSelector.addGoal(5, eatTileGoal.get(), false);
    goalSelector.addGoal(6, new RandomStrollGoal(this, 1.0f));
    goalSelector.addGoal(7, new LookAtPlayerGoal(this, 6.0f));
    goalSelector.addGoal(8, new RandomLookAroundGoal(this));
}

// The selector is a member of the mob and dies after this body; it only
// deletes the goals it owns, so the eat goal goes with the sheep.
Sheep::~Sheep() = default;

Animal* Sheep::getBreedOffspring(Animal* partner) {
    auto* child = new Sheep(level);
    auto* other = dynamic_cast<Sheep*>(partner);
    // Bit 27 of one draw is an even coin toss between the parents. Without a level or a sheep as
    // partner nothing is drawn and the child takes this parent's colour.
    const bool mine = level == nullptr || other == nullptr || (level->random.genrand_int32() & (1u << 27)) != 0;
    child->setColor(mine ? getColor() : other->getColor());
    return child;
}

std::string Sheep::getTexture() { return textures()[(size_t)getColor()]; }

int Sheep::getColor() const { return entityData.getByte(DATA_WOOL_ID) & 15; }

void Sheep::setColor(int color) {
    const int flags = entityData.getByte(DATA_WOOL_ID);
    // With 0x13 stored, colour 5 gives 0x10 | 5 = 0x15, so the sheared bit survives. Masking the
    // colour keeps a value above 15 from spilling into that bit.
    entityData.set<signed char>(DATA_WOOL_ID, static_cast<signed char>((flags & 0xF0) | (color & 15)));
}

bool Sheep::isSheared() const { return (entityData.getByte(DATA_WOOL_ID) & SHEARED_BIT) != 0; }

void Sheep::setSheared(unsigned char sheared) {
    const int flags = entityData.getByte(DATA_WOOL_ID);
    const int next = sheared != 0 ? (flags | SHEARED_BIT) : (flags & ~SHEARED_BIT);
    entityData.set<signed char>(DATA_WOOL_ID, static_cast<signed char>(next));
}

int Sheep::getSheepColor(Random* random) { return colorFromRoll(*random); }

void Sheep::finalizeMobSpawn() {
    setColor(colorFromRoll(random));
    // Moves a lamb's age 1200 closer to zero without passing it: -24000 becomes -22800, and -500
    // becomes 0 instead of 700.
    if (isBaby()) setAge(std::min(getAge() + 1200, 0));
}

bool Sheep::interactWithPlayer(Player* player) {
    ItemInstance* stack = player != nullptr ? player->getSelectedItem() : nullptr;
    if (stack != nullptr && Item::shears != nullptr && stack->item == Item::shears && !isSheared() && !isBaby()) {
        // The wool flag and the drops are the host's business; the wear on the shears below is
        // applied on either side.
        if (level != nullptr && !level->isClientSide) {
            setSheared(1);
            const int n = static_cast<int>(random.genrand_int32() % 3u) + 1;
            for (int i = 0; i < n && Tile::cloth != nullptr; i++) {
                ItemEntity* wool = spawnAtLocation(ItemInstance(Tile::cloth, 1, getColor()), 1.0f);
                if (wool == nullptr) continue;
                // One draw per statement, so the order is the same on every build.
                wool->motionY += random.nextFloat() * 0.05f;
                const float x1 = random.nextFloat();
                const float x2 = random.nextFloat();
                // The difference of two draws from 0 to 1 centres on zero, so the wool scatters by
                // up to 0.1 either way.
                wool->motionX += (x1 - x2) * 0.1f;
                const float z1 = random.nextFloat();
                const float z2 = random.nextFloat();
                wool->motionZ += (z1 - z2) * 0.1f;
            }
        }
        if (!player->abilities.instabuild) stack->hurtAndBreak(1, player);
    }
    return Animal::interactWithPlayer(player);
}

void Sheep::handleEntityEvent(signed char event) {
    if (event == EatTileGoal::EATING_EVENT) {
        eatAnimationTick = EatTileGoal::EAT_STEPS;
        return;
    }
    Animal::handleEntityEvent(event);
}

void Sheep::ate() { setSheared(0); }

void Sheep::aiStep() {
    if (level != nullptr && level->isClientSide && eatAnimationTick > 0) eatAnimationTick--;
    Animal::aiStep();
}

void Sheep::newServerAiStep() {
    // Copied before the base step, so a jump or hold-ground check made during that step sees this
    // tick's starting value.
    eatAnimationTick = eatTileGoal->getEatAnimationTick();
    Animal::newServerAiStep();
}

void Sheep::jumpFromGround() {
    if (eatAnimationTick > 0) return;
    Animal::jumpFromGround();
}

bool Sheep::shouldHoldGround() { return eatAnimationTick > 0; }

int Sheep::getDeathLoot() { return Tile::cloth != nullptr ? Tile::cloth->id : 0; }

void Sheep::dropDeathLoot() {
    if (isSheared() || Tile::cloth == nullptr) return;
    spawnAtLocation(ItemInstance(Tile::cloth, 1, getColor()), 0.0f);
}

// The head goes down while the counter falls from 40 to 36, stays down until 4, then comes up. The
// counter falls as time passes, so the partial tick is taken off it: t = 38 and a = 0.5 give (40 -
// 38 + 0.5) * 0.25 = 0.625.
float Sheep::getHeadEatPositionScale(float a) const {
    const int t = eatAnimationTick;
    if (t <= 0) return 0.0f;
    if (t >= 4 && t <= 36) return 1.0f;
    if (t < 4) return ((float)t - a) * 0.25f;
    return (40.0f - (float)t + a) * 0.25f;
}

float Sheep::getHeadEatAngleScale(float a) const {
    const int t = eatAnimationTick;
    if (t > 4 && t <= 36) {
        // The phase falls from 1 towards 0 as t goes from 36 to 4, which makes the head nod around
        // 0.62832. At t = 20 and a = 0 the phase is 0.5 and the angle about 0.84.
        const float phase = ((float)(t - 4) - a) / 32.0f;
        return 0.62832f + 0.219912f * Mth::sin(phase * 28.7f);
    }
    if (t > 0) return 0.62832f;
    // When not eating, the head follows the ordinary pitch, turned from degrees into radians.
    return pitch / 57.295647f;
}

void Sheep::readAdditionalSaveData(CompoundTag* tag) {
    Animal::readAdditionalSaveData(tag);
    // The two setters touch separate bits, so their order does not matter here.
    setSheared(tag->getByte("Sheared") != 0 ? 1 : 0);
    setColor(tag->getByte("Color") & 15);
}

void Sheep::addAdditonalSaveData(CompoundTag* tag) {
    Animal::addAdditonalSaveData(tag);
    tag->putByte("Sheared", static_cast<signed char>(isSheared() ? 1 : 0));
    tag->putByte("Color", static_cast<signed char>(getColor()));
}
