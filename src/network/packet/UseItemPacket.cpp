#include "network/packet/UseItemPacket.h"

#include "world/entity/Entity.h"

UseItemPacket::UseItemPacket(int entityId, int x, int y, int z, int face, int itemId, int itemAux)
    : x(x), y(y), z(z), face(face), entityId(entityId), itemId(static_cast<unsigned short>(itemId)),
      itemAux(static_cast<unsigned char>(itemAux)) {}

UseItemPacket::UseItemPacket(Entity* entity, int x, int y, int z, int face, float clickX, float clickY,
                             float clickZ, ItemInstance* stack)
    : x(x), y(y), z(z), face(face), clickX(clickX), clickY(clickY), clickZ(clickZ), posX(entity->x),
      posY(entity->y), posZ(entity->z), entityId(entity->entityId) {
    if (stack == nullptr) return;
    itemId = static_cast<unsigned short>(stack->getId());
    itemAux = static_cast<unsigned char>(stack->getAuxValue());
}
