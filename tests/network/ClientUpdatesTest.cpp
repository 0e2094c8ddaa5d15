/*
 * Hands host packets directly to a joined client's handler and checks what they change in its
 * level, player, menus and messages. SetUp joins the game and throws away what the join sent;
 * apply() then passes a typed packet to the handler as if it came from HOST, with no writing or
 * reading of bytes in between. The spawning helpers go through apply() and return what the
 * client's level holds under that id afterwards, so null means that nothing suitable was created.
 * Within a test later packets rely on earlier ones, so their order matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "network/ClientFixture.h"
#include "network/packet/AddEntityPacket.h"
#include "network/packet/AddItemEntityPacket.h"
#include "network/packet/AddMobPacket.h"
#include "network/packet/AddPlayerPacket.h"
#include "network/packet/AdventureSettingsPacket.h"
#include "network/packet/AnimatePacket.h"
#include "network/packet/ChatPacket.h"
#include "network/packet/ContainerClosePacket.h"
#include "network/packet/ContainerOpenPacket.h"
#include "network/packet/ContainerSetContentPacket.h"
#include "network/packet/ContainerSetSlotPacket.h"
#include "network/packet/DropItemPacket.h"
#include "network/packet/ExplodePacket.h"
#include "network/packet/LevelEventPacket.h"
#include "network/packet/MessagePacket.h"
#include "network/packet/MovePlayerPacket.h"
#include "network/packet/PlayerArmorEquipmentPacket.h"
#include "network/packet/PlayerEquipmentPacket.h"
#include "network/packet/RemovePlayerPacket.h"
#include "network/packet/RotateHeadPacket.h"
#include "network/packet/SetHealthPacket.h"
#include "network/packet/TakeItemEntityPacket.h"
#include "world/entity/Mob.h"
#include "world/entity/item/FallingTile.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/projectile/Arrow.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"

namespace {

constexpr int COW = 11;

class ClientUpdates : public ClientFixture {
protected:
    // The base SetUp() runs first because join() works on what it builds. Emptying the sent list
    // last leaves later takeSent() calls with only what the test's own packets provoked.
    void SetUp() override {
        ClientFixture::SetUp();
        join();
        takeSent(*peer);
    }

    // T stays the packet's own type, so the call can pick the handle() overload for it; a plain
    // Packet reference would lose that.
    template <typename T>
    void apply(T& packet) {
        handler->handle(RakNet::RakNetGUID(HOST), &packet);
    }

    // What data means depends on type: the packed tile for a falling tile, the shooter's entity id
    // for an arrow. Entities spawned here share one position, so tests tell them apart by id
    // alone.
    Entity* spawn(int id, int type, int data, float mx = 0, float my = 0, float mz = 0) {
        AddEntityPacket p;
        p.entityId = id;
        p.type = type;
        p.x = 130.5f;
        p.y = 70.0f;
        p.z = 130.5f;
        p.data = data;
        p.motionX = mx;
        p.motionY = my;
        p.motionZ = mz;
        apply(p);
        return game->level->getEntity(id);
    }

    Mob* cow(int id) {
        AddMobPacket p;
        p.entityId = id;
        p.type = COW;
        p.x = 131.0f;
        p.y = 65.0f;
        p.z = 131.0f;
        p.yaw = 45.0f;
        apply(p);
        return game->level->getMob(id);
    }

    // The owner guid 99 is named again by the remove packet in the player test, so the two must
    // stay equal. An itemId of 0 stands for an empty hand.
    Player* otherPlayer(int id, const std::string& name, int itemId = 0) {
        AddPlayerPacket p;
        p.entityId = id;
        p.name = name;
        p.owner = RakNet::RakNetGUID(99);
        p.x = 132.0f;
        p.y = 65.0f;
        p.z = 132.0f;
        p.itemId = static_cast<unsigned short>(itemId);
        apply(p);
        return NetEventCallback::findPlayer(game->level.get(), id);
    }
};

TEST_F(ClientUpdates, SpawnedThingsTakeTheirKindsDetails) {
    // A falling tile carries its tile and data in the negated data field
    // and, with data below 1, no motion.
    Entity* falling = spawn(50, FallingTile::TYPE_ID, -(12 | 3 << 16), 1.0f, 1.0f, 1.0f);
    ASSERT_NE(falling, nullptr);
    // The field was sent as -(12 + 3 * 65536) = -196620. Negated again, its low 16 bits give tile
    // 12 and its high 16 bits give data 3.
    EXPECT_EQ(static_cast<FallingTile*>(falling)->tileId, 12);
    EXPECT_EQ(static_cast<FallingTile*>(falling)->tileData, 3);
    EXPECT_EQ(falling->motionX, 0.0f);

    // The lowest data the field holds unpacks as well.
    Entity* lowest = spawn(49, FallingTile::TYPE_ID, INT32_MIN);
    ASSERT_NE(lowest, nullptr);
    // INT32_MIN has no positive counterpart in 32 bits. Negated as unsigned it stays 0x80000000,
    // so the low half is 0 and the high half 0x8000, which must read as 32768 and not as -32768.
    EXPECT_EQ(static_cast<FallingTile*>(lowest)->tileId, 0);
    EXPECT_EQ(static_cast<FallingTile*>(lowest)->tileData, 32768);

    Mob* shooter = cow(51);
    ASSERT_NE(shooter, nullptr);
    EXPECT_FLOAT_EQ(shooter->getYHeadRot(), 45.0f);
    Entity* drop = spawn(52, ItemEntity::TYPE_ID, 0);
    ASSERT_NE(drop, nullptr);
    struct Row {
        const char* name;
        int shooter;
        int owner;
    };
    // The cow's id is kept as the arrow's owner. Entity 52 is the item spawned above and 999
    // belongs to nothing, so both leave the owner at 0 while the motion still applies.
    const Row rows[] = {{"shot by a cow", 51, 51}, {"naming a dropped item", 52, 0}, {"naming nothing", 999, 0}};
    int id = 60;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Entity* arrow = spawn(id++, Arrow::TYPE_ID, row.shooter, 0.5f, 0.25f, -0.5f);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(static_cast<Arrow*>(arrow)->ownerId, row.owner);
        EXPECT_FLOAT_EQ(arrow->motionX, 0.5f);
        EXPECT_FLOAT_EQ(arrow->motionZ, -0.5f);
    }

    AddItemEntityPacket item;
    item.entityId = 70;
    item.x = 130.0f;
    item.y = 66.0f;
    item.z = 130.0f;
    item.itemId = static_cast<short>(Tile::glass->id);
    item.itemCount = 4;
    // Motion travels as a signed byte in 128ths: -128 / 128 = -1.0 and 64 / 128 = 0.5.
    item.motionX = -128;
    item.motionY = 64;
    apply(item);
    auto* dropped = static_cast<ItemEntity*>(game->level->getEntity(70));
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->item.count, 4);
    EXPECT_FLOAT_EQ(dropped->motionX, -1.0f);
    EXPECT_FLOAT_EQ(dropped->motionY, 0.5f);

    RotateHeadPacket head;
    head.entityId = 51;
    head.headYaw = 64;
    apply(head);
    // The factor is a little less than 1/256 = 0.00390625, so a byte of 64 gives about 89.9988
    // degrees. The check below fails if the exact fraction, which gives 90, is used instead.
    EXPECT_FLOAT_EQ(shooter->getYHeadRot(), static_cast<float>(64.0f * 360.0f * 0.0039062));
    EXPECT_LT(shooter->getYHeadRot(), 90.0f);
}

TEST_F(ClientUpdates, PlayersComeHoldTheirItemsMoveAndGo) {
    Player* dave = otherPlayer(30, "Dave", Tile::glass->id);
    ASSERT_NE(dave, nullptr);
    EXPECT_EQ(dave->name, "Dave");
    EXPECT_EQ(game->messages.back(), "server: Dave joined the game (200)");
    ASSERT_NE(dave->inventory->getSelected(), nullptr);
    EXPECT_EQ(dave->inventory->getSelected()->getId(), Tile::glass->id);
    EXPECT_EQ(game->level->players.size(), 2u);

    PlayerEquipmentPacket held(30, static_cast<unsigned short>(Item::arrow->id), 0, 0);
    apply(held);
    EXPECT_EQ(dave->inventory->getSelected()->getId(), Item::arrow->id);
    EXPECT_EQ(dave->inventory->getSelected()->count, 63);

    PlayerArmorEquipmentPacket armour;
    armour.entityId = 30;
    // Armour travels as the item id less 256: 298 - 256 = 42. Entries not set here keep the
    // packet's default, which has to leave their slots empty.
    armour.armor[0] = 42;  // item 298
    apply(armour);
    ASSERT_NE(dave->getArmor(0), nullptr);
    EXPECT_EQ(dave->getArmor(0)->getId(), 298);
    EXPECT_EQ(dave->getArmor(1), nullptr);

    MovePlayerPacket move(30, 140.0f, 66.0f, 141.0f, 10.0f, 20.0f, 30.0f);
    apply(move);
    // The position is read after three ticks and with a tolerance, which leaves room for the
    // player to glide to the new place instead of jumping there.
    for (int i = 0; i < 3; i++) dave->tick();
    EXPECT_NEAR(dave->x, 140.0f, 0.01f);
    EXPECT_FLOAT_EQ(dave->getYHeadRot(), 30.0f);

    RemovePlayerPacket gone(30, RakNet::RakNetGUID(99));
    apply(gone);
    // The pointer is still read after the removal, so handling the packet may mark the player and
    // take him off the list but must not free him yet.
    EXPECT_TRUE(dave->removed);
    EXPECT_EQ(game->level->players.size(), 1u);
}

TEST_F(ClientUpdates, ThisMachinesPlayerTakesHealthItemsAndWakesAsTheHostSays) {
    SetHealthPacket health(6);
    apply(health);
    EXPECT_EQ(game->health, 6);

    // A picked-up arrow goes into the inventory; with no room it goes back
    // to the host as a drop.
    Entity* arrow = spawn(80, Arrow::TYPE_ID, 0);
    ASSERT_NE(arrow, nullptr);
    TakeItemEntityPacket take(MY_ID, 80);
    apply(take);
    ASSERT_NE(game->player->inventory->getItem(9), nullptr);
    EXPECT_EQ(game->player->inventory->getItem(9)->getId(), Item::arrow->id);
    std::vector<SentPacket> none = takeSent(*peer);
    EXPECT_TRUE(sentOf<DropItemPacket>(none).empty());
    ItemInstance stone(Tile::rock, 64, 0);
    // Filling from slot 9 also overwrites the first arrow. If that stayed, the second arrow could
    // join its stack and nothing would be dropped.
    for (int i = 9; i < game->player->inventory->getContainerSize(); i++) game->player->inventory->setItem(i, &stone);
    Entity* second = spawn(81, Arrow::TYPE_ID, 0);
    ASSERT_NE(second, nullptr);
    TakeItemEntityPacket takeAgain(MY_ID, 81);
    apply(takeAgain);
    std::vector<SentPacket> sent = takeSent(*peer);
    std::vector<DropItemPacket*> drops = sentOf<DropItemPacket>(sent);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->entityId, MY_ID);
    EXPECT_EQ(drops[0]->item.getId(), Item::arrow->id);

    game->player->sleeping = true;
    AnimatePacket wake(MY_ID, AnimatePacket::WAKE_UP);
    apply(wake);
    EXPECT_FALSE(game->player->isSleeping());

    LevelEventPacket allAsleep(LevelEventPacket::ALL_PLAYERS_SLEEPING, 0, 0, 0, 0);
    apply(allAsleep);
    EXPECT_TRUE(game->player->allPlayersSleeping);
}

TEST_F(ClientUpdates, InventoryAndArmourContentsFitTheirSlots) {
    std::vector<ItemInstance> items(40, ItemInstance(Tile::glass, 2, 0));
    // Entry n of the packet goes to slot n + 9, so this empty entry 3 becomes slot 12. The 40
    // entries exceed the 36 slots, and the last four must be ignored.
    items[3] = ItemInstance();
    ContainerSetContentPacket content(0, items, 0);
    content.links = {12, 9};
    apply(content);
    Inventory* inventory = game->player->inventory.get();
    int filled = 0;
    for (int i = 9; i < inventory->getContainerSize(); i++) filled += inventory->getItem(i) != nullptr;
    EXPECT_EQ(filled, 35);  // 36 slots, one stack empty
    EXPECT_EQ(inventory->getItem(12), nullptr);
    EXPECT_EQ(inventory->getLinkedSlot(0), 12);
    EXPECT_EQ(inventory->getLinkedSlot(1), 9);

    ContainerSetContentPacket armour(120, {ItemInstance(298, 1, 0), ItemInstance(299, 1, 0)}, 0);
    ItemInstance boots(301, 1, 0);
    // This slot is filled beforehand because the packet lists only two pieces; slots past the end
    // of its list must keep what they hold.
    game->player->setArmor(3, &boots);
    apply(armour);
    EXPECT_EQ(game->player->getArmor(0)->getId(), 298);
    EXPECT_EQ(game->player->getArmor(1)->getId(), 299);
    EXPECT_EQ(game->player->getArmor(3)->getId(), 301);
}

TEST_F(ClientUpdates, TheHostsChestOpensFillsAndClosesHere) {
    answerAll();
    game->level->setTile(140, 64, 140, Tile::chest->id, 3);
    ASSERT_NE(game->level->getTileEntity(140, 64, 140), nullptr);
    ContainerOpenPacket open(7, ContainerOpenPacket::TYPE_CHEST, 27, 140, 64, 140);
    apply(open);
    ASSERT_NE(game->player->containerMenu, nullptr);
    EXPECT_EQ(game->player->containerMenu->containerId, 7);

    struct Row {
        const char* name;
        int window;
        int slot;
        bool lands;
    };
    // An update lands when its window id matches the open menu and its slot exists in the chest.
    // Slot 400 is also passed to getItem() below, which must answer null for it.
    const Row rows[] = {{"its window", 7, 4, true}, {"another window", 8, 5, false}, {"past its slots", 7, 400, false}};
    auto* chest = static_cast<ChestTileEntity*>(game->level->getTileEntity(140, 64, 140));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ContainerSetSlotPacket slot(0, static_cast<signed char>(row.window), static_cast<short>(row.slot),
                                    ItemInstance(Tile::glass, 3, 0));
        apply(slot);
        EXPECT_EQ(chest->getItem(row.slot) != nullptr, row.lands);
    }
    EXPECT_EQ(game->refreshes, 2);

    // A chest the client does not have opens nothing.
    ContainerOpenPacket elsewhere(8, ContainerOpenPacket::TYPE_CHEST, 27, 10, 64, 10);
    apply(elsewhere);
    EXPECT_EQ(game->player->containerMenu->containerId, 7);

    ContainerClosePacket close;
    // The open window is 7, yet a close packet naming 3 still closes it, so the outcome does not
    // depend on the ids matching.
    close.windowId = 3;
    apply(close);
    EXPECT_EQ(game->player->opened, (std::vector<std::string>{"chest", "close"}));
    EXPECT_EQ(game->player->containerMenu, nullptr);
}

TEST_F(ClientUpdates, TheWorldChatAndRulesFollowTheHost) {
    answerAll();
    ExplodePacket blast(130.0f, 63.0f, 130.0f, 2.0f);
    // The tile at x 132, next to the listed ones, must stay rock: the client clears the tiles the
    // host names and does not add neighbours of its own.
    blast.toBlow = {TilePos(130, 63, 130), TilePos(131, 63, 130)};
    apply(blast);
    EXPECT_EQ(game->level->getTile(130, 63, 130), 0);
    EXPECT_EQ(game->level->getTile(131, 63, 130), 0);
    EXPECT_EQ(game->level->getTile(132, 63, 130), Tile::rock->id);

    MessagePacket line("hello", "Dave");
    apply(line);
    ChatPacket notice;
    notice.message = "The day begins";
    apply(notice);
    EXPECT_EQ(game->messages, (std::vector<std::string>{"Dave: hello (200)", "The day begins"}));

    AdventureSettingsPacket rules;
    // 0x11 sets bits 0 and 4, and 0x0E below sets bits 1 to 3. The settings checked after both
    // packets all flip, so a second packet replaces the earlier rules instead of adding to them.
    rules.flags = 0x11;
    apply(rules);
    EXPECT_TRUE(game->level->adventureSettings.leavesAndPlantsOnly);
    EXPECT_FALSE(game->level->adventureSettings.timeRuns);
    EXPECT_FALSE(game->level->adventureSettings.noPlayerAttack);
    rules.flags = 0x0E;
    apply(rules);
    EXPECT_FALSE(game->level->adventureSettings.leavesAndPlantsOnly);
    EXPECT_TRUE(game->level->adventureSettings.timeRuns);
    EXPECT_TRUE(game->level->adventureSettings.noPlayerAttack);
    EXPECT_TRUE(game->level->adventureSettings.noMobAttack);
    EXPECT_TRUE(game->level->adventureSettings.noMobDamage);
}

}  // namespace
