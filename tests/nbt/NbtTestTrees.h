/*
 * Helpers shared by the tag tests: one turns a tag into its written bytes, one reads bytes back
 * into a root compound, and one builds a sample tree. Chained together they give the write, read
 * and compare round trip that the tests are built on.
 */
#pragma once

#include <memory>
#include <vector>

#include "StreamBytes.h"
#include "nbt/ByteArrayTag.h"
#include "nbt/ByteTag.h"
#include "nbt/CompoundTag.h"
#include "nbt/DoubleTag.h"
#include "nbt/FloatTag.h"
#include "nbt/IntTag.h"
#include "nbt/ListTag.h"
#include "nbt/LongTag.h"
#include "nbt/NbtIo.h"
#include "nbt/ShortTag.h"
#include "nbt/StringTag.h"
#include "util/RakDataInput.h"

// The bytes of one named tag.
inline Bytes namedTagBytes(Tag& tag) {
    return writtenBy([&](IDataOutput& out) { Tag::writeNamedTag(&tag, &out); });
}

// Gives null when the bytes do not hold a complete root. The stream and the input live only for
// this call, while the caller owns the returned tree.
inline std::unique_ptr<CompoundTag> readRoot(const Bytes& bytes) {
    BitStream stream = streamOf(bytes);
    RakDataInput in(&stream);
    return NbtIo::read(&in);
}

// A tree with every kind of tag, nested lists and compounds among them.
inline std::unique_ptr<CompoundTag> sampleTree() {
    auto root = std::make_unique<CompoundTag>("level");
    root->putByte("byte", -5);
    root->putShort("short", -12345);
    root->putInt("int", 0x7FFFFFFF);
    root->putLong("long", -0x123456789ABCDEFll);
    root->putFloat("float", 0.15625f);
    root->put("double", std::make_unique<DoubleTag>("", -2.0e-300));
    // The values sit on both sides of the sign bit, so a mix-up of signed and unsigned bytes would
    // show.
    root->put("bytes", std::make_unique<ByteArrayTag>("", std::vector<unsigned char>{0, 1, 127, 128, 255}));
    // C3 A9 is one character in UTF-8, so the string is six bytes long but five characters.
    root->putString("text", "h\xC3\xA9llo");
    root->putString("empty", "");
    root->putBoolean("flag", true);

    auto positions = std::make_unique<ListTag>();
    for (float v : {1.5f, -2.0f, 1e10f}) positions->add(std::make_unique<FloatTag>(Tag::NullString, v));
    root->put("Pos", std::move(positions));

    auto entities = std::make_unique<ListTag>();
    for (int i = 0; i < 3; ++i) {
        auto entity = std::make_unique<CompoundTag>();
        entity->putString("id", "Mob" + std::to_string(i));
        entity->putInt("Age", i * 100);
        auto inner = std::make_unique<ListTag>();
        // The inner lists grow with i and hold 1, 2 and 3 shorts, so neighbouring entities differ
        // in size.
        for (int j = 0; j <= i; ++j) inner->add(std::make_unique<ShortTag>(Tag::NullString, static_cast<short>(j)));
        entity->put("Inner", std::move(inner));
        entities->add(std::move(entity));
    }
    root->put("Entities", std::move(entities));

    auto listOfLists = std::make_unique<ListTag>();
    // An empty list inside a list: it has no element to take a type from, and it must still be
    // written and read in step with its neighbour.
    listOfLists->add(std::make_unique<ListTag>());
    auto strings = std::make_unique<ListTag>();
    strings->add(std::make_unique<StringTag>(Tag::NullString, "x"));
    listOfLists->add(std::move(strings));
    root->put("lists", std::move(listOfLists));

    auto nested = std::make_unique<CompoundTag>();
    nested->put("deeper", std::make_unique<CompoundTag>());
    nested->putLong("t", 1);
    root->put("nested", std::move(nested));
    return root;
}
