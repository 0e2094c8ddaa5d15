#include "network/TileEntityPackets.h"

#include "nbt/CompoundTag.h"
#include "network/packet/EntityDataPacket.h"
#include "world/tile/entity/ChestTileEntity.h"
#include "world/tile/entity/SignTileEntity.h"

namespace {
constexpr int CHEST = 2;
constexpr int SIGN = 4;
}  // namespace

std::unique_ptr<Packet> TileEntityPackets::getUpdatePacket(TileEntity* tileEntity) {
    CompoundTag tag;
    if (TileEntity::isType(tileEntity, CHEST)) {
        // The base part of the saved form and the pairing: what a peer's copy
        // draws. The items stay on the host.
        auto* chest = static_cast<ChestTileEntity*>(tileEntity);
        if (!chest->TileEntity::save(&tag)) return nullptr;
        if (chest->getPartner() != nullptr && chest->isMaster()) {
            tag.putInt("pairx", chest->getPartner()->x);
            tag.putInt("pairz", chest->getPartner()->z);
        }
    } else if (TileEntity::isType(tileEntity, SIGN)) {
        if (!tileEntity->save(&tag)) return nullptr;
    } else {
        return nullptr;
    }
    return std::make_unique<EntityDataPacket>(tileEntity->x, tileEntity->y, tileEntity->z, &tag);
}
