/*
 * Feeds container packets straight into a client network handler and checks the screens, menus and
 * replies that follow. The fixture puts a chest into the level, marks the level as client side and
 * gives the handler the same recording session that the tests read. A test applies a packet, then
 * looks at game.screen, player->containerMenu and the messages in session->sent. The window id
 * carried by the open packet ties the later slot and close packets, and the replies, to that
 * screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/gui/screens/ChestScreen.h"
#include "client/gui/screens/FurnaceScreen.h"
#include "client/gui/screens/InventoryWorld.h"
#include "network/ClientSideNetworkHandler.h"
#include "network/packet/ContainerClosePacket.h"
#include "network/packet/ContainerOpenPacket.h"
#include "network/packet/ContainerSetSlotPacket.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"

namespace {

// A joined game: the client's network handler over the recording session,
// the level generated here, and the player of this machine in it.
class ContainerPacketsTest : public InventoryWorldTest {
protected:
    void SetUp() override {
        InventoryWorldTest::SetUp();
        level->setTileAndData(3, GROUND, 3, Tile::chest->id, 0, 3);
        level->isClientSide = true;
        handler = std::make_unique<ClientSideNetworkHandler>(&game, session);
        handler->levelGenerated(level.get());
        // Drops whatever the set-up itself sent, so the tests see only what their own packets
        // cause.
        session->sent.clear();
    }
    void TearDown() override {
        // The screen goes first, while the handler, the level and the player it may use still
        // exist.
        game.setScreen(nullptr);
        handler.reset();
        InventoryWorldTest::TearDown();
    }
    void apply(Packet& packet) { packet.handle(RakNet::RakNetGUID(), handler.get()); }

    std::unique_ptr<ClientSideNetworkHandler> handler;
};

TEST_F(ContainerPacketsTest, TheHostOpensTheChestAndFurnaceScreensHere) {
    ContainerOpenPacket chest(7, ContainerOpenPacket::TYPE_CHEST, 27, 3, GROUND, 3);
    apply(chest);
    auto* chestScreen = dynamic_cast<ChestScreen*>(game.screen);
    ASSERT_NE(chestScreen, nullptr);
    EXPECT_EQ(chestScreen->menu->containerId, 7);
    EXPECT_EQ(player->containerMenu, chestScreen->menu.get());

    // The host fills a slot: the chest and its pane follow.
    ContainerSetSlotPacket slot(0, 7, 4, ItemInstance(Tile::glass, 3, 0));
    apply(slot);
    auto* te = static_cast<ChestTileEntity*>(level->getTileEntity(3, GROUND, 3));
    ASSERT_NE(te->getItem(4), nullptr);
    EXPECT_EQ(chestScreen->getItems(chestScreen->chestPane.get())[4]->count, 3);

    // A move out of the chest goes to the host in the host's window id.
    chestScreen->hold.holdMillis = 50;
    ASSERT_TRUE(chestScreen->addItem(chestScreen->chestPane.get(), 4));
    EXPECT_EQ(session->of("ContainerSetSlot"),
              (std::vector<std::string>{"ContainerSetSlot 7 4 " + std::to_string(Tile::glass->id)}));

    // Nothing in this fixture puts a furnace at (9, GROUND, 9), and the screen is expected all the
    // same; a chest packet needs its chest, as the next test shows.
    ContainerOpenPacket furnace(8, ContainerOpenPacket::TYPE_FURNACE, 3, 9, GROUND, 9);
    apply(furnace);
    auto* furnaceScreen = dynamic_cast<FurnaceScreen*>(game.screen);
    ASSERT_NE(furnaceScreen, nullptr);
    EXPECT_EQ(furnaceScreen->menu->containerId, 8);

    // Without this, a close sent for window 7 when the furnace replaced the chest would count in
    // the comparison below.
    session->sent.clear();
    ContainerClosePacket close;
    close.windowId = 8;
    apply(close);
    EXPECT_EQ(game.screen, nullptr);
    EXPECT_EQ(player->containerMenu, nullptr);
    EXPECT_EQ(session->of("ContainerClose"), (std::vector<std::string>{"ContainerClose 8"}));
}

TEST_F(ContainerPacketsTest, NoChestAtThePlaceOrAnUnknownKindOpensNothing) {
    struct Case {
        const char* name;
        int type;
        // Each case has one thing wrong: column 12 with a valid kind, or the chest's own column 3
        // with a kind that opens nothing.
        int x;
    } cases[] = {{"no chest there", ContainerOpenPacket::TYPE_CHEST, 12}, {"unknown kind", 1, 3}};
    for (const Case& c : cases) {
        ContainerOpenPacket open(5, static_cast<unsigned char>(c.type), 27, c.x, GROUND, 3);
        apply(open);
        EXPECT_EQ(game.screen, nullptr) << c.name;
        EXPECT_EQ(player->containerMenu, nullptr) << c.name;
    }
}

} // namespace
