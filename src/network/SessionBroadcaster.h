#pragma once

#include "world/level/LevelBroadcaster.h"

class IRakNetInstance;

// The host level's voice to its peers: turns what the level reports (time,
// entity data and events, health, mob movement, rides, explosions) into
// packets sent to every peer through the network session.
class SessionBroadcaster : public LevelBroadcaster {
public:
    explicit SessionBroadcaster(IRakNetInstance* session) : session(session) {}

    void sendSetTime(int time, bool dayCycleActive) override;
    void sendEntityData(int entityId, SynchedEntityData& data) override;
    void sendEntityEvent(int entityId, signed char event) override;
    void sendSetHealth(int health) override;
    void sendMoveEntityPosRot(int entityId, float x, float feetY, float z, float yaw, float pitch) override;
    void sendSetEntityMotion(int entityId, float xd, float yd, float zd) override;
    void sendRotateHead(int entityId, signed char headYaw) override;
    void sendSetEntityLink(int type, int riderId, int riddenId) override;
    void sendExplode(float x, float y, float z, float radius, const std::vector<TilePos>& toBlow) override;

private:
    IRakNetInstance* session; // not owned
};
