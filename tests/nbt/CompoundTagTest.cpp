#include <gtest/gtest.h>

#include <functional>

#include "NbtTestTrees.h"

namespace {

// One child of each type; every typed getter answers only for its own type.
class CompoundGetters : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so every test starts from the same nine children
    // whatever another one did.
    void SetUp() override {
        tag.putByte("byte", -1);
        tag.putShort("short", 300);
        tag.putInt("int", -70000);
        tag.putLong("long", 1ll << 40);
        tag.putFloat("float", 2.5f);
        tag.putString("string", "text");
        tag.put("double", std::make_unique<DoubleTag>("", 9.0));
        tag.put("list", std::make_unique<ListTag>());
        tag.put("compound", std::make_unique<CompoundTag>());
    }

    CompoundTag tag;
};

TEST_F(CompoundGetters, TypedGettersAnswerOnlyForTheirOwnType) {
    // Each key is tried with each typed getter, so a getter that converts between number types,
    // such as getInt answering for the short 300, would fail here.
    const char* keys[] = {"byte", "short", "int", "long", "float", "string", "double", "list", "compound", "missing"};
    for (const char* key : keys) {
        const std::string k = key;
        EXPECT_EQ(tag.getByte(key), k == "byte" ? -1 : 0) << key;
        EXPECT_EQ(tag.getShort(key), k == "short" ? 300 : 0) << key;
        EXPECT_EQ(tag.getInt(key), k == "int" ? -70000 : 0) << key;
        EXPECT_EQ(tag.getLong(key), k == "long" ? (1ll << 40) : 0) << key;
        EXPECT_EQ(tag.getFloat(key), k == "float" ? 2.5f : 0.0f) << key;
        EXPECT_EQ(tag.getString(key), k == "string" ? "text" : "") << key;
        EXPECT_EQ(tag.contains(key), k != "missing") << key;
        EXPECT_EQ(tag.get(key) != nullptr, k != "missing") << key;
    }
}

TEST_F(CompoundGetters, ContainsWithIdChecksTheType) {
    struct Case {
        const char* key;
        int id;
        bool expected;
    };
    // An end tag has id 0, so the row with the missing key fails if an absent child is treated as
    // having id zero.
    const Case cases[] = {
        {"short", Tag::TAG_Short, true}, {"short", Tag::TAG_Int, false},
        {"double", Tag::TAG_Double, true}, {"list", Tag::TAG_List, true},
        {"compound", Tag::TAG_Compound, true}, {"compound", Tag::TAG_List, false},
        {"missing", Tag::TAG_End, false}, {"byte", Tag::TAG_Byte, true},
    };
    for (const auto& c : cases) EXPECT_EQ(tag.contains(c.key, c.id), c.expected) << c.key << " " << c.id;
}

TEST_F(CompoundGetters, MissingOrMistypedContainersGiveKeptEmptyFallbacks) {
    // Taken before the first lookup, since asking for a missing container is itself an action that
    // must not alter the tag.
    const Bytes before = namedTagBytes(tag);
    const int countBefore = tag.size();

    CompoundTag* missingCompound = tag.getCompound("nothing");
    ListTag* missingList = tag.getList("nowhere");
    CompoundTag* mistyped = tag.getCompound("int");
    ASSERT_NE(missingCompound, nullptr);
    ASSERT_NE(missingList, nullptr);
    EXPECT_EQ(missingCompound->getName(), "nothing");
    EXPECT_EQ(missingList->getName(), "nowhere");
    EXPECT_EQ(missingCompound->size(), 0);
    EXPECT_EQ(missingList->size(), 0);
    // A compound lookup on an int child must not hand back that child cast to the wrong type.
    EXPECT_NE(static_cast<Tag*>(mistyped), tag.get("int"));

    // Filling a fallback changes nothing of the parent.
    missingCompound->putInt("x", 1);
    missingList->add(std::make_unique<IntTag>());
    EXPECT_FALSE(tag.contains("nothing"));
    EXPECT_EQ(tag.size(), countBefore);
    EXPECT_EQ(namedTagBytes(tag), before);
    std::unique_ptr<Tag> copy = tag.copy();
    EXPECT_EQ(namedTagBytes(*copy), before);
    EXPECT_TRUE(copy->equals(tag));

    // Fallbacks stay usable as long as the parent lives.
    EXPECT_EQ(missingCompound->getInt("x"), 1);
    // When the type does match, the getters return the stored child itself, so changes through the
    // pointer reach the tree.
    EXPECT_EQ(tag.getCompound("compound"), tag.get("compound"));
    EXPECT_EQ(tag.getList("list"), tag.get("list"));
}

TEST(CompoundTag, PutRenamesAndReplaces) {
    CompoundTag tag;
    // The key given to put replaces the name the tag was made with.
    tag.put("k", std::make_unique<IntTag>("old name", 1));
    EXPECT_EQ(tag.get("k")->getName(), "k");
    tag.put("k", std::make_unique<StringTag>("", "second"));
    EXPECT_EQ(tag.size(), 1);
    // The string has taken the place of the int, so the int getter falls back to zero.
    EXPECT_EQ(tag.getInt("k"), 0);
    EXPECT_EQ(tag.getString("k"), "second");
    // Putting null is ignored: it neither removes nor replaces the existing child.
    tag.put("k", nullptr);
    EXPECT_EQ(tag.getString("k"), "second");

    tag.putBoolean("yes", true);
    tag.putBoolean("no", false);
    EXPECT_TRUE(tag.contains("yes", Tag::TAG_Byte));
    EXPECT_EQ(tag.getByte("yes"), 1);
    EXPECT_EQ(tag.getByte("no"), 0);
    // The entries are k, yes and no; replacing k added none.
    EXPECT_EQ(tag.toString(), "3 entries");
}

TEST(CompoundTag, CopyIsDeepAndKeepsTheName) {
    std::unique_ptr<CompoundTag> original = sampleTree();
    std::unique_ptr<Tag> copied = original->copy();
    auto* copy = static_cast<CompoundTag*>(copied.get());
    EXPECT_EQ(copy->getName(), "level");
    EXPECT_TRUE(copy->equals(*original));
    // Different addresses show that the nested compound was cloned and is not shared between the
    // two trees.
    EXPECT_NE(copy->get("nested"), original->get("nested"));

    copy->getCompound("nested")->putInt("added", 1);
    static_cast<CompoundTag*>(copy->getList("Entities")->get(0))->putString("id", "Changed");
    EXPECT_FALSE(original->getCompound("nested")->contains("added"));
    EXPECT_EQ(static_cast<CompoundTag*>(original->getList("Entities")->get(0))->getString("id"), "Mob0");
    EXPECT_FALSE(copy->equals(*original));
}

TEST(CompoundTag, MoveHandsOverTheChildren) {
    CompoundTag source("src");
    source.putInt("a", 7);
    // The address is kept so that the check after the move can tell a child handed over from one
    // that was cloned.
    Tag* child = source.get("a");
    CompoundTag target(std::move(source));
    EXPECT_EQ(target.get("a"), child);
    EXPECT_EQ(target.getName(), "src");

    CompoundTag other;
    other = std::move(target);
    EXPECT_EQ(other.getInt("a"), 7);
}

TEST(CompoundTag, DeleteChildrenEmptiesTheWholeTree) {
    std::unique_ptr<CompoundTag> tree = sampleTree();
    tree->deleteChildren();
    EXPECT_EQ(tree->size(), 0);
    // What is left is the id 0A, the name length 05 00, the five letters of the name and the
    // closing 00: the children go, the name stays.
    EXPECT_EQ(hex(namedTagBytes(*tree)), "0A 05 00 6C 65 76 65 6C 00");
    ListTag list;
    list.add(std::make_unique<IntTag>());
    list.deleteChildren();
    EXPECT_EQ(list.size(), 0);
}

TEST(CompoundTag, EqualityComparesNamesKeysAndValues) {
    struct Case {
        const char* name;
        std::function<void(CompoundTag&)> change;
        bool equal;
    };
    const Case cases[] = {
        {"unchanged", [](CompoundTag&) {}, true},
        {"other value", [](CompoundTag& t) { t.putInt("i", 2); }, false},
        {"other type", [](CompoundTag& t) { t.putShort("i", 1); }, false},
        {"extra key", [](CompoundTag& t) { t.putInt("j", 1); }, false},
        {"missing key", [](CompoundTag& t) { t.deleteChildren(); }, false},
        {"other name", [](CompoundTag& t) { t.setName("other"); }, false},
        {"fallback asked for", [](CompoundTag& t) { t.getCompound("f")->putInt("x", 1); }, true},
        {"nested list differs", [](CompoundTag& t) { t.getList("l")->add(std::make_unique<ByteTag>()); }, false},
    };
    for (const auto& c : cases) {
        // Both tags are built alike and the change is made to b alone, so a difference in the
        // result comes from that change.
        CompoundTag a("n"), b("n");
        for (CompoundTag* t : {&a, &b}) {
            t->putInt("i", 1);
            auto list = std::make_unique<ListTag>();
            list->add(std::make_unique<ByteTag>("", 1));
            t->put("l", std::move(list));
        }
        c.change(b);
        EXPECT_EQ(a.equals(b), c.equal) << c.name;
        // Both directions are needed: with an extra key in b, a comparison that walked just the
        // children of a would find them all and miss it.
        EXPECT_EQ(b.equals(a), c.equal) << c.name;
    }
}

}  // namespace
