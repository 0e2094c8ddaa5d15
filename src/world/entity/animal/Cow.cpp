/*
 * Builds a land animal that is tempted by wheat and gives milk, leather and beef. The constructor
 * sets looks, size and goals; tick advances the milking counter, which interactWithPlayer tests
 * and resets. An interaction that is not a milking goes on to Animal.
 */
#include "world/entity/animal/Cow.h"

#include "world/entity/ai/PathNavigation.h"
#include "world/entity/ai/goal/BreedGoal.h"
#include "world/entity/ai/goal/FloatGoal.h"
#include "world/entity/ai/goal/FollowParentGoal.h"
#include "world/entity/ai/goal/LookAtPlayerGoal.h"
#include "world/entity/ai/goal/PanicGoal.h"
#include "world/entity/ai/goal/RandomLookAroundGoal.h"
#include "world/entity/ai/goal/RandomStrollGoal.h"
#include "world/entity/ai/goal/TemptGoal.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"

namespace {
// A null item gives -1, so the goal list and getDeathLoot need no null check of their own.
int idOf(const Item* item) { return item != nullptr ? item->id : -1; }
constexpr int MILK_AUX = 1;
} // namespace

Cow::Cow(Level* level) : Animal(level) {
    texture = "mob/cow.png";
    rendererId = 7;
    setSize(0.9f, 1.3f);
    getNavigation()->setAvoidWater(true);
    goalSelector.addGoal(0, new FloatGoal(this));
    goalSelector.addGoal(1, new PanicGoal(this, 1.5f));
    goalSelector.addGoal(2, new BreedGoal(this, 1.0f));
    goalSelector.addGoal(3, new TemptGoal(this, 1.0f, {idOf(Item::wheat)}, false));
    goalSelector.addGoal(4, new FollowParentGoal(this, 1.1f));
    goalSelector.addGoal(5, new RandomStrollGoal(this, 0.8f));
    goalSelector.addGoal(6, new LookAtPlayerGoal(this, 6.0f));
    goalSelector.addGoal(7, new RandomLookAroundGoal(this));
}

Animal* Cow::getBreedOffspring(Animal*) { return new Cow(level); }

void Cow::tick() {
    milkTime++;
    Animal::tick();
}

bool Cow::interactWithPlayer(Player* player) {
    ItemInstance* stack = player != nullptr ? player->getSelectedItem() : nullptr;
    // Auxiliary value 0 marks the empty bucket, so one already holding milk does not match.
    // Testing Item::bucket for null keeps a stack without an item from matching an unset bucket.
    if (milkTime > 20 && stack != nullptr && Item::bucket != nullptr && stack->item == Item::bucket &&
        stack->getAuxValue() == 0 && !player->abilities.instabuild) {
        milkTime = 0;
        ItemInstance milk(Item::bucket, 1, MILK_AUX);
        // A single bucket turns into milk in its own slot; from a stack of 3, 2 stay and the milk
        // goes to the inventory.
        if (--stack->count == 0) {
            *stack = milk;
        } else {
            player->inventory->add(&milk);
        }
        return true;
    }
    return Animal::interactWithPlayer(player);
}

int Cow::getDeathLoot() { return idOf(Item::leather); }

void Cow::dropDeathLoot() {
    // The remainder gives 0 to 2 leather; the beef roll below adds 1 and so gives 1 to 3.
    const int leather = static_cast<int>(random.genrand_int32() % 3u);
    for (int i = 0; i < leather && Item::leather != nullptr; i++) spawnAtLocation(Item::leather->id, 1);
    const int beef = static_cast<int>(random.genrand_int32() % 3u) + 1;
    for (int i = 0; i < beef; i++) {
        const Item* meat = isOnFire() ? Item::beef_cooked : Item::beef_raw;
        if (meat != nullptr) spawnAtLocation(meat->id, 1);
    }
}
