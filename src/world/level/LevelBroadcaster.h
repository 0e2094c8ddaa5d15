#pragma once

#include <vector>

#include "math/TilePos.h"

class Entity;
class SynchedEntityData;

// What a host level sends to every connected peer. The network session
// implements it; the level holds it as `rakNetInstance` and sends nothing
// while it is null (a world nobody joined) or on a client level.
class LevelBroadcaster {
public:
    virtual ~LevelBroadcaster() = default;

    virtual void sendSetTime(int time, bool dayCycleActive) = 0;
    // The entity's dirty synched values; the sender packs and clears them.
    virtual void sendEntityData(int entityId, SynchedEntityData& data) = 0;
    virtual void sendEntityEvent(int entityId, signed char event) = 0;
    virtual void sendSetHealth(int health) = 0;
    // An explosion's centre, strength and every cell its rays reached.
    // A mob's movement as peers draw it: position and rotation, motion,
    // and head yaw in 256ths of a turn.
    virtual void sendMoveEntityPosRot(int, float, float, float, float, float) {}
    virtual void sendSetEntityMotion(int, float, float, float) {}
    virtual void sendRotateHead(int, signed char) {}
    // A riding link: type 0 for riding, the rider's id (0 for none) and its
    // mount's id.
    virtual void sendSetEntityLink(int, int, int) {}
    virtual void sendExplode(float, float, float, float, const std::vector<TilePos>&) {}
};
