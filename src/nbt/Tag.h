#pragma once

#include <memory>
#include <string>

class IDataInput;
class IDataOutput;

// A named, typed node of a tagged-data tree. A container owns its children
// outright; copy() makes an independent deep copy.
class Tag {
public:
    static constexpr int TAG_End = 0;
    static constexpr int TAG_Byte = 1;
    static constexpr int TAG_Short = 2;
    static constexpr int TAG_Int = 3;
    static constexpr int TAG_Long = 4;
    static constexpr int TAG_Float = 5;
    static constexpr int TAG_Double = 6;
    static constexpr int TAG_Byte_Array = 7;
    static constexpr int TAG_String = 8;
    static constexpr int TAG_List = 9;
    static constexpr int TAG_Compound = 10;

    // Lists and compounds nested deeper than this are refused when reading,
    // so a hostile file cannot exhaust the stack.
    static constexpr int MAX_DEPTH = 512;

    // What reading one named tag came to.
    enum class ReadStatus { Ok, UnknownId, Failed };

    virtual ~Tag() = default;

    // Empties a container (its children and their subtrees are freed).
    virtual void deleteChildren() {}
    // Writes the payload only.
    virtual void write(IDataOutput* out) = 0;
    // Reads the payload only; false when the data is cut short or malformed,
    // in which case the tag's content is unspecified and should be dropped.
    bool load(IDataInput* in) { return loadPayload(in, 0); }
    // As load; depth is the number of containers around this tag.
    virtual bool loadPayload(IDataInput* in, int depth) = 0;
    virtual std::string toString() const = 0;
    virtual int getId() const = 0;
    virtual void setName(const std::string& newName) { name = newName; }
    const std::string& getName() const { return name; }
    virtual std::unique_ptr<Tag> copy() const = 0;
    // Same id, same name and equal payloads.
    virtual bool equals(const Tag& other) const;

    // A new empty tag of that id, null for an id outside 0 to 10.
    static std::unique_ptr<Tag> newTag(int id, const std::string& name);
    static std::string getTagName(int id);
    // One named tag: null for an unknown id (its id and name are consumed)
    // and for data that is cut short or malformed.
    static std::unique_ptr<Tag> readNamedTag(IDataInput* in);
    static ReadStatus readNamedTag(IDataInput* in, int depth, std::unique_ptr<Tag>& result);
    static void writeNamedTag(Tag* tag, IDataOutput* out);

    // A string field; false (nothing more read) when its bytes are not all
    // there, so that a cut-off text is told apart from an empty one.
    static bool readStringField(IDataInput* in, std::string& out);

    // The name of list elements.
    static const std::string NullString;

    // Bit 0: a list was asked for an index outside it; bit 1: the element
    // asked for had another type.
    int errorFlags = 0;

protected:
    Tag() = default;
    explicit Tag(const std::string& name) : name(name) {}
    Tag(const Tag&) = default;
    Tag(Tag&&) = default;
    Tag& operator=(const Tag&) = default;
    Tag& operator=(Tag&&) = default;

    std::string name;
};
