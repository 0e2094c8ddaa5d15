#pragma once

#include <vector>

#include "world/item/ItemInstance.h"

class BaseContainerMenu;

// Told by an open menu what changed in its container: a screen or the
// network turns it into updates.
class IContainerListener {
public:
    virtual ~IContainerListener() = default;
    virtual void refreshContainer(BaseContainerMenu* /*menu*/,
                                  const std::vector<ItemInstance>& /*items*/) {}
    virtual void slotChanged(BaseContainerMenu* /*menu*/, int /*slot*/,
                             const ItemInstance& /*item*/, bool /*isResultSlot*/) {}
    virtual void setContainerData(BaseContainerMenu* /*menu*/, int /*id*/, int /*value*/) {}
};
