#pragma once

#include "world/item/Item.h"

// Coal (aux 0) and charcoal (aux 1), with their own icon and name.
class CoalItem : public Item {
public:
    explicit CoalItem(int number);

    const TextureUVCoordinateSet* getIcon(int aux, int frame, bool stillIcon) const override;
    std::string getDescriptionId(const ItemInstance* stack) const override;

private:
    TextureUVCoordinateSet charcoalIcon;
};
