/*
 * Turns a byte stream into a tree of tags and back. A named tag is an id byte, a name and a
 * payload: readNamedTag reads them in that order, picks the class through newTag and lets
 * loadPayload do the rest, and writeNamedTag mirrors it. An end tag is the id byte alone in both
 * directions.
 */
#include "nbt/Tag.h"

#include "nbt/ByteArrayTag.h"
#include "nbt/ByteTag.h"
#include "nbt/CompoundTag.h"
#include "nbt/DoubleTag.h"
#include "nbt/EndTag.h"
#include "nbt/FloatTag.h"
#include "nbt/IntTag.h"
#include "nbt/ListTag.h"
#include "nbt/LongTag.h"
#include "nbt/ShortTag.h"
#include "nbt/StringTag.h"
#include "util/IDataInput.h"
#include "util/IDataOutput.h"

const std::string Tag::NullString;

// The id comparison is what lets an override such as IntTag::equals cast other to its own class.
bool Tag::equals(const Tag& other) const {
    return getId() == other.getId() && name == other.name;
}

std::unique_ptr<Tag> Tag::newTag(int id, const std::string& name) {
    switch (id) {
    case TAG_End: return std::make_unique<EndTag>();
    case TAG_Byte: return std::make_unique<ByteTag>(name);
    case TAG_Short: return std::make_unique<ShortTag>(name);
    case TAG_Int: return std::make_unique<IntTag>(name);
    case TAG_Long: return std::make_unique<LongTag>(name);
    case TAG_Float: return std::make_unique<FloatTag>(name);
    case TAG_Double: return std::make_unique<DoubleTag>(name);
    case TAG_Byte_Array: return std::make_unique<ByteArrayTag>(name);
    case TAG_String: return std::make_unique<StringTag>(name);
    case TAG_List: return std::make_unique<ListTag>(name);
    case TAG_Compound: return std::make_unique<CompoundTag>(name);
    default: return nullptr;
    }
}

std::string Tag::getTagName(int id) {
    // Indexed by id, so the order must follow the TAG_ constants: getTagName(3) gives TAG_Int.
    static const char* const names[] = {
        "TAG_End",   "TAG_Byte",       "TAG_Short",  "TAG_Int",  "TAG_Long",    "TAG_Float",
        "TAG_Double", "TAG_Byte_Array", "TAG_String", "TAG_List", "TAG_Compound",
    };
    if (id < TAG_End || id > TAG_Compound) return "UNKNOWN";
    return names[id];
}

bool Tag::readStringField(IDataInput* in, std::string& out) {
    if (!in->hasBytesLeft(2)) return false;
    const int length = in->readShort();
    // The length is signed; zero and negative ones give an empty text, with only the two length
    // bytes consumed.
    if (length < 1) {
        out.clear();
        return true;
    }
    if (!in->hasBytesLeft(length)) return false;
    out.assign(static_cast<size_t>(length), '\0');
    if (!in->readBytes(out.data(), length)) return false;
    // All length bytes are consumed even when the text ends early: length 5 with the bytes a, b,
    // 0, c, d gives ab.
    const size_t zero = out.find('\0');
    if (zero != std::string::npos) out.resize(zero);
    return true;
}

Tag::ReadStatus Tag::readNamedTag(IDataInput* in, int depth, std::unique_ptr<Tag>& result) {
    result.reset();
    if (!in->hasBytesLeft(1)) return ReadStatus::Failed;
    const int id = in->readByte();
    if (id == TAG_End) {
        result = std::make_unique<EndTag>();
        return ReadStatus::Ok;
    }
    std::string tagName;
    if (!readStringField(in, tagName)) return ReadStatus::Failed;
    std::unique_ptr<Tag> tag = newTag(id, tagName);
    // The name has been read but not the payload, whose size is unknown here, so the stream does
    // not stand at the next tag.
    if (!tag) return ReadStatus::UnknownId;
    if (!tag->loadPayload(in, depth)) return ReadStatus::Failed;
    result = std::move(tag);
    return ReadStatus::Ok;
}

std::unique_ptr<Tag> Tag::readNamedTag(IDataInput* in) {
    std::unique_ptr<Tag> tag;
    readNamedTag(in, 0, tag);
    return tag;
}

void Tag::writeNamedTag(Tag* tag, IDataOutput* out) {
    if (tag == nullptr) return;
    out->writeByte(static_cast<signed char>(tag->getId()));
    if (tag->getId() == TAG_End) return;
    out->writeString(tag->getName());
    tag->write(out);
}
