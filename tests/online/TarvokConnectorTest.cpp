/*
 * Checks a TarvokConnector on two levels: the setup cases build one without a platform and look at
 * its getters, setters and printed output, while the fixture cases point its two services at a
 * local test server and look at what arrives there. Each fixture case has a path tag of its own,
 * so a logged request can be traced to its connector. Replies reach the callbacks through
 * updateUIThread, so a case has to keep calling it until the callback has set its flag.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/OnlineServerTest.h"
#include "online/QVRParser.h"
#include "online/QVRStringify.h"
#include "online/RestRequestJob.h"
#include "online/RestService.h"
#include "online/TarvokConnector.h"
#include "util/ThreadCollection.h"
#include "util/safeStopAndRemove.h"

namespace {

// The order is access token, client id, profile id, profile name. The sign-out case spells out the
// first two in its expected body, and the refresh case searches the output for the token, so a
// change here has to be made there as well.
const LoginInformation STORED = {"stored-token-secret", "client-7", "profile-3", "Sam"};

TEST(TarvokConnectorSetupTest, StartsSignedOutWithItsTwoServices) {
    TarvokConnector connector(nullptr, STORED);
    EXPECT_EQ(connector.getConnectionStatus(), TarvokConnectionStatusNotSignedIn);
    EXPECT_EQ(connector.getAccountSercice()->getSeriveURL(), OnlineServiceConfig::ACCOUNT_SERVICE_URL);
    EXPECT_EQ(connector.getQVRSercice()->getSeriveURL(), OnlineServiceConfig::QVR_SERVICE_URL);
    // Only the QVR service starts with a cookie. The request cases below check the same split in
    // the headers that the server receives.
    EXPECT_EQ(connector.getAccountSercice()->getCookieDataAsString(), "");
    EXPECT_EQ(connector.getQVRSercice()->getCookieDataAsString(), "version=0.8.1;");
    ASSERT_NE(connector.getThreadCollection(), nullptr);
    ASSERT_NE(connector.getQVRParser(), nullptr);
    EXPECT_EQ(connector.getQVRServerList(), nullptr);
    EXPECT_FALSE(connector.isServiceEnabled());
    EXPECT_FALSE(connector.isQVRCreateServersEnabled());
    EXPECT_EQ(connector.getJoinQVRPayload(), "");
    EXPECT_EQ(connector.getServerKey(), "");
    // The login is a copy of what the platform gave.
    EXPECT_EQ(connector.getLoginInformation()->accessToken, STORED.accessToken);
    EXPECT_EQ(connector.getLoginInformation()->clientId, STORED.clientId);
    EXPECT_EQ(connector.getLoginInformation()->profileId, STORED.profileId);
    EXPECT_EQ(connector.getLoginInformation()->profileName, STORED.profileName);
}

TEST(TarvokConnectorSetupTest, ProductionEndpointsSpeakHttpsToReservedHosts) {
    for (const std::string url : {OnlineServiceConfig::ACCOUNT_SERVICE_URL, OnlineServiceConfig::QVR_SERVICE_URL}) {
        SCOPED_TRACE(url);
        // With a start position of 0, rfind can match at index 0 only, so this tests the prefix.
        EXPECT_EQ(url.rfind("https://", 0), 0u);
        // The suffix is eight characters long and has to end the URL, with no port, path or slash
        // behind it. The name is reserved and does not resolve, so a connector built with the
        // default addresses reaches no real host.
        EXPECT_EQ(url.substr(url.size() - 8), ".invalid");
    }
}

TEST(TarvokConnectorSetupTest, SettersStoreAndCreatingServersNeedsASignIn) {
    TarvokConnector connector(nullptr, LoginInformation());
    for (bool enabled : {true, false}) {
        connector.setQVRCreateServersEnabled(enabled);
        // The status stays "not signed in", so creating servers stays off.
        EXPECT_FALSE(connector.isQVRCreateServersEnabled());
    }
    connector.setQVRServiceEnabled(true);
    EXPECT_TRUE(connector.isServiceEnabled());
    connector.setPayload("payload");
    EXPECT_EQ(connector.getJoinQVRPayload(), "payload");
    auto list = std::make_shared<TarvokConnector::ServerList>();
    (*list)[5].name = "Five";
    connector.setQVRServerList(list);
    // Shared pointers compare by address, so the connector has to hand back this very list and not
    // a copy of it.
    EXPECT_EQ(connector.getQVRServerList(), list);
    // Only the name of entry 5 was set, so the game mode seen here is the default of a new entry.
    EXPECT_EQ(connector.getQVRServerList()->at(5).gameMode, "creative");
}

TEST(TarvokConnectorSetupTest, UnfinishedOperationsReportThemselvesAndChangeNothing) {
    struct Row {
        const char* name;
        std::function<void(TarvokConnector&)> call;
        std::string output;
    };
    const std::vector<Row> rows = {
        {"set status", [](TarvokConnector& c) { c.setStatus(TarvokConnectionStatusSignedIn); },
         "TarvokConnector::setStatus(2) - not implemented\n"},
        {"set server key", [](TarvokConnector& c) { c.setServerKey("key-secret"); },
         "TarvokConnector::setServerKey - not implemented\n"},
        {"set login", [](TarvokConnector& c) { c.setLoginInformation({"new-token-secret", "c", "p", "n"}); },
         "TarvokConnector::setLoginInformation - not implemented\n"},
        {"clear login", [](TarvokConnector& c) { c.clearLoginInformation(); },
         "TarvokConnector::setLoginInformation - not implemented\n"},
        {"url encode", [](TarvokConnector& c) { EXPECT_EQ(c.urlEncode("pass word&secret"), ""); }, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new connector for each row keeps one call from influencing the checks of the next.
        TarvokConnector connector(nullptr, STORED);
        testing::internal::CaptureStdout();
        row.call(connector);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), row.output);
        EXPECT_EQ(connector.getConnectionStatus(), TarvokConnectionStatusNotSignedIn);
        EXPECT_EQ(connector.getServerKey(), "");
        EXPECT_EQ(connector.getLoginInformation()->accessToken, STORED.accessToken);
    }
}

// Adds what the request cases share: a connector whose services lie on the local server, a loop
// that plays the part of the UI thread, and a lookup in the server's request log.
class TarvokConnectorTest : public OnlineServerTest {
protected:
    // The tag starts the path of both services: with "status" the status request arrives as
    // /status-havens/info/status.
    std::unique_ptr<TarvokConnector> connect(const LoginInformation& login, const std::string& tag) {
        OnlineServiceConfig config;
        config.accountServiceUrl = server->httpsUrl() + "/" + tag + "-account";
        config.qvrServiceUrl = server->httpsUrl() + "/" + tag + "-havens";
        config.transfer = localSettings();
        return std::make_unique<TarvokConnector>(nullptr, login, config);
    }

    // Tests the condition right after each updateUIThread, so a callback that ran in a frame is
    // noticed in that same frame. After 15 seconds it gives up and returns false, so a lost reply
    // fails the case and does not hang it.
    bool frameUntil(TarvokConnector& connector, const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < end) {
            connector.updateUIThread();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Fetches the log anew and returns the first entry with this path, or null. The pointer leads
    // into the entries member, so the next call makes it invalid.
    const Json::Value* logged(const std::string& path) {
        entries = server->requests();
        for (const Json::Value& entry : entries)
            if (entry["path"].asString() == path) return &entry;
        return nullptr;
    }

    // Keeps the fetched log alive for the pointers that logged() returns.
    std::vector<Json::Value> entries;
};

TEST_F(TarvokConnectorTest, WithoutAStoredLoginStartUpSendsNothing) {
    auto connector = connect(LoginInformation(), "empty");
    bool loggedIn = false;
    // With an empty login no job is created, which the null result tells the caller.
    EXPECT_EQ(connector->startSessionRefresh([&] { loggedIn = true; }), nullptr);
    // A status request on the same pool gets through, the refresh never went out.
    bool status = false;
    connector->requestQVRStatus([&] { status = true; });
    ASSERT_TRUE(frameUntil(*connector, [&] { return status; }));
    EXPECT_FALSE(loggedIn);
    EXPECT_EQ(logged("/empty-account/refresh"), nullptr);
}

TEST_F(TarvokConnectorTest, SessionRefreshPostsTheStoredLogin) {
    auto connector = connect(STORED, "refresh");
    bool loggedIn = false;
    // The capture spans the whole exchange, from before the request until the callback has run, so
    // the token searches below cover all of it.
    testing::internal::CaptureStdout();
    auto job = connector->startSessionRefresh([&] { loggedIn = true; });
    // A null job ends this at once and does not wait out the 15 seconds. The result is asserted
    // only after the capture has ended, because a failing ASSERT leaves the function and would
    // leave stdout captured.
    bool done = job && frameUntil(*connector, [&] { return loggedIn; });
    std::string output = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(done);
    const Json::Value* request = logged("/refresh-account/refresh");
    ASSERT_NE(request, nullptr);
    EXPECT_EQ((*request)["method"].asString(), "POST");
    EXPECT_EQ((*request)["body"].asString(),
              QVRStringify::stringifyRefresh(STORED.accessToken, STORED.clientId, STORED.profileId, "0.8.1"));
    EXPECT_EQ(header(*request, "Content-Type"), "application/json");
    int cookies = 0;
    header(*request, "Cookie", &cookies);
    EXPECT_EQ(cookies, 0);
    // The reply goes to the unfinished setter, which keeps the stored login.
    EXPECT_NE(output.find("TarvokConnector::setLoginInformation - not implemented"), std::string::npos) << output;
    EXPECT_EQ(connector->getLoginInformation()->accessToken, STORED.accessToken);
    EXPECT_EQ(output.find("stored-token-secret"), std::string::npos) << output;
    EXPECT_EQ(output.find("fresh-token-secret"), std::string::npos) << output;
}

TEST_F(TarvokConnectorTest, SignOutPostsTokenAndClientToken) {
    auto connector = connect(STORED, "signout");
    // signOut takes no callback, so the case waits for the request to show up in the server's log.
    auto job = connector->signOut();
    ASSERT_TRUE(frameUntil(*connector, [&] { return logged("/signout-account/invalidate") != nullptr; }));
    const Json::Value* request = logged("/signout-account/invalidate");
    EXPECT_EQ((*request)["method"].asString(), "POST");
    // The body is compared as text, so the key order, the missing spaces and the final newline all
    // count. The client id travels under the name clientToken.
    EXPECT_EQ((*request)["body"].asString(), "{\"accessToken\":\"stored-token-secret\",\"clientToken\":\"client-7\"}\n");
    int cookies = 0;
    header(*request, "Cookie", &cookies);
    EXPECT_EQ(cookies, 0);
}

TEST_F(TarvokConnectorTest, StatusRequestCarriesTheVersionCookieAndStoresTheFlags) {
    auto connector = connect(LoginInformation(), "status");
    bool called = false;
    connector->requestQVRStatus([&] {
        called = true;
        // The flags are stored before the caller hears of the reply.
        EXPECT_TRUE(connector->isServiceEnabled());
    });
    ASSERT_TRUE(frameUntil(*connector, [&] { return called; }));
    const Json::Value* request = logged("/status-havens/info/status");
    ASSERT_NE(request, nullptr);
    EXPECT_EQ((*request)["method"].asString(), "GET");
    int cookies = 0;
    EXPECT_EQ(header(*request, "Cookie", &cookies), "version=0.8.1;");
    EXPECT_EQ(cookies, 1);
    EXPECT_EQ(header(*request, "Content-Type"), "");
    EXPECT_TRUE(connector->isServiceEnabled());
    // Stays false whatever the reply says about creating servers, because this connector is not
    // signed in.
    EXPECT_FALSE(connector->isQVRCreateServersEnabled());
}

TEST_F(TarvokConnectorTest, StoppedStatusRequestNeverCallsBack) {
    auto connector = connect(LoginInformation(), "stopped");
    bool stoppedCalled = false;
    auto job = connector->requestQVRStatus([&] { stoppedCalled = true; });
    // Waits for the job without calling updateUIThread, so the reply is complete but its callback
    // has not been delivered. The stop has to fall into this gap.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (job->getStatus() != JobStatusDone && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(job->getStatus(), JobStatusDone);
    safeStopAndRemove(job);
    EXPECT_EQ(job, nullptr);
    // This is the frame that would deliver the reply. After the stop it may neither call back nor
    // store the flags.
    connector->updateUIThread();
    EXPECT_FALSE(stoppedCalled);
    EXPECT_FALSE(connector->isServiceEnabled());
}

}  // namespace
