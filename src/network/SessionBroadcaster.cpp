#include "network/SessionBroadcaster.h"

#include "network/IRakNetInstance.h"
#include "network/packet/EntityEventPacket.h"
#include "network/packet/ExplodePacket.h"
#include "network/packet/MoveEntityPacket_PosRot.h"
#include "network/packet/RotateHeadPacket.h"
#include "network/packet/SetEntityDataPacket.h"
#include "network/packet/SetEntityLinkPacket.h"
#include "network/packet/SetEntityMotionPacket.h"
#include "network/packet/SetHealthPacket.h"
#include "network/packet/SetTimePacket.h"
#include "world/entity/SynchedEntityData.h"

void SessionBroadcaster::sendSetTime(int time, bool dayCycleActive) {
    SetTimePacket packet(time, dayCycleActive);
    session->send(packet);
}

void SessionBroadcaster::sendEntityData(int entityId, SynchedEntityData& data) {
    // Packing clears the dirty marks, so each change leaves once.
    SetEntityDataPacket packet(entityId, 0, data.packDirty());
    if (!packet.items.empty()) session->send(packet);
}

void SessionBroadcaster::sendEntityEvent(int entityId, signed char event) {
    EntityEventPacket packet(entityId, static_cast<unsigned char>(event));
    session->send(packet);
}

void SessionBroadcaster::sendSetHealth(int health) {
    SetHealthPacket packet(health);
    session->send(packet);
}

void SessionBroadcaster::sendMoveEntityPosRot(int entityId, float x, float feetY, float z, float yaw, float pitch) {
    MoveEntityPacket_PosRot packet;
    packet.entityId = entityId;
    packet.x = x;
    packet.y = feetY;
    packet.z = z;
    packet.yaw = yaw;
    packet.pitch = pitch;
    session->send(packet);
}

void SessionBroadcaster::sendSetEntityMotion(int entityId, float xd, float yd, float zd) {
    SetEntityMotionPacket packet;
    packet.entityId = entityId;
    packet.xd = xd;
    packet.yd = yd;
    packet.zd = zd;
    session->send(packet);
}

void SessionBroadcaster::sendRotateHead(int entityId, signed char headYaw) {
    RotateHeadPacket packet;
    packet.entityId = entityId;
    packet.headYaw = headYaw;
    session->send(packet);
}

void SessionBroadcaster::sendSetEntityLink(int type, int riderId, int riddenId) {
    SetEntityLinkPacket packet(type, riderId, riddenId);
    session->send(packet);
}

void SessionBroadcaster::sendExplode(float x, float y, float z, float radius, const std::vector<TilePos>& toBlow) {
    ExplodePacket packet(x, y, z, radius);
    packet.toBlow = toBlow;
    session->send(packet);
}
