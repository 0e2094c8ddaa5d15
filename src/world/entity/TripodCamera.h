#pragma once

#include "world/entity/Mob.h"

class Player;

// The camera a player sets down with the camera item. It falls and settles
// like a light object; once used it smokes for a while, takes a picture of
// the player who set it down, puffs and disappears. Never saved.
class TripodCamera : public Mob {
public:
    // Ticks from the first use to the camera's removal.
    static constexpr int COUNTDOWN = 80;
    // The countdown value at which the picture is taken.
    static constexpr int PICTURE_AT = 8;
    // The renderer slot it names; the dispatcher decides whether one is there.
    static constexpr int RENDERER_ID = 5;

    TripodCamera(Level* level, Player* owner, float x, float y, float z);

    // No AI and no health handling: fall, settle and, once used, count down.
    void tick() override;
    // Starts the countdown; using it again meanwhile changes nothing.
    bool interactWithPlayer(Player* player) override;
    bool interactPreventDefault() override { return true; }
    bool isPushable() override { return false; }
    float getShadowHeightOffs() override { return 0.0f; }
    int getEntityTypeId() const override { return 0; }

    // The player who set it down while that player is still in the level;
    // null once gone. The owner is held by runtime id only.
    Player* getOwner() const;

    int countdown = COUNTDOWN;
    int ownerId = -1;
    bool triggered = false;
};
