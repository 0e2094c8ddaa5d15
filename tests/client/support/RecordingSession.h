/*
 * Captures outgoing network packets as text for tests to compare. Both send overloads pass the
 * packet to describe, which finds its concrete type and formats chosen fields, and the line joins
 * sent in call order. Tests read sent whole or filter it through of. Nothing here empties the
 * list, so a test that wants just the packets of one action clears it first or compares sizes.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "network/IRakNetInstance.h"
#include "network/packet/AnimatePacket.h"
#include "network/packet/ContainerClosePacket.h"
#include "network/packet/ContainerSetSlotPacket.h"
#include "network/packet/DropItemPacket.h"
#include "network/packet/EntityDataPacket.h"
#include "network/packet/EntityEventPacket.h"
#include "network/packet/MovePlayerPacket.h"
#include "network/packet/PlayerActionPacket.h"
#include "network/packet/PlayerArmorEquipmentPacket.h"
#include "network/packet/PlayerEquipmentPacket.h"
#include "network/packet/PlayerInputPacket.h"
#include "network/packet/RemoveBlockPacket.h"
#include "network/packet/RespawnPacket.h"
#include "network/packet/SetEntityLinkPacket.h"
#include "network/packet/SetHealthPacket.h"
#include "network/packet/UseItemPacket.h"

// A network session that writes down every packet it is asked to send, as
// one line of its kind and fields.
class RecordingSession : public IRakNetInstance {
public:
    // The packet stays with the caller; just its text is kept, so later changes to it do not alter
    // the line.
    void send(Packet& packet) override { sent.push_back(describe(packet)); }
    // Takes ownership: the packet must come from new, and it is deleted once described. Null adds
    // no line, and deleting it does nothing.
    void send(Packet* packet) override {
        if (packet != nullptr) sent.push_back(describe(*packet));
        delete packet;
    }

    // The lines of the packets whose line starts with the kind.
    std::vector<std::string> of(const std::string& kind) const {
        std::vector<std::string> out;
        for (const std::string& line : sent) {
            // The added space stops one kind from matching a longer one: Entity does not find
            // "EntityData 1 64 2". A line without fields, such as "unknown", has no space after
            // it, so the equality test picks it up.
            if (line.compare(0, kind.size() + 1, kind + " ") == 0 || line == kind) out.push_back(line);
        }
        return out;
    }

    // Tries the packet types in turn and uses the first cast that succeeds, so a type derived from
    // another one listed here must come before its base.
    static std::string describe(Packet& p) {
        std::ostringstream out;
        if (auto* q = dynamic_cast<RemoveBlockPacket*>(&p)) {
            // The int casts here and below make a byte-sized field print as a number; a char
            // holding 64 would otherwise come out as @.
            out << "RemoveBlock " << q->entityId << " " << q->x << " " << int(q->y) << " " << q->z;
        } else if (auto* q = dynamic_cast<UseItemPacket*>(&p)) {
            out << "UseItem " << q->entityId << " " << q->x << " " << q->y << " " << q->z << " face " << q->face
                << " item " << q->itemId << ":" << int(q->itemAux);
        } else if (auto* q = dynamic_cast<PlayerActionPacket*>(&p)) {
            out << "PlayerAction " << q->entityId << " " << q->action;
        } else if (auto* q = dynamic_cast<MovePlayerPacket*>(&p)) {
            out << "MovePlayer " << q->entityId << " " << q->x << " " << q->y << " " << q->z << " rot " << q->xRot
                << " " << q->yRot << " " << q->yHeadRot;
        } else if (auto* q = dynamic_cast<PlayerInputPacket*>(&p)) {
            out << "PlayerInput " << q->forward << " " << q->strafe << " " << q->jumping << " " << q->sneaking;
        } else if (auto* q = dynamic_cast<PlayerEquipmentPacket*>(&p)) {
            out << "PlayerEquipment " << q->entityId << " " << q->itemId << ":" << q->itemAux << " slot "
                << int(q->slot);
        } else if (auto* q = dynamic_cast<PlayerArmorEquipmentPacket*>(&p)) {
            out << "PlayerArmorEquipment " << q->entityId;
            for (unsigned char a : q->armor) out << " " << int(a);
        } else if (auto* q = dynamic_cast<AnimatePacket*>(&p)) {
            out << "Animate " << q->entityId << " " << int(q->action) << " priority " << q->priority
                << " reliability " << q->reliability;
        } else if (auto* q = dynamic_cast<DropItemPacket*>(&p)) {
            out << "DropItem " << q->entityId << " " << int(q->randomly) << " " << q->item.getId() << "x"
                << q->item.count;
        } else if (auto* q = dynamic_cast<SetHealthPacket*>(&p)) {
            out << "SetHealth " << q->health;
        } else if (auto* q = dynamic_cast<ContainerClosePacket*>(&p)) {
            out << "ContainerClose " << int(q->windowId);
        } else if (auto* q = dynamic_cast<ContainerSetSlotPacket*>(&p)) {
            out << "ContainerSetSlot " << int(q->windowId) << " " << q->slot << " " << q->item.getId();
        } else if (auto* q = dynamic_cast<SetEntityLinkPacket*>(&p)) {
            out << "SetEntityLink " << q->type << " " << q->riderId << " " << q->riddenId;
        } else if (auto* q = dynamic_cast<RespawnPacket*>(&p)) {
            out << "Respawn " << q->entityId << " " << q->x << " " << q->y << " " << q->z;
        } else if (auto* q = dynamic_cast<EntityDataPacket*>(&p)) {
            out << "EntityData " << q->x << " " << q->y << " " << q->z;
            // An absent key adds nothing, while a key holding empty text adds [], so the two cases
            // read differently.
            for (const char* key : {"Text1", "Text2", "Text3", "Text4"}) {
                if (q->tag.contains(key)) out << " [" << q->tag.getString(key) << "]";
            }
        } else if (auto* q = dynamic_cast<EntityEventPacket*>(&p)) {
            out << "EntityEvent " << q->entityId << " " << int(q->eventId);
        } else {
            // A type without a branch still leaves a line, so the size of sent counts the non-null
            // packets.
            out << "unknown";
        }
        return out.str();
    }

    std::vector<std::string> sent;
};
