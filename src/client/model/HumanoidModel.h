#pragma once

#include "client/model/Model.h"
#include "client/model/ModelPart.h"

// The six-part body of players, zombies and skeletons, with its walking,
// riding, holding, swinging, crouching, idle and bow-drawing poses.
class HumanoidModel : public Model {
public:
    using Model::render;
    HumanoidModel(float grow = 0.0f, float yOffset = 0.0f);

    void render(Entity* e, float time, float r, float bob, float yRot, float xRot, float scale) override;
    void renderHorrible(float time, float r, float bob, float yRot, float xRot, float scale) override;
    void setupAnim(float time, float r, float bob, float yRot, float xRot, float scale) override;

    ModelPart head, body, rightArm, leftArm, rightLeg, leftLeg;
    bool leftHandHolds = false;
    bool rightHandHolds = false;
    bool crouching = false;
    bool aimingBow = false;

protected:
    // Whether e is a mob drawing a bow: an item in hand, in use, with the bow's use animation.
    static bool isDrawingBow(Entity* e);
    void renderParts(float scale);
    // The arms' idle sway from bob: c about z, t about x.
    static float swayZ(float bob);
    static float swayX(float bob);
};
