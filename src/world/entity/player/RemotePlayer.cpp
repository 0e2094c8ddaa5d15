/*
 * Mirrors the shared using-item flag by its changes: hasStartedUsing remembers the state last
 * acted on, so a set flag starts the use once and a cleared one stops it.
 */
#include "world/entity/player/RemotePlayer.h"

#include "world/inventory/Inventory.h"

RemotePlayer::RemotePlayer(Level* level, bool creative) : Player(level, creative) { discardsAddedItems = true; }

void RemotePlayer::tick() {
    Player::tick();
    const bool flagged = getSharedFlag(USING_ITEM_FLAG);
    if (!hasStartedUsing && flagged) {
        // Marked even without an item, so the flag's next clear still ends
        // the use.
        hasStartedUsing = true;
        ItemInstance* held = inventory->getItem(HELD_ITEM_SLOT);
        if (held != nullptr && held->item != nullptr) startUsingItem(*held, held->getMaxUseDuration());
    } else if (hasStartedUsing && !flagged) {
        stopUsingItem();
        hasStartedUsing = false;
    }
    // Reaching zero ends nothing here; the cleared flag does.
    if (isUsingItem()) useItemDuration--;
}

void RemotePlayer::aiStep() {
    updateAttackAnim();
    Player::aiStep();
}
