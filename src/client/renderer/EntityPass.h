#pragma once

#include <functional>
#include <map>
#include <vector>

#include "math/AABB.h"
#include "math/Vec3.h"

class Cubeshire;
class Entity;
class HandOverPace;
class LevelRenderer;
class SkyRenderer;
class TileEntity;

// The entities and tile entities of a frame: which are drawn (in the view,
// in a loaded chunk, not the first-person camera), in what order (grouped by
// renderer id, largest first), their name tags and, with fancy graphics,
// their shadows.
class EntityPass {
public:
    using Visible = std::function<bool(const AABB&)>;
    using DrawMap = std::multimap<int, Entity*, std::greater<int>>;

    EntityPass(Cubeshire* game, SkyRenderer* sky);

    // Draws the frame's entities and tile entities; collected is called
    // once they are chosen, before the first is drawn.
    void renderEntities(const Vec3& cameraPos, const Visible& visible, float partialTick,
                        const std::function<void()>& collected = {});
    // Then the shadows of those drawn (with fancy graphics): their volumes
    // read the depths of the whole terrain. setupView sets the camera for
    // the shadow overlay.
    void renderShadows(float partialTick, const std::function<void()>& setupView);
    // Their first step, all but the drawing (SkyRenderer::prepareShadows):
    // false when there is nothing to draw.
    bool prepareShadows(float partialTick, const std::function<void()>& setupView);
    // Fills the draw map and the shadow list; false when this frame draws
    // no entities (the frames after a grid rebuild). GL-free.
    bool collect(const Vec3& cameraPos, const Visible& visible);
    void renderNameTags(float partialTick);
    // Forgets the previous level's entities.
    void clear();

    DrawMap drawMap;
    std::vector<TileEntity*> shadowTileEntities;
    std::vector<TileEntity*> visibleTileEntities;
    // Frames in which no entity is drawn; set after a grid rebuild.
    int noEntityRenderFrames = 0;
    int totalEntities = 0;
    int renderedEntities = 0;
    // Parts of the entities handed to the GL before the frame's end, since
    // the program started.
    static long partsHandedOver;
    // Those of the last frame: none with a few mobs in view.
    int partsLastFrame() const { return parts; }

private:
    // Hands what this thread queued to the GL when the pace asks for it and
    // the frame's chunks have all gone before.
    static bool handOverPart(HandOverPace& pace, LevelRenderer& levels);
    Cubeshire* game;
    int parts = 0;
    SkyRenderer* sky;
    // This frame's entities were drawn, at this camera offset.
    bool drawn = false;
    Vec3 offset{0.0f, 0.0f, 0.0f};
    std::vector<Entity*> casters; // the frame's, kept for its room
};
