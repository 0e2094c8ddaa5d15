/*
 * Runs a CommandServer against a fake game and pins down how little of it acts: settings, line
 * parsing, packet sending, socket set-up, coordinates and the camera. The server reaches the game
 * only through the FakeGame it is given, which records or counts what the server asks for. Tests
 * steer it by changing the fake's fields between calls, and capture standard output to see the
 * notices for unimplemented parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/CommandServer.h"
#include "network/CommandServerGame.h"
#include "network/IRakNetInstance.h"
#include "network/packet/ChatPacket.h"
#include "world/support/EntityWorld.h"

namespace {

class CountingSession : public IRakNetInstance {
public:
    void send(Packet&) override { ++sends; }
    int sends = 0;
};

class FakeGame : public CommandServerGame {
public:
    Level* getLevel() override { return level; }
    IRakNetInstance* getRakNetInstance() override { return &session; }
    bool isOnlineWithPlayer() override { return online; }
    Entity* getCameraTarget() override { return cameraTarget; }
    void setAutoJump(bool enabled) override { autoJump.push_back(enabled); }

    // Borrowed from the fixture, which owns the level and sets this pointer once the base SetUp()
    // has built it.
    Level* level = nullptr;
    CountingSession session;
    bool online = false;
    Entity* cameraTarget = nullptr;
    std::vector<bool> autoJump;
};

class CommandServerOutline : public testworld::EntityWorldTest {
protected:
    void SetUp() override {
        EntityWorldTest::SetUp();
        game.level = level.get();
    }
    FakeGame game;
};

TEST_F(CommandServerOutline, SettingsAnswerEmptyAndOnlyAutojumpActs) {
    CommandServer server(&game);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(server.handleSetSetting("autojump", 0), "");
    EXPECT_EQ(server.handleSetSetting("autojump", 1), "");
    EXPECT_EQ(server.handleSetSetting("fly", 1), "");
    const std::string printed = ::testing::internal::GetCapturedStdout();
    // Only the two autojump calls arrive, 0 as false and 1 as true; \"fly\" leaves no entry here.
    EXPECT_EQ(game.autoJump, (std::vector<bool>{false, true}));
    EXPECT_NE(printed.find("CommandServer::handleSetSetting - not implemented"), std::string::npos);
}

TEST_F(CommandServerOutline, EveryLineFails) {
    CommandServer server(&game);
    ConnectedClient client;
    ::testing::internal::CaptureStdout();
    for (const char* line : {"", "world.getBlock(0,0,0)", "chat.post(hi)"}) EXPECT_EQ(server.parse(client, line), "Fail\n");
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(CommandServer::Ok, "\n");
}

TEST_F(CommandServerOutline, PacketsGoOutOnlyWhileAGameIsJoinedOrHosted) {
    CommandServer server(&game);
    ChatPacket packet("hello", 0);
    server.dispatchPacket(packet);
    EXPECT_EQ(game.session.sends, 0);
    game.online = true;
    // The count becomes 1 and not 2, so the packet sent while offline was dropped and not kept for
    // later.
    server.dispatchPacket(packet);
    EXPECT_EQ(game.session.sends, 1);
}

TEST_F(CommandServerOutline, InitOpensASocketButBindsNothing) {
    CommandServer server(&game);
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(server.init(4711));
    const std::string printed = ::testing::internal::GetCapturedStdout();
    // init() reports failure even though the socket is open, so its result alone does not tell
    // whether a socket exists.
    EXPECT_TRUE(server.isSocketOpen());
    EXPECT_NE(printed.find("CommandServer::init - not implemented"), std::string::npos);
    ::testing::internal::CaptureStdout();
    server.tick();
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("CommandServer::_updateAccept - not implemented"),
              std::string::npos);
}

TEST_F(CommandServerOutline, PositionsAreCountedFromTheSharedSpawn) {
    // The spawn is set before the server is built. The offsets are its negated coordinates, so
    // adding them to the spawn gives zero: 70 + -70 and -4 + 4.
    level->setSpawnPos(Pos(12, 70, -4));
    CommandServer server(&game);
    EXPECT_EQ(server.getTranslator().offsetX, -12.0f);
    EXPECT_EQ(server.getTranslator().offsetY, -70.0f);
    EXPECT_EQ(server.getTranslator().offsetZ, 4.0f);
    ASSERT_NE(server.getCamera(), nullptr);
    EXPECT_EQ(server.getCamera()->level, level.get());
}

TEST_F(CommandServerOutline, TheCameraTicksOnlyWhileItIsTheCameraTarget) {
    CommandServer server(&game);
    const int before = server.getCamera()->ageTicks;
    server.tick();
    EXPECT_EQ(server.getCamera()->ageTicks, before);
    // Up to here the target was null, so the first tick left the camera's age alone.
    game.cameraTarget = server.getCamera();
    server.tick();
    EXPECT_GT(server.getCamera()->ageTicks, before);
}

}  // namespace
