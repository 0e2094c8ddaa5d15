#pragma once

#include "world/entity/player/Player.h"

// A client's copy of another machine's player: it shows what the host
// reports and mirrors the host's using-item flag, so eating and drawing a
// bow animate. Its items live on their owner's machine.
class RemotePlayer : public Player {
public:
    // Where the client keeps the item another player holds.
    static constexpr int HELD_ITEM_SLOT = 9;
    // The shared flag bit the host sets while its player uses an item.
    static constexpr int USING_ITEM_FLAG = 4;

    RemotePlayer(Level* level, bool creative);

    void tick() override;
    void aiStep() override;

    bool hasStartedUsing = false;
};
