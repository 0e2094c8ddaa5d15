/*
 * Compares the request bodies QVRStringify builds with complete expected strings, which also pins
 * the key order, the lack of spaces and the closing newline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/QVRStringify.h"

namespace {

TEST(QVRStringifyTest, BodiesAreByteExact) {
    struct Row {
        const char* name;
        std::string written;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"sign-out", QVRStringify::stringifySignOut("t", "c"), "{\"accessToken\":\"t\",\"clientToken\":\"c\"}\n"},
        {"refresh leaves the profile id out",
         QVRStringify::stringifyRefresh("tok", "cli", "profile-77", "0.8.1"),
         "{\"accessToken\":\"tok\",\"agent\":{\"name\":\"vkta\",\"version\":\"0.8.1\"},\"clientToken\":\"cli\"}\n"},
        {"authenticate", QVRStringify::stringifyAuthenticate("user", "pass", "0.8.1"),
         "{\"agent\":{\"name\":\"vkta\",\"version\":\"0.8.1\"},\"password\":\"pass\",\"username\":\"user\"}\n"},
        {"empty values are still strings", QVRStringify::stringifySignOut("", ""),
         "{\"accessToken\":\"\",\"clientToken\":\"\"}\n"},
        {"JSON escaping", QVRStringify::stringifySignOut("a\"b\\c\nd", "\x01/\xc3\xa9"),
         "{\"accessToken\":\"a\\\"b\\\\c\\nd\",\"clientToken\":\"\\u0001/\\u00e9\"}\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.written, row.expected);
    }
    // 37 characters of JSON plus the newline.
    EXPECT_EQ(QVRStringify::stringifySignOut("t", "c").size(), 38u);
}

}  // namespace
