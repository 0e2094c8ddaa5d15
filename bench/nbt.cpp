/*
 * Times a full write and read back of a tagged tree through one in-memory bit stream. The tree is
 * built once before the timed loop, so building it is not measured, while freeing each copy read
 * back is.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "nbt/ByteArrayTag.h"
#include "nbt/CompoundTag.h"
#include "nbt/ListTag.h"
#include "nbt/ListTagFloatAdder.h"
#include "nbt/NbtIo.h"
#include "util/BitStream.h"
#include "util/RakDataInput.h"
#include "util/RakDataOutput.h"

namespace {

// About 100 KB: a chunk's worth of entities and tile entities plus a block
// array, the mix that saved worlds and packets carry.
std::unique_ptr<CompoundTag> makeWorldLikeCompound() {
    auto root = std::make_unique<CompoundTag>();
    root->put("Blocks", std::make_unique<ByteArrayTag>("", std::vector<unsigned char>(32768, 3)));
    auto entities = std::make_unique<ListTag>();
    for (int i = 0; i < 600; ++i) {
        auto entity = std::make_unique<CompoundTag>();
        entity->putString("id", "Mob" + std::to_string(i % 7));
        // The floats are chained calls on a temporary adder, so the finished list is moved out
        // before the statement ends; entity 4 gets 2, 64, -1.
        entity->put("Pos", std::move(ListTagFloatAdder(i * 0.5f)(64.0f)(-i * 0.25f).result));
        entity->put("Motion", std::move(ListTagFloatAdder(0.0f)(-0.08f)(0.0f).result));
        entity->put("Rotation", std::move(ListTagFloatAdder(90.0f)(0.0f).result));
        entity->putShort("Health", 20);
        entity->putShort("Fire", -1);
        entity->putByte("OnGround", 1);
        // The ll suffix makes the product 64-bit; from i = 1 on it would not fit in 32 bits.
        entity->putLong("UUID", 1234567890123ll * i);
        entities->add(std::move(entity));
    }
    root->put("Entities", std::move(entities));
    return root;
}

void BM_TaggedDataWriteRead(benchmark::State& state) {
    std::unique_ptr<CompoundTag> root = makeWorldLikeCompound();
    BitStream stream;
    size_t bytes = 0;
    for (auto _ : state) {
        // Without this, each pass would append to the last one's data and the size taken below
        // would grow.
        stream.reset();
        RakDataOutput out(&stream);
        Tag::writeNamedTag(root.get(), &out);
        RakDataInput in(&stream);
        std::unique_ptr<CompoundTag> back = NbtIo::read(&in);
        benchmark::DoNotOptimize(back.get());
        bytes = stream.getNumberOfBytesUsed();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    // The last pass's size stands for all, since each pass writes the same unchanged tree.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_TaggedDataWriteRead);

}  // namespace
