#pragma once

#include <vector>

#include "platform/AppPlatform.h"

class Entity;
class Mob;
class ModelPart;

// The base of every box model: a set of parts drawn by a renderer. Models
// listen to the application so that a lost GL context drops their meshes;
// the next draw builds them again.
class Model : public AppPlatform::Listener {
public:
    // Arm swings are under way above this attack value.
    static constexpr float NO_ATTACK = -9990.0f;

    Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    ~Model() override;

    void onAppSuspended() override;
    // Drops the mesh of every registered part.
    virtual void clear();
    virtual void render();
    // The six floats: walk-cycle position, walk speed, bob (age in ticks),
    // head yaw relative to the body in degrees, head pitch in degrees, scale.
    virtual void render(Entity* e, float time, float r, float bob, float yRot, float xRot, float scale);
    virtual void renderHorrible(float time, float r, float bob, float yRot, float xRot, float scale);
    virtual void setupAnim(float time, float r, float bob, float yRot, float xRot, float scale);
    virtual void prepareMobModel(Mob* mob, float time, float r, float a);

    // Kept by ModelPart::setModel; parts are members of the subclasses.
    void addPart(ModelPart* part);
    void removePart(ModelPart* part);
    const std::vector<ModelPart*>& getParts() const { return parts; }

    // Models with see-through parts light only those from both sides (their
    // faces turned away show); false lights such a whole model from both
    // sides, which draws the same picture at more cost.
    static bool seeThroughAloneLitBothSides;

    float attackAnim = 0.0f;
    bool riding = false;
    bool glowing = false;
    bool baby = true;

protected:
    // Around a model with see-through parts, where the whole model is lit
    // from both sides: on true, off false.
    static void lightWholeModelBothSides(bool on);
    // target becomes a fresh part of this model with the given texel origin
    // and texture size, registered in the part list; returns it for its boxes.
    ModelPart& makePart(ModelPart& target, int texU, int texV, int texWidth, int texHeight);

private:
    std::vector<ModelPart*> parts;
    // The platform this model registered with, if any.
    AppPlatform* platform = nullptr;
};
