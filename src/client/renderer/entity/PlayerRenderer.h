#pragma once

#include <memory>
#include <string>

#include "client/renderer/entity/HumanoidMobRenderer.h"

class ItemInstance;

// Players: armour in two inflated models, name tags for others, and the
// lying-in-bed pose.
class PlayerRenderer : public HumanoidMobRenderer {
public:
    PlayerRenderer(HumanoidModel* model, float shadow);
    ~PlayerRenderer() override;

    void renderName(Entity* e, float a) override;
    int prepareArmor(Mob* mob, int layer, float a) override;
    void setupPosition(Entity* e, float x, float y, float z) override;
    void setupRotations(Entity* e, float bob, float bodyRot, float a) override;
    int getArmorTransparencyMode() override;

    // The texture of an armour stack in a layer (0 head, 1 chest, 2 legs,
    // 3 feet); empty when the stack is not armour.
    static std::string armorTexture(const ItemInstance* stack, int layer);
    // Whether e's tag is drawn for the camera: never the camera's own, never
    // past 32 blocks.
    static bool showsNameTag(const Entity* e, const Entity* camera);

    HumanoidModel* getArmorModel() { return armorModel.get(); }
    HumanoidModel* getLeggingsModel() { return leggingsModel.get(); }

private:
    std::unique_ptr<HumanoidModel> armorModel;
    std::unique_ptr<HumanoidModel> leggingsModel;
};
