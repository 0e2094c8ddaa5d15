// The frame and the tick of the main game object, and how input becomes
// destroying, placing, attacking and using items.
#include "client/Cubeshire.h"
#include "client/gamemode/GameMode.h"
#include "client/gui/Screen.h"
#include "client/gui/screens/DeathScreen.h"
#include "client/gui/screens/PauseScreen.h"
#include "client/input/BuildActionIntention.h"
#include "client/input/IBuildInput.h"
#include "client/input/IInputHolder.h"
#include "client/input/Keyboard.h"
#include "client/input/Mouse.h"
#include "client/input/Multitouch.h"
#include "client/particle/ParticleEngine.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/Font.h"
#include "client/renderer/GameRenderer.h"
#include "client/renderer/LevelRenderer.h"
#include "client/renderer/PerfRenderer.h"
#include "client/renderer/texture/Textures.h"
#include "client/sound/SoundEngine.h"
#include "math/Mth.h"
#include "network/CommandServer.h"
#include "network/IRakNetInstance.h"
#include "network/packet/InteractPacket.h"
#include "online/TarvokConnector.h"
#include "util/CMutex.h"
#include "util/CThread.h"
#include "util/Clock.h"
#include "util/PerfTimer.h"
#include "world/inventory/Inventory.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

namespace {
// Key 255 asks for the pause screen.
constexpr int KEY_PAUSE = 255;
// Destroying into empty air holds back the held destroy key this long.
constexpr int MISS_TICKS = 10;
// Using an item without a target waits this long before the next use.
constexpr int USE_COOLDOWN_TICKS = 8;
// Animated textures switched off show this frame of their animation.
constexpr int PRIMED_TEXTURE_FRAMES = 40;
// Room left on either side of a chat line about the world's files, and how
// long such a line stays: long enough to be read on entering a world.
constexpr int CHAT_MARGIN = 4;
constexpr int STORAGE_LINE_TICKS = 600;

// A code outside the table counts as not held, so a key option with a negative or too large value
// never indexes past Keyboard::_states.
bool keyDown(int code) {
    return code >= 0 && code < Keyboard::KEY_COUNT && Keyboard::_states[code] == 1;
}

// Clears the selected slot once its stack is used up.
void clearIfUsedUp(Player* player, const ItemInstance* item) {
    // The slot emptied is the one selected now, so the item passed in must be the one just read
    // from that slot with getSelected.
    if (item != nullptr && item->count <= 0) player->inventory->clearSlot(player->inventory->selectedSlot);
}
} // namespace

void Cubeshire::update() {
    frameMutex->lock();
    timer.advanceTime();
    // Network events are handled before the ticks, so a packet that has arrived already counts in
    // this frame's ticks and picture.
    if (raknetInstance) raknetInstance->runEvents(netCallback.get());
    // With three ticks due, index runs 0, 1, 2 and last is 2. Steps that need to happen once a
    // frame compare the two; with no tick due the frame is only drawn.
    for (int i = 0; i < timer.ticks; i++) tick(i, timer.ticks - 1);
    // The level belongs to its preparation thread while one works.
    if (level && !isGeneratingLevel) level->updateLights();
    if (gameMode) gameMode->render(timer.partialTick);
    if (soundEngine) soundEngine->update(player, timer.partialTick);
    if (gameRenderer) gameRenderer->render(timer.partialTick);
    tickProfiler();
    frameMutex->unlock();
    // Finished online jobs may change screens or the connector freely here.
    if (connector) connector->updateUIThread();
    // Measured from the end of one update to the end of the next, so the duration also covers the
    // time spent between the calls.
    const double t = getTimeS();
    lastFrameDuration = t - lastFrameTime;
    lastFrameTime = t;
}

void Cubeshire::tickProfiler() {
    PerfTimer::enabled = options.debug && perfRenderer != nullptr;
    if (PerfTimer::enabled) perfRenderer->renderFpsMeter(timer.partialTick);
}

void Cubeshire::tick(int index, int last) {
    // leaveGame frees the level and the player, so it runs before the other steps of the tick,
    // which test both for null. The arguments mean no kept copy of a joined world and no new
    // screen; a world hosted here is still saved.
    if (leaveRequested) {
        leaveRequested = false;
        leaveGame(false, false);
    }
    if (missTime > 0) missTime--;
    // The test for an open screen keeps a dead player from getting a new death screen every tick,
    // and holds it back while another screen is open.
    if (screen == nullptr && player != nullptr && player->health <= 0) setScreen(new DeathScreen());
    if (level && gameMode) {
        gameMode->tick();
        if (commandServer) commandServer->tick();
    }
    tickInput();
    gui.tick();
    // Nothing below runs while a world is prepared: the level is the
    // preparation thread's.
    if (isGeneratingLevel) return;
    // setLevel clears levelGenerated and the preparation thread clears isGeneratingLevel last, so
    // both being false means the work is done but the level is not yet taken back. _levelGenerated
    // sets the flag again, so this happens once for each world.
    if (!levelGenerated) {
        levelPrepThread.reset();
        _levelGenerated();
    }
    if (level) tickLevel(index, last);
    tickTextures(index, last);
    if (particleEngine) particleEngine->tick();
    tickScreen();
    Multitouch::reset();
}

void Cubeshire::tickLevel(int index, int last) {
    if (gameRenderer) gameRenderer->tick(index, last);
    if (levelRenderer) levelRenderer->tick();
    // A joined world is held at 1 here, while for a world of this machine the option is read anew
    // each tick, so changing it takes effect on the next one.
    level->difficulty = level->isClientSide ? 1 : options.difficulty;
    level->tickEntities();
    level->tick();
    if (!level->isClientSide) tellStorageReport();
    if (player != nullptr) level->animateTick(Mth::floor(player->x), Mth::floor(player->y), Mth::floor(player->z));
}

void Cubeshire::tickTextures(int index, int last) {
    if (!textures) return;
    textures->loadAndBindTexture("terrain-atlas.tga");
    if (screen != nullptr && !screen->renderGameBehind()) return;
    if (options.getBooleanValue(&Options::Option::ANIMATE_TEXTURES)) {
        // When a frame catches up on several ticks, only the last of them moves the animation:
        // three ticks in one frame still make one call.
        if (index == last) textures->tick(true);
    } else if (!texturesPrimed) {
        // Still textures show one fixed frame well into their animation.
        texturesPrimed = true;
        // Forty calls with false and a final one with true, made only once because texturesPrimed
        // stays set.
        for (int i = 0; i < PRIMED_TEXTURE_FRAMES; i++) textures->tick(false);
        textures->tick(true);
    }
}

void Cubeshire::tickScreen() {
    if (screen == nullptr) return;
    // A screen change asked for during the tick waits for the next input pass.
    std::shared_ptr<Screen> current = screenHolder;
    // While this is set, setScreen only stores the request in pendingScreen. The screen is then
    // not told of its removal halfway through its own tick, and the local shared pointer keeps it
    // alive until the call returns.
    screenChangeLocked = true;
    current->tick();
    screenChangeLocked = false;
}

bool Cubeshire::inputIsFresh() const {
    // The time is stamped only at the end of a full game input pass, and setLevel zeroes it.
    // Passes taken by a menu leave it alone, so after a long menu or stall the first pass is stale
    // and its queued clicks do not dig or place.
    return getTimeMs() - lastInputTimeMs <= INPUT_STALE_MS;
}

// Input goes to one taker per tick: a screen that does not pass events on, or else the player.
// With neither, the queues are emptied.
void Cubeshire::tickInput() {
    if (screen != nullptr && !screen->passEvents) {
        std::shared_ptr<Screen> current = screenHolder;
        screenChangeLocked = true;
        current->updateEvents();
        screenChangeLocked = false;
        // A flag of its own is needed because a null pendingScreen is a real request: close the
        // screen and return to the game.
        if (hasPendingScreen) {
            Screen* next = pendingScreen;
            // The request is emptied before setScreen takes ownership of the screen; if it stayed,
            // the next delayed change would delete a screen that is in use.
            pendingScreen = nullptr;
            hasPendingScreen = false;
            setScreen(next);
        }
        // What the screen left in the queues is dropped, or the game would act on it once the
        // screen closes.
        Mouse::reset();
        Keyboard::reset();
        return;
    }
    if (player == nullptr) {
        Mouse::reset();
        Keyboard::reset();
        return;
    }
    if (buildCooldown > 0) buildCooldown--;

    const bool fresh = inputIsFresh();
    while (Mouse::next()) {
        // Stale events are still taken out one by one, just not acted on.
        if (!fresh) continue;
        const MouseAction& action = Mouse::getEvent();
        if (action.button == 1 && action.state == 1) gui.handleClick(1, Mouse::getX(), Mouse::getY());
        if (action.button == 3) {
            const int n = gui.getNumSlots();
            // The wheel cycles through the first n - 1 slots; adding n - 1 keeps the sum from
            // going negative. With n = 9, a dy of 1 at slot 0 gives (0 - 1 + 8) % 8 = 7, and a dy
            // of -1 at slot 7 gives 16 % 8 = 0.
            player->inventory->selectSlot((player->inventory->selectedSlot - action.dy + n - 1) % (n - 1));
        }
    }

    const int destroyKey = options.keyDestroy.key;
    const int useKey = options.keyUse.key;
    // Screens opened below (the pause screen, the inventory) do not stop the walk.
    for (Keyboard::_index++; Keyboard::_index < static_cast<int>(Keyboard::_inputs.size()); Keyboard::_index++) {
        const KeyboardAction action = Keyboard::_inputs[Keyboard::_index];
        const bool pressed = action.state == 1;
        if (player == nullptr) break;
        // Releases are passed on too, even in a stale pass, so that a movement key let go during a
        // stall does not stay down. Only building and using need fresh input.
        player->setKey(action.key, pressed);
        if (!pressed) continue;
        gui.handleKeyPressed(action.key);
        if (action.key == KEY_PAUSE && screen == nullptr) setScreen(new PauseScreen(true));
        if (!fresh || player == nullptr) continue;
        if (action.key == destroyKey) {
            BuildActionIntention intention(BuildActionIntention::DESKTOP_DESTROY);
            handleBuildAction(&intention);
        } else if (action.key == useKey) {
            BuildActionIntention intention(BuildActionIntention::DESKTOP_USE);
            handleBuildAction(&intention);
        }
    }

    if (player != nullptr) {
        BuildActionIntention intention;
        IBuildInput* build = inputHolder ? inputHolder->getBuildInput() : nullptr;
        bool held = keyDown(destroyKey);
        if (build != nullptr && build->tickBuild(player, &intention)) {
            // An intention marked REMOVE_HELD starts nothing new; it can only count towards held
            // below.
            if ((intention.flags & BuildActionIntention::REMOVE_HELD) == 0) handleBuildAction(&intention);
            held = held || intention.isRemove() || (intention.flags & BuildActionIntention::USE) != 0;
        }
        // Called with held false as well, since that is how digging stops and an item in use is
        // released.
        handleMouseDown(1, held);
    }

    lastInputTimeMs = getTimeMs();
    Mouse::reset();
    Keyboard::reset();
}

// Starts one action on what hitResult points at. Digging is only begun here and is carried on by
// handleMouseDown; a use that the target does not take up falls through to using the held item in
// the air.
void Cubeshire::handleBuildAction(BuildActionIntention* intention) {
    // tickInput lowers the cooldown once a tick as well, so with one call per tick it falls by
    // two: from 8 it reaches zero on the fourth tick.
    if (buildCooldown > 0) buildCooldown--;
    if (player == nullptr || !level || !gameMode) return;
    if (player->isUsingItem()) return;
    Inventory* inventory = player->inventory.get();

    if (hitResult.type == HitResult::TILE) {
        const int x = hitResult.x, y = hitResult.y, z = hitResult.z, face = hitResult.face;
        Tile* tile = Tile::tiles[level->getTile(x, y, z)];
        if (intention->isRemove()) {
            // Liquids and ids without a tile cannot be dug, and a dig already under way is not
            // started over.
            if (tile == nullptr || tile->isLiquidTile() || player->destroying) return;
            level->extinguishFire(x, y, z, face);
            gameMode->startDestroyBlock(x, y, z, face);
            player->startDestroying();
        } else {
            ItemInstance* item = inventory->getSelected();
            // True means the tile or the item took the use, so the item is not used a second time
            // in the air.
            if (gameMode->useItemOn(player, level, item, x, y, z, face, hitResult.pos)) {
                player->swing();
                clearIfUsedUp(player, item);
                return;
            }
            clearIfUsedUp(player, item);
        }
    } else if (hitResult.type == HitResult::ENTITY) {
        Entity* target = hitResult.entity;
        if ((intention->flags & BuildActionIntention::ATTACK) != 0) {
            player->swing();
            InteractPacket packet(player->entityId, target->entityId, InteractPacket::ATTACK);
            raknetInstance->send(packet);
            gameMode->attack(player, target);
        } else {
            if ((intention->flags & BuildActionIntention::USE) == 0 || buildCooldown != 0) return;
            // Asked before the interaction, so the answer is that of the target as it was when
            // clicked.
            const bool preventDefault = target->interactPreventDefault();
            InteractPacket packet(player->entityId, target->entityId, InteractPacket::INTERACT);
            raknetInstance->send(packet);
            gameMode->interact(player, target);
            if (preventDefault) return;
        }
    } else if (intention->isRemove() && !gameMode->isCreativeType()) {
        // tick lowers this before input is read, so handleMouseDown ignores the destroy button in
        // this pass and the next nine.
        missTime = MISS_TICKS;
    }

    // Using the held item in the air.
    ItemInstance* item = inventory->getSelected();
    if ((intention->flags & BuildActionIntention::USE) == 0 || buildCooldown != 0 || item == nullptr ||
        player->isUsingItem())
        return;
    buildCooldown = USE_COOLDOWN_TICKS;
    if (gameMode->useItem(player, level, item) && gameRenderer) gameRenderer->itemInHandRenderer->itemUsed();
    clearIfUsedUp(player, item);
}

void Cubeshire::handleMouseDown(int button, bool held) {
    if (player == nullptr || !gameMode || !level) return;
    if (player->isUsingItem()) {
        // Either the build input or the use key can keep an item in use; it is released once both
        // have let go.
        if (!held && !keyDown(options.keyUse.key)) gameMode->releaseUsingItem(player);
        return;
    }
    if (player->isSleeping()) return;
    if (button == 1 && missTime > 0) return;
    if (!player->destroying) return;
    // Digging goes on only while the button is held and the pick is a real tile; a fallback pick
    // ends it like looking away does.
    if (hitResult.type == HitResult::TILE && held && button == 1 && !hitResult.fallbackPick) {
        Tile* tile = Tile::tiles[level->getTile(hitResult.x, hitResult.y, hitResult.z)];
        if (tile == nullptr || !tile->isLiquidTile()) {
            gameMode->continueDestroyBlock(hitResult.x, hitResult.y, hitResult.z, hitResult.face);
            if (particleEngine) particleEngine->crack(hitResult.x, hitResult.y, hitResult.z, hitResult.face);
            return;
        }
    }
    // Reached when the button is up, the target is lost or it has become liquid. The player's flag
    // and the game mode's progress end together, so the next press starts afresh.
    player->stopDestroying();
    gameMode->stopDestroyBlock();
}

void Cubeshire::tellStorageReport() {
    const std::vector<std::string> lines = storageReport.tick(level->getLevelStorage());
    if (lines.empty()) return;
    // Each line of the chat holds as much as the screen is wide.
    const int chatWidth = static_cast<int>(static_cast<float>(width) * Gui::InvGuiScale) - 2 * CHAT_MARGIN;
    for (const std::string& text : lines) {
        std::vector<std::string> rows{text};
        // wrap gets the font's measure as a function. For a width of 960 and a scale of 0.25 the
        // rows may be 240 - 8 = 232 wide; without a font the line stays whole.
        if (font) rows = StorageReport::wrap(text, chatWidth, [this](const std::string& s) { return font->width(s); });
        for (const std::string& row : rows) gui.addMessage("", row, STORAGE_LINE_TICKS);
    }
}
