#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "client/gui/screens/FrontDoorGame.h"
#include "client/gui/components/CategoryButton.h"
#include "client/gui/screens/PlayScreen.h"
#include "client/gui/screens/touch/StartMenuScreen.h"
#include "online/LocalHttpsServer.h"
#include "online/LoginInformation.h"
#include "online/OnlineServiceConfig.h"
#include "online/TarvokConnector.h"

namespace {

// A signed-in connector whose online-server service is the local test server.
class LocalConnector : public TarvokConnector {
public:
    explicit LocalConnector(const OnlineServiceConfig& config) : TarvokConnector(nullptr, LoginInformation(), config) {
        status = TarvokConnectionStatusSignedIn;
    }
};

} // namespace

// The online play screen against the local HTTPS server on 127.0.0.1, which
// answers every ".../info/status" with a serving service that lets servers
// be created, and any other path with a body that is no status at all.
class PlayScreenStatusTest : public FrontDoorTest {
protected:
    static void SetUpTestSuite() {
        server = std::make_unique<LocalHttpsServer>();
        if (!server->start()) startError = server->error();
    }
    static void TearDownTestSuite() { server.reset(); }
    void SetUp() override {
        ASSERT_TRUE(startError.empty()) << "local server: " << startError;
        FrontDoorTest::SetUp();
    }
    // pathEnd is put after the server's address; a fragment there keeps the
    // request from reaching the status answer.
    void connectTo(const std::string& pathEnd) {
        OnlineServiceConfig config;
        config.accountServiceUrl = server->httpsUrl() + "/account";
        config.qvrServiceUrl = server->httpsUrl() + pathEnd;
        config.transfer.caBundle = server->caBundle();
        config.transfer.totalTimeoutMs = 10000;
        game.connector = std::make_shared<LocalConnector>(config);
    }
    PlayScreen* open() {
        auto* screen = new PlayScreen(false);
        ::testing::internal::CaptureStdout();
        game.setScreen(screen);
        ::testing::internal::GetCapturedStdout();
        return screen;
    }
    // Runs the finished requests' callbacks, as every frame does, until the
    // condition holds or ten seconds pass.
    template <typename Done>
    bool frameUntil(Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        ::testing::internal::CaptureStdout();
        bool held = false;
        while (!(held = done()) && std::chrono::steady_clock::now() < end) {
            game.connector->updateUIThread();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::testing::internal::GetCapturedStdout();
        return held;
    }

    static inline std::unique_ptr<LocalHttpsServer> server;
    static inline std::string startError;
};

TEST_F(PlayScreenStatusTest, AServingStatusLeadsToTheStateOfTheCreateFlagAndServerCount) {
    connectTo("/serving");
    PlayScreen* screen = open();
    // Before the reply: no creating allowed yet and no servers.
    EXPECT_EQ(screen->getState(), PlayScreenStateNoServersNoCreate);
    ASSERT_NE(screen->statusJob, nullptr);
    ASSERT_TRUE(frameUntil([&] { return screen->getState() == PlayScreenStateNoServers; }));
    EXPECT_EQ(screen->statusJob, nullptr);
    EXPECT_TRUE(game.connector->isServiceEnabled());

    // With a listed server the same flags lead to the list.
    auto list = std::make_shared<TarvokConnector::ServerList>();
    (*list)[5] = QVRServerListItem();
    game.connector->setQVRServerList(list);
    ::testing::internal::CaptureStdout();
    screen->updateHavensState();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(screen->getState(), PlayScreenStateServers);
    game.connector->setQVRCreateServersEnabled(false);
    screen->updateHavensState();
    EXPECT_EQ(screen->getState(), PlayScreenStateServersNoCreate);
}

TEST_F(PlayScreenStatusTest, AStatusWithTheServiceOffReturnsToTheTitle) {
    connectTo("/off#");
    open();
    ASSERT_TRUE(frameUntil([&] { return dynamic_cast<Touch::StartMenuScreen*>(game.screen) != nullptr; }));
    EXPECT_FALSE(game.connector->isServiceEnabled());
}

TEST_F(PlayScreenStatusTest, AScreenClosedBeforeTheReplyHearsNothingOfIt) {
    connectTo("/serving");
    open();
    game.setScreen(nullptr);
    // The stopped job's callback would reach the freed screen.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < 20; ++i) game.connector->updateUIThread();
    EXPECT_EQ(game.screen, nullptr);
}

TEST_F(PlayScreenStatusTest, EditOnTheOnlineListEntersEditModeAndLeavesItByTheServiceState) {
    connectTo("/serving");
    PlayScreen* screen = open();
    ASSERT_TRUE(frameUntil([&] { return screen->getState() == PlayScreenStateNoServers; }));
    ::testing::internal::CaptureStdout();
    screen->buttonClicked(screen->editButton.get());
    EXPECT_EQ(screen->getState(), PlayScreenStateEditServers);
    EXPECT_TRUE(screen->isEditMode());
    screen->buttonClicked(screen->editButton.get());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "PlayScreen::buildQVRServerList - not implemented\n");
    EXPECT_EQ(screen->getState(), PlayScreenStateNoServers);
    EXPECT_FALSE(screen->isEditMode());
}
