/*
 * Exercises the static keyboard queues: key events and text go in through feed and feedText, a
 * cursor walks over them, and reset empties them. The state is static and outlives a test, so the
 * fixture clears it both before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/input/Keyboard.h"

namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Keyboard::reset();
        // Keyboard::reset keeps held keys, so the states are zeroed by hand. Otherwise a key left
        // down by one test would still read as down in the next.
        std::fill(std::begin(Keyboard::_states), std::end(Keyboard::_states), 0);
    }
    void TearDown() override { SetUp(); }
};

TEST_F(KeyboardTest, FeedQueuesEventsInOrderAndKeepsLastState) {
    struct Row {
        unsigned char key;
        int state;
    };
    // Key 19 goes down and up again: the queue must hold both events while _states keeps just the
    // last, 0. Keys 0 and 255 are the ends of the unsigned char range.
    const std::vector<Row> rows = {{19, 1}, {102, 1}, {19, 0}, {255, 1}, {0, 1}};
    for (const Row& r : rows) Keyboard::feed(r.key, r.state);

    ASSERT_EQ(Keyboard::_inputs.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(Keyboard::_inputs[i].key, rows[i].key) << i;
        EXPECT_EQ(Keyboard::_inputs[i].state, rows[i].state) << i;
    }
    EXPECT_EQ(Keyboard::_states[19], 0);
    EXPECT_EQ(Keyboard::_states[102], 1);
    EXPECT_EQ(Keyboard::_states[255], 1);
    EXPECT_EQ(Keyboard::_states[0], 1);
    EXPECT_EQ(Keyboard::_index, -1);
}

TEST_F(KeyboardTest, ResetEmptiesQueuesButKeepsHeldKeys) {
    Keyboard::feed(23, 1);
    Keyboard::feedText("\xE2\x82\xAC", 0);
    // Both cursors are moved by hand so that their return to -1 can be seen.
    Keyboard::_index = 0;
    Keyboard::_textIndex = 0;

    Keyboard::reset();

    EXPECT_TRUE(Keyboard::_inputs.empty());
    EXPECT_TRUE(Keyboard::_inputText.empty());
    EXPECT_EQ(Keyboard::_index, -1);
    EXPECT_EQ(Keyboard::_textIndex, -1);
    EXPECT_EQ(Keyboard::_states[23], 1);
}

TEST_F(KeyboardTest, TextQueueKeepsBytesAndFlags) {
    // Text of several bytes and empty text each make one entry, unchanged, and add no key event.
    const std::vector<std::pair<std::string, unsigned char>> rows = {
        {"w", 0}, {"\xC3\xA9", 0}, {"\xE2\x82\xAC", 1}, {"", 0}};
    for (const auto& [text, flag] : rows) Keyboard::feedText(text, flag);
    ASSERT_EQ(Keyboard::_inputText.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(Keyboard::_inputText[i].text, rows[i].first) << i;
        EXPECT_EQ(Keyboard::_inputText[i].flag, rows[i].second) << i;
    }
    EXPECT_TRUE(Keyboard::_inputs.empty());
}

TEST_F(KeyboardTest, ConsumerCursorWalksTheQueue) {
    for (unsigned char k : {4, 8, 13}) Keyboard::feed(k, 1);
    std::vector<int> seen;
    // The cursor starts at -1, before the first event, so it is advanced before each read. With
    // three events it stops at 2.
    while (Keyboard::_index + 1 < static_cast<int>(Keyboard::_inputs.size())) {
        ++Keyboard::_index;
        seen.push_back(Keyboard::_inputs[Keyboard::_index].key);
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 8, 13}));
}

}  // namespace
