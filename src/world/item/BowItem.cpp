/*
 * Ties the drawing of the bow to the shot it ends in. use starts the draw, and the ticks left when
 * it ends go through _getLaunchPower, which both releaseUsing and the hand animation read, so the
 * frame shown matches the power of the shot.
 */
#include "world/item/BowItem.h"

#include "world/entity/EntityMaker.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"

BowItem::BowItem(int number) : Item(number) {
    maxStackSize = 1;
    maxDamage = 384;
    frameCount = 3;
    animatesInSlot = false;
    for (int i = 0; i < 3; i++) pulling[i] = getTextureUVCoordinateSet("bow_pulling", i);
}

const TextureUVCoordinateSet* BowItem::getIcon(int, int frame, bool) const {
    // Frame 0 is the bow at rest, so the pulling frames are numbered from 1.
    if (frame >= 1 && frame <= 3) return &pulling[frame - 1];
    return &icon;
}

float BowItem::_getLaunchPower(int durationLeft) {
    const float t = (float)(MAX_USE - durationLeft) / 20.0f;
    // Half a second (10 ticks) gives t = 0.5 and a power of about 0.42; 20 ticks give exactly 1,
    // and longer draws are capped there.
    const float power = (t * t + 2.0f * t) / 3.0f;
    return power > 1.0f ? 1.0f : power;
}

ItemInstance* BowItem::use(ItemInstance* stack, Level*, Player* player) {
    if (!player->abilities.instabuild && (Item::arrow == nullptr || !player->hasResource(Item::arrow->id))) {
        return stack;
    }
    player->startUsingItem(*stack, getMaxUseDuration());
    return stack;
}

void BowItem::releaseUsing(ItemInstance* stack, Level* level, Player* player, int ticksLeft) {
    const float power = _getLaunchPower(ticksLeft);
    // Draws of under 3 ticks are dropped before anything is spent: 2 ticks give 0.07, 3 give about
    // 0.11.
    if (power < 0.1f) return;
    if (!player->abilities.instabuild) {
        stack->hurtAndBreak(1, player);
        if (stack->count == 0) player->inventory->clearSlot(player->inventory->selectedSlot);
        if (Item::arrow != nullptr) player->inventory->removeResource(Item::arrow->id);
    }
    level->playSound(player, "random.bow", 1.0f,
                     1.0f / (Item::random.nextFloat() * 0.4f + 1.2f) + power * 0.5f);
    // Wear, arrow cost and sound come before this return, so they happen on the client too; the
    // arrow entity does not.
    if (level->isClientSide) return;
    Entity* arrow = EntityMaker::get()->createArrow(level, player, power * 2.0f, power == 1.0f);
    if (arrow != nullptr && !level->addEntity(arrow)) delete arrow;
}

int BowItem::getAnimationFrameFor(Mob* holder) {
    const int left = holder != nullptr ? holder->getUseItemDuration() : 0;
    if (left == 0) return 0;
    const float power = _getLaunchPower(left);
    // The factor 0.99 keeps a full draw on the last frame: 2.97 is cut to 2, plus 1 is 3, where a
    // plain 1.0 would give 4.
    return (int)((float)frameCount * (power > 1.0f ? 0.99f : power * 0.99f)) + 1;
}
