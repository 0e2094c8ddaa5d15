/*
 * Times turning item stacks into vertices, three chunk types per iteration, on the shared
 * Tesselator. The tables are built first because the stacks are made from static Tile and Item
 * pointers. Each type gets its own beginOverride to finishBatch span, in which the whole stack
 * list is offered to the renderer.
 */
#include <iostream>
#include <vector>

#include <benchmark/benchmark.h>

#include "client/renderer/ItemRenderer.h"
#include "client/renderer/Tesselator.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/support/GeneratedWorld.h"
#include "world/support/TestAtlas.h"
#include "world/tile/Tile.h"

// Baking a full inventory pane's icons as the pane does: 36 stacks (a
// third blocks, a third flat tiles, a third items) into one override batch
// per icon category, in the tesselator's client memory. No GL.
namespace {

// Members are built in declaration order, so the tile tables and the atlas both exist before the
// constructor body sets up the items.
struct IconTables {
    IconTables() : items({"apple"}) {
        // A null buffer silences std::cout during item setup. Putting the old buffer back also
        // clears the stream's error state, so later output works again.
        std::streambuf* quiet = std::cout.rdbuf(nullptr);
        Item::initItems(items.atlas);
        std::cout.rdbuf(quiet);
    }
    testworld::GeneratorTables tiles;
    testworld::TestAtlas items;
};

void BM_BakeInventoryIcons(benchmark::State& state) {
    IconTables tables;
    Tile* blocks[] = {Tile::rock, Tile::dirt, Tile::wood, Tile::sand};
    Tile* flat[] = {Tile::sapling, Tile::flower, Tile::tallgrass, Tile::torch};
    Item* things[] = {Item::apple, Item::pickAxe_iron, Item::bow, Item::egg};
    std::vector<ItemInstance> stacks;
    for (int i = 0; i < 12; ++i) {
        stacks.emplace_back(blocks[i % 4], 1, 0);
        stacks.emplace_back(flat[i % 4], 1, 0);
        stacks.emplace_back(things[i % 4], 1, 0);
    }
    const ItemRenderChunkType types[] = {ITEM_CHUNK_BLOCK_TILES, ITEM_CHUNK_FLAT_TILES, ITEM_CHUNK_ITEMS};
    Tesselator& t = Tesselator::instance;
    int vertices = 0;
    for (auto _ : state) {
        // Starting again from zero makes the counter report one iteration's vertices, not a
        // running total.
        vertices = 0;
        for (ItemRenderChunkType type : types) {
            t.beginOverride();
            for (size_t i = 0; i < stacks.size(); ++i) {
                // Nine columns, 18 apart: stack 10 lands at x 18, y 18.
                const float x = float(i % 9) * 18.0f, y = float(i / 9) * 18.0f;
                ItemRenderer::renderGuiItemInChunk(type, nullptr, &stacks[i], x, y, 1.0f, 1.0f, 1.0f);
            }
            t.voidBeginAndEndCalls(false);
            vertices += t.getVertexCount();
            Tesselator::Batch batch = t.finishBatch();
            benchmark::DoNotOptimize(batch.indices);
        }
    }
    state.counters["vertices"] = vertices;
    state.SetItemsProcessed(state.iterations() * int64_t(stacks.size()));
}
BENCHMARK(BM_BakeInventoryIcons)->Unit(benchmark::kMicrosecond);

} // namespace
