/*
 * Feeds literal reply bodies, sound and broken, to QVRParser and compares what comes out with
 * tables of expected values. Three of the parsing methods write through reference arguments, so
 * the tests load those with other values first to tell a written output from one left alone; the
 * fourth returns a LoginInformation. On text that does not parse, the status and error readers
 * still write their outputs, while the join reader changes none of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/QVRParser.h"

namespace {

TEST(QVRParserTest, StatusFlagsReadAsTruthValues) {
    struct Row {
        const char* body;
        bool buy;
        bool create;
        bool service;
    };
    // A number is true when it is not zero, so 0.25 counts as true although cutting it to an
    // integer would give 0. Strings, objects and null read as false, and so does a missing member.
    const std::vector<Row> rows = {
        {"{\"serviceEnabled\": true}", false, false, true},
        {"", false, false, false},
        {"{\"serviceEnabled\": 1}", false, false, true},
        {"{\"serviceEnabled\": 0}", false, false, false},
        {"{\"serviceEnabled\": 0.25}", false, false, true},
        {"{\"serviceEnabled\": null}", false, false, false},
        {"{\"serviceEnabled\": \"yes\"}", false, false, false},
        {"{\"serviceEnabled\": {\"on\": true}}", false, false, false},
        {"{\"buyServerEnabled\":true,\"createServerEnabled\":true,\"serviceEnabled\":false}", true, true, false},
        {"<html><body>502 Bad Gateway</body></html>", false, false, false},
        {"[true, true, true]", false, false, false},
        {"true", false, false, false},
        // Members read before a syntax error still count.
        {"{\"serviceEnabled\": true, \"createServerEnabled\": ", false, false, true},
        {"/* note */ {\"createServerEnabled\": true}", false, true, false},
    };
    QVRParser parser;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        // The starting values must not pass for results. In the first row service starts false and
        // has to become true, while buy and create start true and have to drop to false because
        // the body lacks them.
        bool buy = true;
        bool create = true;
        bool service = !row.service;
        parser.parseStatus(row.body, buy, create, service);
        EXPECT_EQ(buy, row.buy);
        EXPECT_EQ(create, row.create);
        EXPECT_EQ(service, row.service);
    }
}

TEST(QVRParserTest, JoinReplyTakesDefaultsAndKeepsOutputsOnBadText) {
    struct Row {
        const char* body;
        std::string ip;
        unsigned short port;
        std::string key;
    };
    // These differ from the default address, port and key, so a row can tell "left alone" from
    // "default taken".
    const std::string keptIp = "kept";
    const unsigned short keptPort = 1;
    const std::string keptKey = "kept-key";
    // A number that fits an int is cut to 16 bits: 70000 - 65536 = 4464, and -1 becomes 65535. A
    // fraction is dropped first. Values that are no usable number, such as a string or 1e30, give
    // the default 25675, but null gives 0. For ip and yek, plain values turn into text (5 becomes
    // "5").
    const std::vector<Row> rows = {
        {"{}", "127.0.0.1", 25675, ""},
        {"{\"port\": 70000}", "127.0.0.1", 4464, ""},
        {"{\"ip\":\"10.1.2.3\",\"port\":19132,\"yek\":\"0123456789abcdef\"}", "10.1.2.3", 19132, "0123456789abcdef"},
        {"{\"port\": -1}", "127.0.0.1", 65535, ""},
        {"{\"port\": 19132.9}", "127.0.0.1", 19132, ""},
        {"{\"port\": true}", "127.0.0.1", 1, ""},
        {"{\"port\": null}", "127.0.0.1", 0, ""},
        {"{\"port\": \"19132\"}", "127.0.0.1", 25675, ""},
        {"{\"port\": 1e30}", "127.0.0.1", 25675, ""},
        {"{\"ip\": 5, \"yek\": null}", "5", 25675, ""},
        {"{\"ip\": false}", "false", 25675, ""},
        {"{\"yek\": {\"k\": 1}}", "127.0.0.1", 25675, ""},
        {"[1, 2]", "127.0.0.1", 25675, ""},
        // Text that does not parse leaves every output alone.
        {"not json", keptIp, keptPort, keptKey},
        {"", keptIp, keptPort, keptKey},
        {"{\"ip\": \"10.0.0.1\", ", keptIp, keptPort, keptKey},
    };
    QVRParser parser;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        std::string ip = keptIp;
        unsigned short port = keptPort;
        std::string key = keptKey;
        parser.parseJoinWorld(row.body, ip, port, key);
        EXPECT_EQ(ip, row.ip);
        EXPECT_EQ(port, row.port);
        EXPECT_EQ(key, row.key);
    }
}

TEST(QVRParserTest, SessionReplyFillsTheLogin) {
    struct Row {
        const char* body;
        LoginInformation expected;
    };
    // The expected values stand in the order access token, client id, profile id, profile name. A
    // selectedProfile that is missing or an object gives the id "7", whereas null gives an empty
    // id.
    const std::vector<Row> rows = {
        {"{\"accessToken\":\"a\",\"clientToken\":\"c\",\"name\":\"Pat\",\"selectedProfile\":\"p1\"}",
         {"a", "c", "p1", "Pat"}},
        {"{}", {"", "", "7", ""}},
        {"", {"", "", "7", ""}},
        // Only the top-level name counts.
        {"{\"selectedProfile\":{\"id\":\"p\",\"name\":\"Deep\"}}", {"", "", "7", ""}},
        {"{\"accessToken\":12,\"clientToken\":true,\"selectedProfile\":null,\"name\":[\"x\"]}",
         {"12", "true", "", ""}},
        {"<html>", {"", "", "7", ""}},
    };
    QVRParser parser;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        LoginInformation login = parser.parseQVRAccountValidSessionReturnValue(row.body);
        EXPECT_EQ(login.accessToken, row.expected.accessToken);
        EXPECT_EQ(login.clientId, row.expected.clientId);
        EXPECT_EQ(login.profileId, row.expected.profileId);
        EXPECT_EQ(login.profileName, row.expected.profileName);
    }
}

TEST(QVRParserTest, ErrorMessageReadsCodeAndReason) {
    struct Row {
        const char* body;
        int error;
        std::string reason;
    };
    // Fractions are cut towards zero, so 2.7 gives 2 and -2.7 gives -2. 5000000000 does not fit a
    // 32-bit int and reads as 0, as does a number written as a string.
    const std::vector<Row> rows = {
        {"{\"error\": 403, \"reason\": \"Forbidden\"}", 403, "Forbidden"},
        {"{}", 0, ""},
        {"{\"error\": 2.7, \"reason\": 3}", 2, "3"},
        {"{\"error\": -2.7}", -2, ""},
        {"{\"error\": 5000000000}", 0, ""},
        {"{\"error\": false, \"reason\": null}", 0, ""},
        {"{\"error\": \"403\"}", 0, ""},
        {"broken", 0, ""},
    };
    QVRParser parser;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        // No row expects "old" or -99, so both outputs must be overwritten even when the body is
        // broken.
        std::string reason = "old";
        int error = -99;
        parser.parseErrorMessage(row.body, reason, error);
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(reason, row.reason);
    }
}

TEST(QVRParserTest, RepliesNestedTooDeepReadAsBrokenText) {
    // Members before the nesting count, as before any other syntax error.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // The deep member comes last, so the reader has met the other three before it gives up.
    const std::string body = "{\"serviceEnabled\": true, \"error\": 7, \"port\": 19132, \"x\": " + deep + "}";
    QVRParser parser;
    bool buy = true, create = true, service = false;
    EXPECT_NO_THROW(parser.parseStatus(body, buy, create, service));
    EXPECT_TRUE(service);
    EXPECT_FALSE(buy);
    std::string reason;
    int error = 0;
    EXPECT_NO_THROW(parser.parseErrorMessage(body, reason, error));
    EXPECT_EQ(error, 7);
    EXPECT_NO_THROW(parser.parseQVRAccountValidSessionReturnValue(body));
    // Here the port 19132 was also read before the failure, yet it must not show: a join reply is
    // taken whole or not at all.
    std::string ip = "kept", key = "kept";
    unsigned short port = 1;
    EXPECT_NO_THROW(parser.parseJoinWorld(body, ip, port, key));
    EXPECT_EQ(ip, "kept") << "a join reply that does not parse changes nothing";
    EXPECT_EQ(port, 1);
}

}  // namespace
