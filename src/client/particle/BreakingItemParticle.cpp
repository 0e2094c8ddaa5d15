#include "client/particle/BreakingItemParticle.h"

#include "world/item/Item.h"
#include "world/tile/Tile.h"

BreakingItemParticle::BreakingItemParticle(Level* level, ParticleType type, const std::string& atlasName, Item* item)
    : Particle(level, type, atlasName), item(item) {}

void BreakingItemParticle::init(float, float, float, float, float, float, int data) {
    item = data >= 0 && data < Item::MAX_ITEMS ? Item::items[data] : nullptr;
    const TextureUVCoordinateSet* icon = item != nullptr ? item->getIcon(0, 0, false) : nullptr;
    if (icon == nullptr) {
        // No such item: nothing to show, and the particle goes at the next tick.
        item = nullptr;
        remove();
    } else {
        uv = *icon;
    }
    size *= 0.5f;
    red = green = blue = 1;
    gravity = Tile::snow != nullptr ? Tile::snow->particleGravity : 1.0f;
}

// A random part of the icon, from the jittered corner to the icon's far one.
void BreakingItemParticle::render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) {
    if (item == nullptr) return;
    const float u0 = uv.u0 + uvJitterU / 4 * (uv.u1 - uv.u0);
    const float v0 = uv.v0 + uvJitterV / 4 * (uv.v1 - uv.v0);
    emitQuad(t, a, xa, ya, za, xa2, za2, u0, v0, uv.u1, uv.v1, 0.0f);
}
