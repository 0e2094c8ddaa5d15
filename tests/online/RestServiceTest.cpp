/*
 * Checks the cookies and transfer settings a RestService holds, without sending anything. Cookies
 * go in through setCookieData and are read back as header text, as a map and as a list of names.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "online/RestService.h"

namespace {

TEST(RestServiceTest, CookieTextFollowsTheSettingRules) {
    struct Row {
        const char* name;
        std::vector<std::pair<std::string, std::string>> set;
        std::string text;
    };
    // The first value set for a name stays, except that an empty value replaces it and then stays
    // itself. Names sort by byte value, which puts "B" (0x42) before "_" (0x5f) and "a" (0x61).
    const std::vector<Row> rows = {
        {"no cookies", {}, ""},
        {"one cookie", {{"version", "0.8.1"}}, "version=0.8.1;"},
        {"name order whatever the setting order", {{"b", "2"}, {"a", "1"}}, "a=1;b=2;"},
        {"byte order of names", {{"a", "1"}, {"B", "2"}, {"_", "3"}}, "B=2;_=3;a=1;"},
        {"a set value is kept", {{"version", "0.8.1"}, {"version", "9.9.9"}}, "version=0.8.1;"},
        {"the empty value replaces", {{"version", "0.8.1"}, {"version", ""}}, "version=;"},
        {"a value after the empty one is refused", {{"version", ""}, {"version", "1"}}, "version=;"},
        {"an empty value is still written", {{"e", ""}}, "e=;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RestService service("https://example.invalid/api");
        for (const auto& [name, value] : row.set) service.setCookieData(name, value);
        EXPECT_EQ(service.getCookieDataAsString(), row.text);
        EXPECT_EQ(service.getSeriveURL(), "https://example.invalid/api");
    }
}

TEST(RestServiceTest, CookieMapIsACopyAndTheLogShowsNamesOnly) {
    RestService service("https://example.invalid");
    service.setCookieData("version", "0.8.1");
    service.setCookieData("session", "s3cret");
    auto copy = service.getCookieData();
    copy["version"] = "changed";
    EXPECT_EQ(service.getCookieData().at("version"), "0.8.1");
    // The names are sorted, so session leads although version was set first.
    EXPECT_EQ(service.getCookieNames(), "session,version");
}

TEST(RestServiceTest, TransferDefaults) {
    RestService service("https://example.invalid");
    const RestTransferSettings& settings = service.getTransferSettings();
    // Half a minute to connect, a minute for the whole transfer and a reply of at most 1048576
    // bytes.
    EXPECT_EQ(settings.connectTimeoutMs, 30000);
    EXPECT_EQ(settings.totalTimeoutMs, 60000);
    EXPECT_EQ(settings.maxReplyBytes, 1024u * 1024u);
    EXPECT_EQ(settings.caBundle, "");
}

}  // namespace
