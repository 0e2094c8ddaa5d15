// A tile entity's saved compound (chests, furnaces, signs, the reactor),
// read from tagged data. A loaded tile entity saves to a compound that loads
// again and saves the same; standing on its own tile in the level it
// survives a tick, as one from entities.dat does.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "nbt/NbtTestTrees.h"
#include "support/FuzzCheck.h"
#include "support/FuzzLevel.h"
#include "world/level/Level.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/TileEntity.h"

namespace {
Bytes savedTags(TileEntity& te) {
    CompoundTag tag;
    FUZZ_CHECK(te.save(&tag));
    return namedTagBytes(tag);
}

// The tile that carries this kind of tile entity.
Tile* tileFor(const TileEntity& te) {
    for (Tile* tile : {Tile::chest, Tile::furnace, Tile::sign, Tile::netherReactor}) {
        if (tile != nullptr && te.isType(tile->getTileEntityType())) return tile;
    }
    return nullptr;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    delete new FuzzLevel(); // builds the registries
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<CompoundTag> tag = readRoot(Bytes(data, data + size));
    if (tag == nullptr) return 0;
    std::unique_ptr<TileEntity> te = TileEntity::loadStatic(tag.get());
    if (te == nullptr) return 0;
    const Bytes once = savedTags(*te);
    {
        CompoundTag saved;
        te->save(&saved);
        std::unique_ptr<TileEntity> back = TileEntity::loadStatic(&saved);
        FUZZ_CHECK(back != nullptr && savedTags(*back) == once);
    }

    FuzzLevel level;
    Level* l = level.get();
    Tile* tile = tileFor(*te);
    if (tile == nullptr || !l->hasChunkAt(te->x, te->y, te->z)) return 0;
    l->setTileNoUpdate(te->x, te->y, te->z, tile->id);
    // As entities.dat is read: only a tile entity on its own tile comes in.
    if (l->getTile(te->x, te->y, te->z) != tile->id) return 0;
    l->getChunkAt(te->x, te->z)->addTileEntity(te.release());
    l->tickEntities();
    return 0;
}
