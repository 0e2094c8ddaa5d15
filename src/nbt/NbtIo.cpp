/*
 * Accepts one named tag as the root and passes ownership on when it is a compound.
 */
#include "nbt/NbtIo.h"

#include "nbt/CompoundTag.h"

std::unique_ptr<CompoundTag> NbtIo::read(IDataInput* in) {
    std::unique_ptr<Tag> tag = Tag::readNamedTag(in);
    if (!tag || tag->getId() != Tag::TAG_Compound) return nullptr;
    return std::unique_ptr<CompoundTag>(static_cast<CompoundTag*>(tag.release()));
}
