#pragma once

#include <memory>

#include "client/renderer/MeshBuffer.h"
#include "client/renderer/RenderChunk.h"
#include "client/renderer/Tesselator.h"
#include "world/level/Level.h"
#include "world/support/RealLevel.h"
#include "world/tile/Tile.h"

namespace levelrender {

// A mesh upload that keeps the bytes on the CPU side: the chunk still
// counts its vertices, and nothing touches the GL.
inline void keepOnCpu(MeshBuffer&, const Tesselator::Batch&) {}

// The game's tiles over a flat stone world whose ground lies at a height the
// test picks (0: nothing but air), for meshing without a GL context.
class ChunkWorldTest : public testworld::RealLevelTest {
protected:
    void SetUp() override {
        RealLevelTest::SetUp();
        gen.groundHeight = groundHeight();
        level = makeLevel(false);
    }
    void TearDown() override {
        Tesselator::instance.cancel();
        Tesselator::instance.offset(0, 0, 0);
        RealLevelTest::TearDown();
    }
    virtual int groundHeight() const { return 16; }

    // Fills the block box [x0, x1) × [y0, y1) × [z0, z1) with the tile.
    void fill(int x0, int y0, int z0, int x1, int y1, int z1, int id) {
        for (int x = x0; x < x1; ++x)
            for (int y = y0; y < y1; ++y)
                for (int z = z0; z < z1; ++z) level->setTileNoUpdate(x, y, z, id);
    }

    std::unique_ptr<RenderChunk> chunkAt(int x, int y, int z) {
        auto chunk = std::make_unique<RenderChunk>(level.get(), x, y, z, 16, 0);
        chunk->upload = keepOnCpu;
        return chunk;
    }
};

} // namespace levelrender
