#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/gamemode/CreativeMode.h"
#include "client/gui/Gui.h"
#include "client/input/IInputHolder.h"
#include "client/renderer/Font.h"
#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"
#include "world/entity/Mob.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {

constexpr int WIDTH = AppPlatform::DEFAULT_SCREEN_WIDTH;
constexpr int HEIGHT = AppPlatform::DEFAULT_SCREEN_HEIGHT;
// GUI scale 3: 284 × 160 units.
constexpr int W = 284;
constexpr int H = 160;
constexpr int X0 = 52;  // the hotbar's left edge
constexpr long long SEED = 20261227;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// One texel layer of an expected picture: an image's texel at (u, v)
// drawn with the given alpha factor.
struct Layer {
    const char* image;
    int u, v;
    float alpha = 1.0f;
};

// The HUD of a survival player in a generated world, in an 854 × 480
// window at GUI scale 3, drawn over black (or the world frame) and compared
// with what the generated textures say each GUI unit should show.
class HudDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 2);
        game().setSize(WIDTH, HEIGHT);
        ASSERT_EQ(Gui::GuiScale, 3.0f);
        ASSERT_EQ(game().gui.getNumSlots(), 9);
        game().font = std::make_unique<Font>(&frames->platform, &game().options, "font/default8.png",
                                             game().textures.get());
        player()->health = 20;
        player()->invulnerableTicks = 0;
    }
    void TearDown() override {
        if (frames) game().font.reset();
        frames.reset();
        gl.close();
        Gui::GuiScale = 1.0f;
        Gui::InvGuiScale = 1.0f;
    }

    framework::FrameGame& game() { return frames->game; }
    LocalPlayer* player() { return frames->player; }

    // The HUD alone over a cleared window, as the frame sets up GUI space.
    void drawHud(float clear = 0.0f) {
        glViewport(0, 0, WIDTH, HEIGHT);
        glClearColor(clear, clear, clear, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        game().gameRenderer->setupGuiScreen(false);
        game().gui.render(0.0f, false, 0, 0);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    // GUI space spans the window: 284 units over 854 pixels, a hair over 3.
    static int pixelX(double x) { return static_cast<int>(x * WIDTH / W); }
    static int pixelY(double y) { return static_cast<int>(y * HEIGHT / H); }
    // The window pixel in the middle of GUI unit (x, y).
    Rgb at(int x, int y) const {
        const unsigned p = gl.pixelFromTop(pixelX(x + 0.5), pixelY(y + 0.5));
        return Rgb{static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
    }
    // Every window pixel of a GUI rectangle, for comparing two draws.
    std::vector<unsigned char> region(int x, int y, int w, int h) const {
        return gl.readPixels(pixelX(x), HEIGHT - pixelY(y + h), pixelX(x + w) - pixelX(x), pixelY(y + h) - pixelY(y));
    }

    // The layers blended one over the other onto a background.
    Rgb expected(const std::vector<Layer>& layers, int dx, int dy, Rgb under = Rgb{}) {
        Rgb out = under;
        for (const Layer& l : layers) {
            TextureData* data = game().textures->loadAndGetTextureData(l.image);
            if (data == nullptr || data->pixels == nullptr) {
                ADD_FAILURE() << "no image " << l.image;
                return out;
            }
            const unsigned char* t = data->pixels.get() + ((l.v + dy) * data->width + (l.u + dx)) * 4;
            const float a = t[3] / 255.0f * l.alpha;
            out.r = static_cast<int>(t[0] * a + out.r * (1.0f - a) + 0.5f);
            out.g = static_cast<int>(t[1] * a + out.g * (1.0f - a) + 0.5f);
            out.b = static_cast<int>(t[2] * a + out.b * (1.0f - a) + 0.5f);
        }
        return out;
    }
    static bool near(const Rgb& a, const Rgb& b, int tolerance = 4) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    static std::string str(const Rgb& c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    // Counts the GUI units of a w × h cell at (x, y) that differ from the layers.
    int cellMisses(int x, int y, int w, int h, const std::vector<Layer>& layers, const std::string& what) {
        int misses = 0;
        for (int dy = 0; dy < h; dy++) {
            for (int dx = 0; dx < w; dx++) {
                const Rgb want = expected(layers, dx, dy), got = at(x + dx, y + dy);
                if (near(want, got)) continue;
                if (misses++ == 0) {
                    ADD_FAILURE() << what << ": unit (" << dx << ", " << dy << ") is " << str(got) << ", not "
                                  << str(want);
                }
            }
        }
        return misses;
    }
    bool blank(int x, int y, int w, int h) const {
        for (int dy = 0; dy < h; dy++) {
            for (int dx = 0; dx < w; dx++) {
                const Rgb c = at(x + dx, y + dy);
                if (c.r + c.g + c.b > 6) return false;
            }
        }
        return true;
    }

    // A stack shown in a hotbar position.
    void showInSlot(int position, int count) {
        Inventory& inventory = *player()->inventory;
        ItemInstance stack(Tile::rock, count);
        const int free = inventory.getFreeSlot();
        ASSERT_GE(free, 0);
        inventory.setItem(free, &stack);
        ASSERT_TRUE(inventory.linkSlot(position, free));
        ASSERT_NE(inventory.getItem(position), nullptr);
        inventory.getItem(position)->count = count;
    }

    GLContext gl;
    std::unique_ptr<framework::FrameWorld> frames;
};

const char* const ICONS = "gui/icons.png";
const char* const GUI = "gui/gui.png";

TEST_F(HudDrawTest, HotbarIsCentredAtTheBottomWithTheSelectionFrameOnTheSelectedSlot) {
    player()->inventory->selectSlot(4);
    drawHud();
    gl.keepScreenshot("hud-black-survival.png");
    // The body over slots 0 … 3 and the end cap, at the bar's alpha 0.65.
    EXPECT_EQ(cellMisses(X0, H - 22, 79, 22, {{GUI, 0, 0, 0.65f}}, "bar body"), 0);
    EXPECT_EQ(cellMisses(X0 + 180, H - 22, 2, 22, {{GUI, 180, 0, 0.65f}}, "bar end"), 0);
    EXPECT_TRUE(blank(X0 - 3, H - 22, 3, 22)) << "nothing left of the bar";
    EXPECT_TRUE(blank(X0 + 182, H - 22, 3, 22)) << "nothing right of the bar";
    EXPECT_TRUE(blank(X0, H - 23, 78, 1)) << "no frame over slot 0";

    // The frame: 24 × 22 from one unit left of the cell and one unit above
    // the bar, over the bar where they meet.
    const int fx = X0 - 1 + 20 * 4, fy = H - 23;
    int misses = 0;
    for (int dy = 0; dy < 22; dy++) {
        for (int dx = 0; dx < 24; dx++) {
            const int bx = fx + dx - X0, by = fy + dy - (H - 22);
            const Rgb bar = by >= 0 ? expected({{GUI, bx, by, 0.65f}}, 0, 0) : Rgb{};
            const Rgb want = expected({{GUI, 0, 22, 0.65f}}, dx, dy, bar), got = at(fx + dx, fy + dy);
            if (!near(want, got) && misses++ == 0) {
                ADD_FAILURE() << "frame unit (" << dx << ", " << dy << ") is " << str(got) << ", not " << str(want);
            }
        }
    }
    EXPECT_EQ(misses, 0);
}

TEST_F(HudDrawTest, CountsShowNinetyNinePlusAndNothingForOneOrInCreative) {
    const int x = X0, y = H - 22, w = 20, h = 22;  // slot 0's cell
    showInSlot(0, 150);
    drawHud();
    const std::vector<unsigned char> many = region(x, y, w, h);
    player()->inventory->getItem(0)->count = 100;
    drawHud();
    EXPECT_EQ(region(x, y, w, h), many) << "100 and 150 both read 99+";
    player()->inventory->getItem(0)->count = 99;
    drawHud();
    EXPECT_NE(region(x, y, w, h), many) << "99 has no plus";
    player()->inventory->getItem(0)->count = 1;
    drawHud();
    const std::vector<unsigned char> one = region(x, y, w, h);
    EXPECT_NE(one, many);
    // The count's own pixels are its light grey (or its shadow).
    int grey = 0;
    for (size_t i = 0; i < many.size(); i += 4) {
        if (many[i] == one[i] && many[i + 1] == one[i + 1] && many[i + 2] == one[i + 2]) continue;
        if (std::abs(many[i] - 0xCC) <= 2 && std::abs(many[i + 1] - 0xCC) <= 2 && std::abs(many[i + 2] - 0xCC) <= 2)
            grey++;
    }
    EXPECT_GT(grey, 20) << "the text is drawn in 0xCCCCCC";
    player()->inventory->clearSlot(0);
    ASSERT_EQ(player()->inventory->getItem(0), nullptr);
    drawHud();
    EXPECT_NE(region(x, y, w, h), one) << "the icon is drawn";

    // Creative shows the same stack (its hotbar reads the slots after the
    // nine positions, where the stack lies) without any count, and hides the
    // hearts.
    showInSlot(0, 150);
    ASSERT_EQ(player()->inventory->getItem(Inventory::SELECTION_SIZE), player()->inventory->getItem(0));
    game().gameMode = std::make_unique<CreativeMode>(&game());
    drawHud();
    gl.keepScreenshot("hud-black-creative.png");
    EXPECT_EQ(region(x, y, w, h), one) << "no counts in creative";
    EXPECT_TRUE(blank(0, 0, 180, 22)) << "no hearts in creative";
}

TEST_F(HudDrawTest, HeartsFollowHealth) {
    struct Case {
        const char* name;
        int health;
    } cases[] = {{"full", 20}, {"seven", 7}, {"six", 6}, {"five", 5}};
    for (const Case& c : cases) {
        player()->health = c.health;
        drawHud();
        for (int i = 0; i < 10; i++) {
            const int k = 2 * i + 1;
            std::vector<Layer> layers = {{ICONS, 16, 0}};
            if (k < c.health) layers.push_back({ICONS, 52, 0});
            if (k == c.health) layers.push_back({ICONS, 61, 0});
            EXPECT_EQ(cellMisses(2 + 8 * i, 2, 9, 9, layers, std::string(c.name) + " heart " + std::to_string(i)), 0);
        }
    }
}

TEST_F(HudDrawTest, LowHealthHeartsJumpBetweenTwoRows) {
    player()->health = 3;
    int atOne = 0, atTwo = 0;
    for (int tick = 0; tick < 4; tick++) {
        game().gui.tickCount = tick;
        drawHud();
        for (int i = 0; i < 10; i++) {
            std::vector<Layer> layers = {{ICONS, 16, 0}};
            if (i == 0) layers.push_back({ICONS, 52, 0});
            if (i == 1) layers.push_back({ICONS, 61, 0});
            bool one = true, two = true;
            // Hearts share their first and last columns with their neighbours.
            for (int dy = 0; dy < 9; dy++) {
                for (int dx = 1; dx < 8; dx++) {
                    const Rgb want = expected(layers, dx, dy);
                    one = one && near(want, at(2 + 8 * i + dx, 1 + dy));
                    two = two && near(want, at(2 + 8 * i + dx, 2 + dy));
                }
            }
            EXPECT_TRUE(one || two) << "heart " << i << " at tick " << tick;
            atOne += one && !two;
            atTwo += two && !one;
        }
    }
    EXPECT_GT(atOne, 0);
    EXPECT_GT(atTwo, 0);
}

TEST_F(HudDrawTest, ArmourRowRightOfTheHeartsOnlyWithArmour) {
    drawHud();
    EXPECT_TRUE(blank(86, 2, 80, 9)) << "no armour, no row";
    ItemInstance helmet(Item::helmet_iron), chest(Item::chestplate_iron);
    player()->setArmor(0, &helmet);
    player()->setArmor(1, &chest);
    const int a = player()->getArmorValue();
    ASSERT_GT(a, 0);
    drawHud();
    gl.keepScreenshot("hud-black-armour.png");
    for (int i = 0; i < 10; i++) {
        const int k = 2 * i + 1;
        const int u = k < a ? 34 : (k == a ? 52 : 16);
        EXPECT_EQ(cellMisses(86 + 8 * i, 2, 9, 9, {{ICONS, u, 9}}, "armour " + std::to_string(i)), 0) << "armour " << a;
    }
}

TEST_F(HudDrawTest, AirBubblesOnlyUnderWater) {
    const int x = static_cast<int>(std::floor(player()->x)), z = static_cast<int>(std::floor(player()->z));
    const int head = static_cast<int>(std::floor(player()->y));
    Level* level = game().level;
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -2; dy <= 1; dy++)
            for (int dz = -1; dz <= 1; dz++) level->setTileNoUpdate(x + dx, head + dy, z + dz, Tile::calmWater->id);
    ASSERT_TRUE(player()->isUnderLiquid(Material::water));
    player()->entityData.set<short>(Mob::AIR_ID, 150);
    drawHud();
    gl.keepScreenshot("hud-black-underwater.png");
    for (int i = 0; i < 5; i++) EXPECT_EQ(cellMisses(2 + 8 * i, 12, 9, 9, {{ICONS, 16, 18}}, "bubble"), 0) << i;
    EXPECT_TRUE(blank(2 + 8 * 5 + 1, 12, 40, 9)) << "five bubbles for half the air";

    player()->entityData.set<short>(Mob::AIR_ID, 271);
    drawHud();
    // Its first column is under the last whole bubble's edge.
    EXPECT_EQ(cellMisses(2 + 8 * 9 + 1, 12, 8, 9, {{ICONS, 26, 18}}, "bursting bubble"), 0);

    // Surfaced: the row goes although the air is not full.
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -2; dy <= 1; dy++)
            for (int dz = -1; dz <= 1; dz++) level->setTileNoUpdate(x + dx, head + dy, z + dz, 0);
    ASSERT_FALSE(player()->isUnderLiquid(Material::water));
    drawHud();
    EXPECT_TRUE(blank(2, 12, 80, 9));
}

TEST_F(HudDrawTest, TheAirRowRunsDownWhileThePlayerStaysUnderWater) {
    // A pool three deep around the player, its head under.
    const int x = static_cast<int>(std::floor(player()->x)), z = static_cast<int>(std::floor(player()->z));
    const int feet = static_cast<int>(std::floor(player()->y - player()->positionHeight));
    Level* level = game().level;
    for (int dx = -2; dx <= 2; dx++)
        for (int dy = 0; dy <= 2; dy++)
            for (int dz = -2; dz <= 2; dz++) level->setTile(x + dx, feet + dy, z + dz, Tile::calmWater->id, 2);
    player()->yaw = player()->prevYaw = 270.0f;
    player()->pitch = player()->prevPitch = 10.0f;
    ASSERT_TRUE(player()->isUnderLiquid(Material::water));
    struct Step {
        int ticks;       // played before the look
        int whole;       // bubbles left
        bool bursting;   // and one bursting after them
    };
    // 300 of air, one a tick: a bubble goes every 30 ticks, bursting for
    // the last two of them.
    const Step steps[] = {{1, 10, false}, {119, 6, false}, {59, 4, true}, {91, 1, false}};
    int played = 0;
    for (const Step& step : steps) {
        for (int i = 0; i < step.ticks; i++) player()->tick();
        played += step.ticks;
        ASSERT_TRUE(player()->isUnderLiquid(Material::water)) << played;
        ASSERT_EQ(player()->air, 300 - played);
        drawHud();
        const std::string when = " after " + std::to_string(played) + " ticks";
        for (int i = 0; i < step.whole; i++) {
            // Its last column lies under the next bubble's first.
            EXPECT_EQ(cellMisses(2 + 8 * i, 12, 8, 9, {{ICONS, 16, 18}}, "bubble" + when), 0) << i << when;
        }
        const int shown = step.whole + (step.bursting ? 1 : 0);
        if (step.bursting) {
            EXPECT_EQ(cellMisses(2 + 8 * step.whole + 1, 12, 8, 9, {{ICONS, 26, 18}}, "bursting" + when), 0) << when;
        }
        if (shown < 10) {
            EXPECT_TRUE(blank(2 + 8 * shown + 1, 12, 8 * (10 - shown) - 1, 9)) << "no more" << when;
        }
        if (played == 179) {
            // The view from inside the pool with the row as it stands.
            frames->settle();
            gl.keepScreenshot("hud-air-running-down.png");
        }
    }
}

TEST_F(HudDrawTest, CrossHairInvertsWhatIsBehindIt) {
    const int cx = W / 2 - 8, cy = H / 2 - 8;
    drawHud(0.0f);
    // Over black the inverting blend leaves the icon's own colour.
    EXPECT_EQ(cellMisses(cx, cy, 16, 16, {{ICONS, 0, 0}}, "cross-hair over black"), 0);
    // The icon's brightest texel.
    int bx = 0, by = 0, best = -1;
    for (int v = 0; v < 16; v++) {
        for (int u = 0; u < 16; u++) {
            const Rgb c = expected({{ICONS, 0, 0}}, u, v);
            if (c.r + c.g + c.b > best) best = c.r + c.g + c.b, bx = u, by = v;
        }
    }
    const Rgb lit = at(cx + bx, cy + by);
    EXPECT_GT(lit.r + lit.g + lit.b, 600) << "the cross is light over black";
    drawHud(1.0f);
    const Rgb dark = at(cx + bx, cy + by);
    EXPECT_LT(dark.r + dark.g + dark.b, 765 - 600) << "and dark over white";
}

TEST_F(HudDrawTest, HoldToDropGaugeFillsTheSlotAndTurnsTheFrameGreen) {
    showInSlot(2, 5);
    player()->inventory->selectSlot(0);
    drawHud();
    const int cell = X0 + 40;
    // The selection frame on slot 0: a light row of its top edge.
    const int fx = X0 - 1 + 12, fy = H - 23 + 2;
    const Rgb frameBefore = at(fx, fy);
    Gui& gui = game().gui;
    gui.dropSlot = 2;
    gui.dropProgress = 20.0f;  // int(20 · 17 / 40) = 8 units high
    drawHud();
    gl.keepScreenshot("hud-black-drop-gauge.png");
    // The gauge's first column is left of the item's icon, which covers the rest.
    const int x = cell + 3;
    for (int y = H - 3 - 8; y < H - 3; y++) {
        const Rgb bar = expected({{GUI, 3, y - (H - 22), 0.65f}}, 40, 0);
        EXPECT_GE(at(x, y).g, bar.g + 60) << "the gauge's green at y " << y;
    }
    for (int y : {H - 3 - 9, H - 3}) {
        EXPECT_TRUE(near(at(x, y), expected({{GUI, 43, y - (H - 22), 0.65f}}, 0, 0))) << "only the bar at y " << y;
    }
    const Rgb frame = at(fx, fy);
    EXPECT_GT(frameBefore.r, 100);
    EXPECT_LT(frame.r, frameBefore.r / 2) << "the frame is drawn green from the third tick";
    EXPECT_NEAR(frame.g, frameBefore.g, 10);
}

TEST_F(HudDrawTest, SelectedItemNameShowsAboveTheBarThenGoes) {
    showInSlot(0, 3);
    game().gui.resetItemNameOverlay();
    drawHud();
    const int y = H - 19 - 22;  // 41 units above the bottom
    auto lit = [&]() {
        int n = 0;
        for (int dy = 0; dy < 8; dy++)
            for (int x = W / 2 - 40; x < W / 2 + 40; x++) n += at(x, y + dy).r > 200 ? 1 : 0;
        return n;
    };
    EXPECT_GT(lit(), 10) << "the name in white";
    game().gui.itemNameTime = 1.0f;
    drawHud();
    EXPECT_EQ(lit(), 0) << "gone after twenty ticks";
}

TEST_F(HudDrawTest, SleepFadesTheScreenToDarkBlue) {
    player()->sleepTimer = 50;
    player()->allPlayersSleeping = true;
    ASSERT_EQ(player()->getSleepTimer(), 50);
    drawHud();
    // Alpha 110 of (16, 16, 32) over black, away from the cross-hair.
    const Rgb c = at(W / 2 + 30, H / 2);
    EXPECT_NEAR(c.r, 16 * 110 / 255, 2);
    EXPECT_NEAR(c.b, 32 * 110 / 255, 2);
    player()->allPlayersSleeping = false;
    drawHud();
    EXPECT_TRUE(blank(W / 2 + 28, H / 2 - 2, 4, 4)) << "no fade while awake";
}

// The touch layout's input: a held build pointer at the middle of the window.
class HeldPointer : public IInputHolder {
public:
    IMoveInput* getMoveInput() override { return nullptr; }
    ITurnInput* getTurnInput() override { return nullptr; }
    IBuildInput* getBuildInput() override { return nullptr; }
};

TEST_F(HudDrawTest, TheTouchLayoutShowsTheRingAtThePointerInsteadOfTheCrossHair) {
    game().options.useTouchscreen = true;
    game().setSize(WIDTH, HEIGHT);
    auto pointer = std::make_unique<HeldPointer>();
    pointer->pickX = WIDTH / 2;
    pointer->pickY = HEIGHT / 2;
    pointer->holdProgress = 1.0f;
    game().inputHolder = std::move(pointer);
    game().hitResult = HitResult();  // aimed at nothing: the faint ring
    drawHud();
    gl.keepScreenshot("hud-black-touch-ring.png");
    // Outer radius 10 · 12 · 0.3333 ≈ 40 units, inner 95 % of it: the ring
    // at 39 units from the pointer, white at 0.4 over black.
    const int cx = WIDTH / 2 * W / WIDTH, cy = H / 2;
    for (const auto& d : {std::pair{39, 0}, std::pair{-39, 0}, std::pair{0, 39}, std::pair{0, -39}}) {
        EXPECT_NEAR(at(cx + d.first, cy + d.second).r, 102, 6) << d.first << ", " << d.second;
    }
    EXPECT_TRUE(blank(cx - 8, cy - 8, 16, 16)) << "no cross-hair on the ring layout";
    EXPECT_TRUE(blank(cx + 42, cy - 2, 4, 4)) << "nothing outside the ring";

    // A bow in hand hides the ring until it is drawn.
    Inventory& inventory = *player()->inventory;
    ItemInstance bow(Item::bow);
    const int free = inventory.getFreeSlot();
    inventory.setItem(free, &bow);
    inventory.linkSlot(inventory.selectedSlot, free);
    ASSERT_EQ(inventory.getSelected()->item, Item::bow);
    drawHud();
    EXPECT_TRUE(blank(cx + 38, cy - 1, 3, 3)) << "no ring with the bow";
    EXPECT_TRUE(blank(cx - 8, cy - 8, 16, 16)) << "and no cross-hair";
    game().inputHolder.reset();
}

TEST_F(HudDrawTest, InTheWorldFrame) {
    player()->yaw = player()->prevYaw = 270.0f;
    player()->pitch = player()->prevPitch = 10.0f;
    showInSlot(0, 150);
    showInSlot(1, 1);
    player()->health = 7;
    frames->settle();
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    gl.keepScreenshot("hud-survival.png");

    // The world frame alone, then the HUD over those very pixels: slot 7
    // (empty) is the bar at 0.65 over the world.
    game().options.hideGui = true;
    frames->frame(0.0f);
    const std::vector<unsigned char> world = region(X0, H - 22, 160, 22);
    game().gameRenderer->setupGuiScreen(false);
    game().gui.render(0.0f, false, 0, 0);
    const std::vector<unsigned char> hud = region(X0, H - 22, 160, 22);
    int misses = 0;
    for (int dy = 0; dy < 22; dy++) {
        for (int dx = 140; dx < 160; dx++) {
            // readPixels rows run bottom up.
            const int wPx = pixelX(X0 + 160) - pixelX(X0), hPx = pixelY(H) - pixelY(H - 22);
            const int px = pixelX(X0 + dx + 0.5) - pixelX(X0), py = pixelY(H - 22 + dy + 0.5) - pixelY(H - 22);
            const size_t i = static_cast<size_t>(((hPx - 1 - py) * wPx + px) * 4);
            const Rgb behind{world[i], world[i + 1], world[i + 2]};
            const Rgb want = expected({{GUI, dx, dy, 0.65f}}, 0, 0, behind);
            const Rgb got{hud[i], hud[i + 1], hud[i + 2]};
            if (!near(want, got, 5) && misses++ == 0) {
                ADD_FAILURE() << "bar unit (" << dx << ", " << dy << ") is " << str(got) << ", not " << str(want);
            }
        }
    }
    EXPECT_EQ(misses, 0);
}

} // namespace
