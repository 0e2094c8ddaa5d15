/*
 * Forks a child that saves a world round after round, kills it with SIGKILL at a random moment and
 * checks that what is left belongs to a single round. makeWorld runs once, and each child goes on
 * from the round its predecessor left on disk. stamp derives the marked values from the round
 * number, and two checkers compute them again to find a part of another round. The child reports
 * over a pipe, which tells the parent the rounds it may accept. The raw files are read after the
 * world was opened, so in the state that opening left.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "nbt/CompoundTag.h"
#include "nbt/ListTag.h"
#include "nbt/NbtIo.h"
#include "util/BitStream.h"
#include "util/RakDataInput.h"
#include "world/entity/Mob.h"
#include "world/entity/MobFactory.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/item/ItemInstance.h"
#include "world/level/storage/ChunkRecord.h"
#include "world/level/storage/RegionFile.h"
#include "world/level/storage/StorageFile.h"
#include "world/support/StorageWorld.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"

namespace {

using testworld::RealStorageTest;

// A heavily changed world saved over and over by a game that is killed at
// any moment of a save: 64 chunks with changed tiles, pigs, chests with
// items and a player with an inventory, all stamped with the round that
// saved them. After every kill the world is opened, then its files are
// read back by code of the test's own: every part must hold one round.
class KilledSaveTest : public RealStorageTest {
protected:
    static constexpr int KILLS = 300;
    static constexpr int CHUNKS = 64;
    static constexpr int PIGS = 12;
    static constexpr int CHESTS = 8;
    static constexpr int PIG_TYPE = 12;

    // Chunk i lies at i % 16, i / 16, and its marked cell at 3, 4 inside it: i = 17 gives chunk
    // 1,1 and cell 19,20. filesHoldRound builds its index from the same 3 and 4, so these numbers
    // must change together.
    static int chunkX(int i) { return (i % 16) * 16 + 3; }
    static int chunkZ(int i) { return (i / 16) * 16 + 4; }
    // The chests stand at x 20 to 41 with two cells between them, so none touches another.
    static int chestX(int c) { return 20 + 3 * c; }
    // Runs from 1 to 64 and is never zero, so there is always a stack to find. Round 63 gives 64
    // and round 64 gives 1 again, and neighbouring rounds always differ.
    static int countFor(int round) { return 1 + round % 64; }
    // Quarter steps from 40.5 to 65.25 are exact in a float, which lets the checkers compare with
    // != instead of a tolerance.
    static float pigZFor(int round) { return 40.5f + (float)(round % 100) * 0.25f; }

    // The world to start from: its pigs, chests and player.
    void makeWorld() {
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        auto* host = new Player(level.get());
        host->name = "Host";
        host->setPos(128.5f, 80.0f, 128.5f);
        level->addEntity(host);
        for (int p = 0; p < PIGS; p++) {
            Mob* pig = MobFactory::CreateMob(PIG_TYPE, level.get());
            pig->setPos(30.5f + 8.0f * (float)p, 100.0f, pigZFor(0));
            level->addEntity(pig);
        }
        for (int c = 0; c < CHESTS; c++) level->setTile(chestX(c), 90, 20, Tile::chest->id, 3);
        // Comes after the pigs, chests and player are in place, because stamp changes only what it
        // finds.
        stamp(*level, 0);
        level->saveGame();
    }

    // One moment of play: the round everywhere.
    static void stamp(Level& level, int round) {
        // The time holds the whole round number while the other marks repeat, so the checkers take
        // the round from here.
        level.getLevelData()->setTime(round);
        for (int i = 0; i < CHUNKS; i++) {
            for (int dx = 0; dx < 4; dx++) {
                // The tile stays the same and only its data changes, with round % 16 keeping it
                // within four bits. Four cells are set in each chunk, and the checkers read the
                // first.
                level.setTileAndData(chunkX(i) + dx, 100, chunkZ(i), Tile::rock->id, round % 16, 2);
            }
        }
        for (Entity* e : level.getAllEntities()) {
            if (e->getEntityTypeId() == PIG_TYPE) e->setPos(e->x, e->y, pigZFor(round));
        }
        for (int c = 0; c < CHESTS; c++) {
            // A missing chest is passed over here and reported later by the checkers.
            if (auto* chest = dynamic_cast<ChestTileEntity*>(level.getTileEntity(chestX(c), 90, 20))) {
                ItemInstance stones(Tile::rock, countFor(round));
                chest->setItem(0, &stones);
            }
        }
        for (Player* p : level.players) {
            ItemInstance torches(Tile::torch, countFor(round));
            p->inventory->setItem(9, &torches);
        }
    }

    // The child: opens the world as the game does and saves it round after
    // round, telling the parent when it is ready (-1), when a round's save
    // begins (2 * round) and when it is done (2 * round + 1).
    [[noreturn]] void saveForever(int fd) {
        auto storage = openStorage();
        LevelData* stored = storage->prepareLevel(nullptr);
        // Going on from the stored time makes the next save newer than the one on disk, which the
        // parent's comparison of rounds relies on.
        int round = stored != nullptr ? stored->getTime() : 0;
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        // The saved entities have to be back before the first stamp, or it would find no pigs to
        // move.
        level->loadEntities();
        auto* host = new Player(level.get());
        host->name = "Host";
        level->loadPlayer(host, true);
        const int ready = -1;
        // A pipe write this small is not split, so the parent reads whole numbers. Status 4 means
        // a failed report and 5 a failed save. _exit ends the child without running the exit
        // handlers it inherited from the test process.
        if (::write(fd, &ready, sizeof ready) != (ssize_t)sizeof ready) _exit(4);
        for (int i = 0; i < 100000; i++) {
            stamp(*level, ++round);
            // Round 7 reports 14 and then 15: an odd number means done, and half of it, rounded
            // down, is the round.
            const int begins = 2 * round, done = 2 * round + 1;
            if (::write(fd, &begins, sizeof begins) != (ssize_t)sizeof begins) _exit(4);
            level->saveGame();
            if (storage->getSaveError() != 0) _exit(5);
            if (::write(fd, &done, sizeof done) != (ssize_t)sizeof done) _exit(4);
        }
        _exit(0);
    }

    // "" when the opened world holds one round everywhere, else what differs.
    std::string openedHoldsOneRound(int& round) {
        auto storage = openStorage();
        LevelData* data = storage->prepareLevel(nullptr);
        if (data == nullptr) return "no level data";
        // Set before the checks, so the caller can name the round when one of them fails. Without
        // level data it keeps the caller's value.
        round = data->getTime();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        level->loadEntities();
        for (int i = 0; i < CHUNKS; i++) {
            if (level->getData(chunkX(i), 100, chunkZ(i)) != round % 16) return "chunk " + std::to_string(i);
        }
        int pigs = 0;
        for (Entity* e : level->getAllEntities()) {
            if (e->getEntityTypeId() != PIG_TYPE) continue;
            pigs++;
            if (e->z != pigZFor(round)) return "a pig of another round";
        }
        if (pigs != PIGS) return std::to_string(pigs) + " pigs";
        for (int c = 0; c < CHESTS; c++) {
            auto* chest = dynamic_cast<ChestTileEntity*>(level->getTileEntity(chestX(c), 90, 20));
            if (chest == nullptr || chest->getItem(0) == nullptr) return "chest " + std::to_string(c) + " empty";
            if (chest->getItem(0)->count != countFor(round)) return "chest " + std::to_string(c);
        }
        Player host(level.get());
        host.load(data->getLoadedPlayerTag());
        const ItemInstance* torches = host.inventory->getItem(9);
        if (torches == nullptr || torches->count != countFor(round)) return "the player's inventory";
        return "";
    }

    // header is the number of bytes in front of the tag, 8 for level.dat and 12 for entities.dat.
    // A file that ends there gives nullptr, which the callers report as a failure.
    static std::unique_ptr<CompoundTag> rootOf(const std::vector<uint8_t>& file, size_t header) {
        if (file.size() <= header) return nullptr;
        BitStream stream(file.data() + header, file.size() - header);
        RakDataInput in(&stream);
        return NbtIo::read(&in);
    }

    // The same read from the files by the test's own code.
    std::string filesHoldRound(int round) {
        std::vector<uint8_t> bytes;
        if (!StorageFile::read(file("level.dat"), bytes, 1 << 24)) return "no level.dat";
        auto level = rootOf(bytes, 8);
        if (level == nullptr || level->getLong("Time") != round) return "level.dat of another round";
        ListTag* inventory = level->getCompound("Player")->getList("Inventory");
        bool torches = false;
        for (int i = 0; i < inventory->size(); i++) {
            auto* item = static_cast<CompoundTag*>(inventory->get(i));
            // The flag stays false without a torch stack, so a lost stack and a wrong count are
            // both reported.
            if (item->getShort("id") == Tile::torch->id) torches = item->getByte("Count") == countFor(round);
        }
        if (!torches) return "level.dat's player of another round";

        if (!StorageFile::read(file("entities.dat"), bytes, 1 << 26)) return "no entities.dat";
        auto entities = rootOf(bytes, 12);
        if (entities == nullptr) return "entities.dat unreadable";
        ListTag* list = entities->getList("Entities");
        int pigs = 0;
        for (int i = 0; i < list->size(); i++) {
            auto* e = static_cast<CompoundTag*>(list->get(i));
            if (e->getInt("id") != PIG_TYPE) continue;
            pigs++;
            // Index 2 is z, the one coordinate that stamp changes.
            if (e->getList("Pos")->getFloat(2) != pigZFor(round)) return "entities.dat's pig of another round";
        }
        if (pigs != PIGS) return "entities.dat holds " + std::to_string(pigs) + " pigs";
        ListTag* tiles = entities->getList("TileEntities");
        int chests = 0;
        for (int i = 0; i < tiles->size(); i++) {
            auto* items = static_cast<CompoundTag*>(tiles->get(i))->getList("Items");
            // Skipping is not forgiving: a chest that lost its stack is left out here and makes
            // the total fall short of CHESTS.
            if (items->size() != 1) continue;
            if (static_cast<CompoundTag*>(items->get(0))->getByte("Count") != countFor(round)) {
                return "entities.dat's chest of another round";
            }
            chests++;
        }
        if (chests != CHESTS) return "entities.dat holds " + std::to_string(chests) + " chests";

        RegionFile region(folder);
        if (!region.open()) return "chunks.dat unreadable";
        std::vector<uint8_t> payload;
        for (int i = 0; i < CHUNKS; i++) {
            if (!region.readChunk(i % 16, i / 16, payload) || payload.size() != ChunkRecord::PAYLOAD) {
                return "chunk " + std::to_string(i) + " has no record";
            }
            // The data nibble of the stamped cell: x << 11 | z << 7 | y.
            const size_t index = (size_t)3 << 11 | (size_t)4 << 7 | 100;
            // The index is 3 * 2048 + 4 * 128 + 100 = 6756. It is even, so the value is in the low
            // half of byte 3378 of the nibbles.
            const uint8_t packed = payload[ChunkRecord::IDS + index / 2];
            const int nibble = index % 2 == 0 ? packed & 15 : packed >> 4;
            if (nibble != round % 16) return "chunk " + std::to_string(i) + " of another round";
        }
        return "";
    }
};

TEST_F(KilledSaveTest, AWorldKilledWhileSavingOpensAsOneMomentOfPlayEveryTime) {
    makeWorld();
    // A fixed seed repeats the random shares, but the moment of each kill still depends on how
    // fast the run is.
    std::mt19937 random(20261228);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    int wholeAfterKill = 0;
    int killedMidSave = 0;
    int acknowledged = 0;
    for (int kill = 0; kill < KILLS; kill++) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // Output still in the buffers would be copied into the child by fork and could be printed
        // twice.
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            // Does not return, so the child never reaches the parent's half of the loop.
            saveForever(fds[1]);
        }
        ::close(fds[1]);
        // The parent has closed its own write end by now. Otherwise the reads would wait forever
        // after the child's death instead of meeting the end of the pipe.
        int report = 0;
        ASSERT_EQ(::read(fds[0], &report, sizeof report), (ssize_t)sizeof report) << "kill " << kill;
        ASSERT_EQ(report, -1);
        // A round is measured on each child's first, and the kill falls at
        // a random moment of its second or just past it.
        const auto ready = std::chrono::steady_clock::now();
        // Reads before it tests, so the -1 is not examined. Even numbers are skipped, and the
        // first odd one ends the wait.
        do {
            ASSERT_EQ(::read(fds[0], &report, sizeof report), (ssize_t)sizeof report) << "kill " << kill;
        } while (report % 2 == 0);
        acknowledged = report / 2;
        // Covers the stamp and the save of one round. The pause before the kill is a random share
        // of 1.1 times this.
        const double roundUs = (double)std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::steady_clock::now() - ready)
                                   .count();
        ::usleep((useconds_t)(roundUs * 1.1 * share(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child that left through _exit, for example after a save error, fails here and is not
        // taken for a killed one.
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill << ": the child ended itself";
        bool saving = false;
        // Reports sent before the kill stay in the pipe and are read until it ends. After round 7,
        // a last report of 16 means that the child died while saving round 8, and 17 raises
        // acknowledged to 8. No report at all means that it died before the next save began.
        while (::read(fds[0], &report, sizeof report) == (ssize_t)sizeof report) {
            saving = report % 2 == 0;
            if (!saving) acknowledged = report / 2;
        }
        ::close(fds[0]);
        killedMidSave += saving ? 1 : 0;

        int round = -1;
        const std::string opened = openedHoldsOneRound(round);
        ASSERT_EQ(opened, "") << "kill " << kill << ": the world opened at round " << round;
        ASSERT_GE(round, acknowledged) << "kill " << kill << ": a saved round was lost";
        // A save can be complete on disk before its report is sent, so one round more is allowed:
        // with 7 acknowledged, 7 and 8 both pass.
        ASSERT_LE(round, acknowledged + 1) << "kill " << kill;
        const std::string read = filesHoldRound(round);
        ASSERT_EQ(read, "") << "kill " << kill << " at round " << round;
        wholeAfterKill++;
    }
    std::printf("%d kills of a game saving a heavily changed world (%d inside a save): the world opened as "
                "one moment of play after %d of them\n",
                KILLS, killedMidSave, wholeAfterKill);
    // A failed ASSERT leaves the test at once, so this line is reached only after all the turns
    // have passed.
    EXPECT_EQ(wholeAfterKill, KILLS);
    // Most kills fell inside a save, not between two.
    EXPECT_GT(killedMidSave, KILLS / 3);
}

} // namespace
