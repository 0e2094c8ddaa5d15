#pragma once

#include <string>

#include "client/renderer/MeshBuffer.h"
#include "client/renderer/entity/EntityRenderer.h"
#include "platform/AppPlatform.h"

class Item;

// Thrown eggs and snowballs: the item's flat icon, always facing the camera.
class ItemSpriteRenderer : public EntityRenderer, public AppPlatform::Listener {
public:
    explicit ItemSpriteRenderer(Item* item);
    ~ItemSpriteRenderer() override;

    void render(Entity* e, float x, float y, float z, float rot, float a) override;
    // The mesh is kept: it holds no state the GPU loses on the desktop.
    void onAppSuspended() override {}

    MeshBuffer mesh;
    std::string textureName; // the item's atlas, copied when the mesh is built
    Item* item;

private:
    AppPlatform* platform; // listened to while both live; not owned
};
