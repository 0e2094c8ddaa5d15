#pragma once

#include <memory>

#include "client/renderer/entity/EntityRenderer.h"
#include "util/Color4.h"

class Mob;
class Model;

// Draws a mob from a box model: its pose from the mob's interpolated state,
// its texture, up to four armour layers, extras from subclasses, and the
// burning, hurt and renderer-specific colour overlays. Also the cow's
// renderer. One object draws every mob of its kind, so render is not
// reentrant.
class MobRenderer : public EntityRenderer {
public:
    MobRenderer(Model* model, float shadow);
    ~MobRenderer() override;

    void render(Entity* e, float x, float y, float z, float rot, float a) override;

    // Binds the layer's texture, picks `armor` and answers >= 0 when the
    // layer is drawn; -1 for no layer.
    virtual int prepareArmor(Mob* mob, int layer, float a);
    virtual void setupPosition(Entity* e, float x, float y, float z);
    virtual void setupRotations(Entity* e, float bob, float bodyRot, float a);
    virtual float getAttackAnim(Mob* mob, float a);
    virtual float getBob(Mob* mob, float a);
    virtual float getFlipDegrees(Mob* mob);
    // 0xAARRGGBB drawn over the mob; alpha 0 draws nothing.
    virtual int getOverlayColor(Mob* mob, float brightness, float a);
    virtual void scale(Mob* mob, float a);
    virtual void additionalRendering(Mob* mob, float a);
    // Enabled around the armour layers; 0 enables nothing.
    virtual int getArmorTransparencyMode();
    // True where every armour layer lies on the mob's own faces (the same
    // boxes, no bigger) and prepareArmor sets no state but through
    // bindTexture and layerColour: in a run, such layers are drawn after
    // the run's mobs.
    virtual bool layersOnFaces() const { return false; }

    Model* getArmor() { return armor; }
    // Does not take ownership.
    void setArmor(Model* value) { armor = value; }
    Model* getModel() { return model; }

    // Set around the player preview of the armour screen: mobs are drawn at
    // full brightness without the level's light.
    static bool menuMode;
    // A model's parts are gathered into one draw (ModelBatch); the picture
    // is the same either way.
    static bool batchParts;

protected:
    // The cached pose drawn again in one flat colour, armour included.
    void _renderColorOverlay(Mob* mob, const Color4& colour, float a);
    // Swaps the main model (the sheep's two coats); the caller owns both.
    void useModel(Model* value);
    // Where the layers and held item of the mob being drawn go after its
    // run's mobs: a run is open and the mob is not tinted.
    bool drawsAfterRun() const;
    // The colour an armour layer is drawn in, set from prepareArmor.
    static void layerColour(float r, float g, float b, float a);

    Model* armor = nullptr;
    float walkPos = 0.0f;
    float walkSpeed = 0.0f;
    float bob = 0.0f;
    float headRot = 0.0f;
    float bodyRot = 0.0f;
    float headPitch = 0.0f;
    float modelScale = 0.0625f;

private:
    void renderOverlays(Mob* mob, float brightness, float a);
    void renderModel(Model* m, Mob* mob);
    // The armour layer, if the mob has it, into the run's batch for its
    // state, drawn after the run's mobs.
    void renderLayerAfterRun(Mob* mob, int layer, bool fancy, float a);

    std::unique_ptr<Model> ownedModel;
    Model* model = nullptr;
    // The mob being drawn is tinted over its own pixels (hurt, dying,
    // burning, flashing): its parts are not batched.
    bool overlaid = false;
};
