/*
 * Checks what the level does with its entities during a tick: sending changed data tables to the
 * broadcaster, ticking riders with their mounts, and dropping removed entities. A broadcaster that
 * packs each table into bytes and stores them stands in for the network, so the tests can compare
 * exactly what was sent. Changes travel from the entity's table through the level's tick to that
 * record.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/BitStream.h"
#include "util/RakDataOutput.h"
#include "world/level/LevelBroadcaster.h"
#include "world/support/EntityWorld.h"

using namespace testworld;

namespace {

// An entity with a table, as mobs have.
class TabledEntity : public ProbeEntity {
public:
    explicit TabledEntity(Level* level) : ProbeEntity(level) {
        entityData.define<signed char>(0, 0);
        entityData.define<short>(1, 300);
    }
    // Handing out the table here is what lets the level find it; the plain probe beside it in the
    // test is expected to send nothing.
    SynchedEntityData* getEntityData() override { return &entityData; }
};

// Packs what the level hands over, as the network session does.
class PackingBroadcaster : public LevelBroadcaster {
public:
    void sendSetTime(int, bool) override {}
    void sendEntityData(int entityId, SynchedEntityData& data) override {
        // Packed inside the call, and the bytes are copied out because the stream ends with it.
        auto items = data.packDirty();
        BitStream s;
        RakDataOutput out(&s);
        SynchedEntityData::pack(&items, &out);
        sent.push_back({entityId, std::vector<unsigned char>(s.getData(),
                                                             s.getData() + s.getNumberOfBytesUsed())});
    }
    void sendEntityEvent(int, signed char) override {}
    void sendSetHealth(int) override {}

    struct Sent {
        int id;
        std::vector<unsigned char> bytes;
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> sent;
};

class EntityPassTest : public EntityWorldTest {};

} // namespace

TEST_F(EntityPassTest, TheLevelSendsChangedTablesOncePerTick) {
    for (bool client : {false, true}) {
        auto l = makeLevel(client);
        loadChunks(*l);
        // Spawns nothing, so the two entities added below are the only ones from this test's
        // setup.
        l->mobSpawner = [](Level*, bool, bool) { return 0; };
        PackingBroadcaster net;
        l->rakNetInstance = &net;
        auto* tabled = new TabledEntity(l.get());
        auto* plain = new ProbeEntity(l.get());
        tabled->setPos(8.5f, 64, 8.5f);
        plain->setPos(9.5f, 64, 8.5f);
        l->addEntity(tabled);
        l->addEntity(plain);

        l->tick();
        EXPECT_TRUE(net.sent.empty()) << client << ": nothing changed yet";
        tabled->entityData.set<short>(1, 280);
        // The first tick sends the change and the second finds nothing new, so one entry is
        // expected, not two.
        l->tick();
        l->tick();
        if (client) {
            EXPECT_TRUE(net.sent.empty()) << "clients send no tables";
            continue;
        }
        // The first collection carries the born-dirty flags byte too.
        const std::vector<PackingBroadcaster::Sent> expect = {
            {tabled->entityId, {0x00, 0x00, 0x21, 0x18, 0x01, 0x7F}}};
        EXPECT_EQ(net.sent, expect);
        l->rakNetInstance = nullptr;
    }
}

TEST_F(EntityPassTest, RemovedEntitiesLeaveThePassAndTheirRiders) {
    auto* mount = new ProbeEntity(level.get());
    auto* rider = new ProbeEntity(level.get());
    mount->setPos(8.5f, 64, 8.5f);
    // Starts at 66, so the 65.35 expected below has to come from the mount's placing.
    rider->setPos(8.5f, 66, 8.5f);
    level->addEntity(mount);
    level->addEntity(rider);
    rider->ride(mount);
    level->tickEntities();
    EXPECT_FLOAT_EQ(rider->y, 64 + 1.8f * 0.75f) << "the mount put its rider on top";
    EXPECT_GT(mount->ageTicks, 0);
    EXPECT_GT(rider->ageTicks, 0);

    mount->remove();
    level->tickEntities();
    EXPECT_EQ(rider->mount, nullptr);
    EXPECT_EQ(level->getEntity(mount->entityId), nullptr);
    EXPECT_EQ(level->getEntity(rider->entityId), rider);
}
