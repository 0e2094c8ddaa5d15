/*
 * Checks how a host name turns into an address, with a lookup function handed to the resolver so
 * that the test decides the answer, the delay and whether a lookup is seen at all. The last test
 * calls the system lookup directly, so it needs a machine that resolves localhost.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "network/HostNameResolver.h"

using namespace std::chrono_literals;

TEST(HostNameResolverTest, NamesBecomeAddressesOrFailWithTheOutputUnchanged) {
    std::vector<std::string> asked;
    auto lookup = [&asked](const std::string& name, uint32_t& host) {
        asked.push_back(name);
        if (name != "den.lan") return false;
        host = 0x0A000007;
        return true;
    };
    struct Case {
        const char* name;
        std::string text;
        bool found;
        uint32_t host;
        bool looksUp;
    };
    // The first number of a dotted quad goes in the top byte: 192, 168, 1, 20 are C0, A8, 01, 14.
    // That case, the empty text and the 254-letter name must be settled without a lookup.
    const std::vector<Case> cases = {
        {"dotted quad", "192.168.1.20", true, 0xC0A80114, false},
        {"known name", "den.lan", true, 0x0A000007, true},
        {"unknown name", "attic.lan", false, 0, true},
        {"empty", "", false, 0, false},
        {"longer than a host name", std::string(254, 'a'), false, 0, false},
    };
    for (const Case& c : cases) {
        asked.clear();
        const HostNameResolver resolver(lookup);
        // A distinctive starting value, so a failure that cleared or overwrote the output would
        // show.
        const RakNet::SystemAddress before(0x01020304, 9);
        RakNet::SystemAddress out = before;
        EXPECT_EQ(resolver.resolve(c.text, 19132, out), c.found) << c.name;
        EXPECT_EQ(out, c.found ? RakNet::SystemAddress(c.host, 19132) : before) << c.name;
        EXPECT_EQ(!asked.empty(), c.looksUp) << c.name;
    }
}

TEST(HostNameResolverTest, ALookupThatOutlastsTheTimeOutFailsAndItsLateAnswerIsDropped) {
    // The lookup outlives the call to resolve, so it holds its own shared copies of the flags
    // instead of references to locals.
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    const HostNameResolver resolver(
        [release, finished](const std::string&, uint32_t& host) {
            while (!*release) std::this_thread::sleep_for(1ms);
            host = 0x7F000001;
            *finished = true;
            return true;
        },
        10ms);
    RakNet::SystemAddress out;
    EXPECT_FALSE(resolver.resolve("slow.lan", 19132, out));
    EXPECT_FALSE(out.isAssigned());
    // The lookup goes on after the caller stopped waiting, and ends cleanly.
    *release = true;
    for (int i = 0; i < 5000 && !*finished; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(*finished);
    EXPECT_FALSE(out.isAssigned());
}

TEST(HostNameResolverTest, TheSystemLookupFindsTheLoopbackNames) {
    for (const char* name : {"127.0.0.1", "localhost"}) {
        uint32_t host = 0;
        ASSERT_TRUE(HostNameResolver::systemLookup(name, host)) << name;
        // The top byte alone decides, so another address in 127.x.x.x passes too.
        EXPECT_EQ(host >> 24, 127u) << name;
    }
}
