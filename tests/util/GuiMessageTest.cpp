/*
 * Checks that a message line builds its display text from user and message when constructed, and
 * that copies and moves carry its fields over.
 */
#include <gtest/gtest.h>

#include <utility>

#include "util/GuiMessage.h"

namespace {

TEST(GuiMessage, TextNamesTheAuthor) {
    struct Case { const char* user; const char* message; const char* text; };
    const Case cases[] = {
        {"anna", "hello", "<anna> hello"},
        {"", "hello", "hello"},
        {"server", "", "<server> "},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // The prefix depends on the user alone: an empty user gives the bare message, while an
        // empty message still gets the prefix and its space.
        const GuiMessage line(c.user, c.message, 200);
        EXPECT_EQ(line.text, c.text) << c.user << "/" << c.message;
        EXPECT_EQ(line.user, c.user);
        EXPECT_EQ(line.message, c.message);
        EXPECT_EQ(line.age, 0);
        EXPECT_EQ(line.duration, 200);
    }
}

TEST(GuiMessage, CopiesAndAssignmentsKeepAllFields) {
    GuiMessage original("bo", "hi", 50);
    // The constructor starts age at 0, so a value set afterwards shows that a copy takes over the
    // current state.
    original.age = 17;
    const auto expectSame = [](const GuiMessage& m, const char* how) {
        EXPECT_EQ(m.age, 17) << how;
        EXPECT_EQ(m.duration, 50) << how;
        EXPECT_EQ(m.user, "bo") << how;
        EXPECT_EQ(m.message, "hi") << how;
        EXPECT_EQ(m.text, "<bo> hi") << how;
    };
    const GuiMessage copied(original);
    expectSame(copied, "copy");
    // The target starts with different contents, so a field the assignment left out would show.
    GuiMessage assigned("", "other", 1);
    assigned = original;
    expectSame(assigned, "assignment");
    GuiMessage source(original);
    const GuiMessage moved(std::move(source));
    expectSame(moved, "move");
    GuiMessage moveAssigned("", "other", 1);
    GuiMessage source2(original);
    moveAssigned = std::move(source2);
    expectSame(moveAssigned, "move assignment");
}

}  // namespace
