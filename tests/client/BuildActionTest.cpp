#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/Cubeshire.h"
#include "client/User.h"
#include "client/gamemode/GameMode.h"
#include "client/gui/screens/PauseScreen.h"
#include "client/input/Keyboard.h"
#include "client/input/Mouse.h"
#include "client/player/LocalPlayer.h"
#include "math/HitResult.h"
#include "util/Clock.h"
#include "network/IRakNetInstance.h"
#include "network/packet/InteractPacket.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/support/RealLevel.h"
#include "world/tile/Tile.h"

namespace {

constexpr int DESTROY = 102;
constexpr int USE = 103;

// A game mode that writes down what the game asks of it.
class RecordingMode : public GameMode {
public:
    RecordingMode(Cubeshire* game, std::vector<std::string>* log) : GameMode(game), log(log) {}

    void startDestroyBlock(int x, int y, int z, int face) override { add("start", x, y, z, face); }
    void continueDestroyBlock(int x, int y, int z, int face) override { add("continue", x, y, z, face); }
    void stopDestroyBlock() override { log->push_back("stop"); }
    bool useItem(Player*, Level*, ItemInstance*) override {
        log->push_back("use");
        return true;
    }
    bool useItemOn(Player*, Level*, ItemInstance*, int x, int y, int z, int face, const Vec3&) override {
        add("useOn", x, y, z, face);
        return useOnSucceeds;
    }
    void attack(Player*, Entity*) override { log->push_back("attack"); }
    void interact(Player*, Entity*) override { log->push_back("interact"); }
    void releaseUsingItem(Player*) override { log->push_back("release"); }
    bool isCreativeType() override { return creative; }

    bool creative = false;
    bool useOnSucceeds = false;

private:
    void add(const char* what, int x, int y, int z, int face) {
        log->push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y) + "," +
                       std::to_string(z) + "/" + std::to_string(face));
    }
    std::vector<std::string>* log;
};

// A session that keeps what would be sent.
class RecordingSession : public IRakNetInstance {
public:
    void send(Packet& packet) override {
        if (auto* interact = dynamic_cast<InteractPacket*>(&packet))
            sent.push_back("interact " + std::to_string(interact->action) + " " + std::to_string(interact->targetId));
    }
    std::vector<std::string> sent;
};

// An entity that keeps the held item from being used on it.
class SelfishEntity : public Entity {
public:
    bool interactPreventDefault() override { return true; }
};

// One tick's input: keys pressed (+code) or released (-code) and what the
// cross-hair points at.
struct Step {
    enum Aim { TILE, AIR, ENTITY };
    std::vector<int> keys;
    Aim aim = TILE;
};

} // namespace

class BuildActionTest : public testworld::RealLevelTest {
protected:
    void SetUp() override {
        RealLevelTest::SetUp();
        Keyboard::reset();
        for (int& state : Keyboard::_states) state = 0;
        Mouse::reset();
        game = std::make_unique<Cubeshire>();
        game->user = std::make_unique<User>("Builder", "");
        auto session = std::make_unique<RecordingSession>();
        sessionLog = session.get();
        game->raknetInstance = std::move(session);
        auto recording = std::make_unique<RecordingMode>(game.get(), &log);
        mode = recording.get();
        game->gameMode = std::move(recording);
        game->level = level.get();
        player = std::make_unique<LocalPlayer>(game.get(), level.get(), game->user.get(), 0, false);
        player->setPos(8.5f, GROUND + 1.62f, 8.5f);
        game->player = player.get();
    }
    void TearDown() override {
        // The level and player belong to the fixture.
        game->player = nullptr;
        game->level = nullptr;
        for (int& state : Keyboard::_states) state = 0;
        Keyboard::reset();
        RealLevelTest::TearDown();
    }

    void aimAt(Step::Aim aim) {
        if (aim == Step::TILE) game->hitResult = HitResult(8, GROUND - 1, 8, 1, Vec3(8.5f, GROUND, 8.5f));
        else if (aim == Step::ENTITY) game->hitResult = HitResult(&target);
        else game->hitResult = HitResult();
    }

    // Runs one tick's input as fresh input: the keys arrive as the platform
    // feeds them, within the stale-input limit.
    void inputTick(const Step& step) {
        for (int key : step.keys) Keyboard::feed(static_cast<unsigned char>(key > 0 ? key : -key), key > 0 ? 1 : 0);
        aimAt(step.aim);
        game->lastInputTimeMs = INT64_MAX / 2; // a pass that has only just run
        game->tickInput();
    }

    std::vector<std::string> run(const std::vector<Step>& script) {
        log.clear();
        for (const Step& step : script) {
            inputTick(step);
            log.push_back("|");
        }
        return log;
    }

    std::vector<std::string> log;
    std::unique_ptr<Cubeshire> game;
    RecordingMode* mode = nullptr;
    RecordingSession* sessionLog = nullptr;
    std::unique_ptr<LocalPlayer> player;
    SelfishEntity target;
};

TEST_F(BuildActionTest, KeyScriptsBecomeBuildActions) {
    const std::string tile = "8,63,8/1";
    struct Case {
        const char* name;
        bool creative;
        std::vector<Step> script;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"pressing destroy starts and keeps destroying while held",
         false,
         {{{DESTROY}}, {{}}, {{}}, {{-DESTROY}}},
         {"start " + tile, "continue " + tile, "|", "continue " + tile, "|", "continue " + tile, "|", "stop", "|"}},
        {"destroying air in survival holds the destroy back",
         false,
         {{{DESTROY}, Step::AIR}, {{}}, {{-DESTROY}}},
         {"|", "|", "|"}},
        {"use in the air with an empty hand does nothing",
         false,
         {{{USE}, Step::AIR}},
         {"|"}},
        {"use on a tile asks the game mode to use the item there",
         false,
         {{{USE}}, {{-USE}}},
         {"useOn " + tile, "|", "|"}},
        {"attacking an entity",
         false,
         {{{DESTROY}, Step::ENTITY}, {{-DESTROY}, Step::ENTITY}},
         {"attack", "|", "|"}},
        {"an entity that keeps the item from being used",
         true,
         {{{USE}, Step::ENTITY}},
         {"interact", "|"}},
        {"releases make no build action",
         false,
         {{{-USE}}, {{-DESTROY}}},
         {"|", "|"}},
    };
    for (const Case& c : cases) {
        mode->creative = c.creative;
        player->stopDestroying();
        game->missTime = 0;
        game->buildCooldown = 0;
        for (int& state : Keyboard::_states) state = 0;
        EXPECT_EQ(run(c.script), c.expected) << c.name;
    }
}

TEST_F(BuildActionTest, MissingInSurvivalBlocksDestroyingForTenTicks) {
    struct Case {
        const char* name;
        bool creative;
        int missTime;
    };
    const Case cases[] = {{"survival", false, 10}, {"creative", true, 0}};
    for (const Case& c : cases) {
        mode->creative = c.creative;
        game->missTime = 0;
        inputTick({{DESTROY}, Step::AIR});
        inputTick({{-DESTROY}, Step::AIR});
        EXPECT_EQ(game->missTime, c.missTime) << c.name;
    }
    // While it lasts, a held destroy does not continue; the tick counts it down.
    mode->creative = false;
    inputTick({{DESTROY}, Step::AIR});
    ASSERT_EQ(game->missTime, 10);
    // The destroy key stays held and the cross-hair moves onto a tile.
    player->startDestroying();
    aimAt(Step::TILE);
    std::vector<size_t> continuedAt;
    for (int i = 1; i <= 12; i++) {
        log.clear();
        game->tick(0, 0);
        if (!log.empty()) continuedAt.push_back(i);
    }
    EXPECT_EQ(continuedAt, (std::vector<size_t>{10, 11, 12}));
}

TEST_F(BuildActionTest, UsingAnItemInTheAirWaitsOutItsCooldown) {
    hold(*player, ItemInstance(Item::apple));
    std::vector<Step> script(12, Step{{USE}, Step::AIR});
    std::vector<int> uses;
    log.clear();
    for (size_t i = 0; i < script.size(); i++) {
        Keyboard::_states[USE] = 0;
        inputTick(script[i]);
        if (!log.empty() && log.back() == "use") uses.push_back(static_cast<int>(i));
        log.clear();
    }
    // Each press and each input pass count the cooldown of 8 down by one.
    EXPECT_EQ(uses, (std::vector<int>{0, 4, 8}));
}

TEST_F(BuildActionTest, StaleInputMakesNoBuildActionButKeysStillArrive) {
    Keyboard::feed(DESTROY, 1);
    Keyboard::feed(255, 1);
    aimAt(Step::TILE);
    // Long ago, counted from now: the clock starts with the process, so a
    // fixed time could still be recent in a freshly started test.
    game->lastInputTimeMs = getTimeMs() - 10 * Cubeshire::INPUT_STALE_MS;
    game->tickInput();
    EXPECT_EQ(log, std::vector<std::string>{});
    // The pause key reached the HUD's key handling all the same.
    EXPECT_NE(dynamic_cast<PauseScreen*>(game->screen), nullptr);
}

TEST_F(BuildActionTest, ThePauseKeyOpensThePauseScreenOnlyWithoutAScreen) {
    // A screen that lets the input through to the game.
    auto* open = new PauseScreen(false);
    game->setScreen(open);
    open->passEvents = true;
    inputTick({{255}});
    EXPECT_EQ(game->screen, open);

    game->setScreen(nullptr);
    inputTick({{255}});
    auto* pause = dynamic_cast<PauseScreen*>(game->screen);
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->alternative);
}

TEST_F(BuildActionTest, EntityActionsAreSentThroughTheSession) {
    target.entityId = 4242;
    // The held item is not used as well: the entity keeps it from that.
    hold(*player, ItemInstance(Item::apple));
    EXPECT_EQ(run({{{DESTROY}, Step::ENTITY}, {{-DESTROY}, Step::ENTITY}, {{USE}, Step::ENTITY}}),
              (std::vector<std::string>{"attack", "|", "|", "interact", "|"}));
    EXPECT_EQ(sessionLog->sent, (std::vector<std::string>{"interact 2 4242", "interact 1 4242"}));
}
