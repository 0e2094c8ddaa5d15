#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/model/ModelBatch.h"
#include "client/renderer/MeshBuffer.h"
#include "platform/AppPlatform.h"
#include "world/item/ItemInstance.h"

class Cubeshire;
class LocalPlayer;
class Mob;
class TileRenderer;
struct TextureUVCoordinateSet;

// Draws what the player holds in first person with its swing, eating and
// bow motions, and the burning and in-wall overlays. Each kind of held item
// is tessellated once into a cached mesh and then drawn with one call.
class ItemInHandRenderer : public AppPlatform::Listener {
public:
    // One held item's ready mesh.
    struct RenderCall {
        MeshBuffer mesh;
        std::string texture;
        int itemId = 0;
        bool flat = false;
        bool alphaTested = false;
        bool unlit = false;
        // A flat item's body as a model batch takes it, a face per run of
        // pixels along a row on top and below (see drawCall).
        std::vector<ModelBatch::Vertex> batchVertices;
        std::vector<unsigned> batchTriangles;
    };

    explicit ItemInHandRenderer(Cubeshire* game);
    ~ItemInHandRenderer() override;

    void tick();
    void render(float partialTick);
    // batched: a flat item goes to the GL as one model batch, moved and
    // culled here (the items mobs hold; the same pixels but for rounding at
    // a few edges). afterRun: a batched item goes into the open mob run's
    // batch for its state, drawn after the run's mobs; any other item is
    // drawn after what the run holds so far.
    void renderItem(Mob* mob, ItemInstance* stack, bool batched = false, bool afterRun = false);
    RenderCall* rebuildItem(Mob* mob, ItemInstance& stack);
    // The batched item into the open mob run's batch for the state it is
    // drawn in; false, with nothing added, outside a run.
    bool addAfterRun(const RenderCall& call);
    void renderScreenEffect(float partialTick);
    void renderFire(float partialTick);
    void renderTex(float partialTick, const TextureUVCoordinateSet& uv);

    // The held item rises again from the bottom.
    void itemUsed() { height = 0.0f; }
    void itemPlaced() { height = 0.0f; }
    void onAppSuspended() override { cache.clear(); }

    // One tick of the raise: towards 1 by at most 0.4.
    static float stepHeight(float height);
    // How far a bow is drawn (0..1) after a use of the given length.
    static float bowPull(int maxUseDuration, int useItemDuration, float partialTick);
    // The bob of food being eaten; 0 once the bite is almost done.
    static float eatBob(int maxUseDuration, int useItemDuration, float partialTick);
    // The cache key of a stack, with the mob's kind when drawn for a mob.
    static int frameId(Mob* mob, const ItemInstance* stack);

    ItemInstance heldItem = ItemInstance(0, 1, 0);
    float height = 0.0f;
    float prevHeight = 0.0f;
    std::unordered_map<int, std::unique_ptr<RenderCall>> cache;

private:
    // The bare arm of the player's own model, swung by a and raised by h.
    void renderArm(LocalPlayer* player, float a, float h);
    // The call's mesh, or its batch copy when batched.
    void drawCall(const RenderCall& call, bool batched);

    Cubeshire* game;
    std::unique_ptr<TileRenderer> tileRenderer;
};
