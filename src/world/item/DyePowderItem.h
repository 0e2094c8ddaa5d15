#pragma once

#include <string>

#include "world/item/Item.h"

// Dye powder in sixteen colours, selected by the aux value. It dyes sheep,
// and the white kind (bone meal) makes plants grow.
class DyePowderItem : public Item {
public:
    static constexpr int WHITE = 15;

    explicit DyePowderItem(int number);

    const TextureUVCoordinateSet* getIcon(int aux, int frame, bool stillIcon) const override;
    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;
    void interactEnemy(ItemInstance* stack, Mob* target, Player* player) override;
    std::string getName(const ItemInstance* stack) const override;
    std::string getDescriptionId(const ItemInstance* stack) const override;

    // The colour words by dye aux; wool colours count the other way round.
    static const std::string COLOR_DESCS[16];

private:
    TextureUVCoordinateSet icons[16];
};
