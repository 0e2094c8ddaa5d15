// The world slot of the main game object: opening, preparing, finishing,
// joining and leaving a world, the screen switch, pausing and respawning.
#include <cstdio>
#include <system_error>
#include <vector>

#include "client/Cubeshire.h"
#include "client/User.h"
#include "client/gamemode/CreativeMode.h"
#include "client/gamemode/GameMode.h"
#include "client/gamemode/SurvivalMode.h"
#include "client/gui/Screen.h"
#include "client/gui/screens/RenameMPLevelScreen.h"
#include "client/input/IInputHolder.h"
#include "client/particle/ParticleEngine.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/LevelRenderer.h"
#include "client/renderer/texture/Textures.h"
#include "client/input/Mouse.h"
#include "client/input/Multitouch.h"
#include "network/ClientSideNetworkHandler.h"
#include "network/IRakNetInstance.h"
#include "network/PingedCompatibleServer.h"
#include "network/ServerSideNetworkHandler.h"
#include "network/packet/RespawnPacket.h"
#include "util/CThread.h"
#include "util/Stopwatch.h"
#include "world/level/LevelBroadcaster.h"
#include "world/level/ServerLevel.h"
#include "world/level/UsableCores.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"
#include "world/level/storage/LevelStorage.h"
#include "world/level/storage/LevelStorageSource.h"

namespace {
constexpr int CHUNKS_PER_SIDE = 16;
constexpr int CHUNK_COUNT = CHUNKS_PER_SIDE * CHUNKS_PER_SIDE;
constexpr int FORCE_HEIGHT = 64;

enum ProgressStatus { LOCATING_SERVER = 0, BUILDING_TERRAIN = 1, PREPARING = 2, SAVING_CHUNKS = 3 };
} // namespace

void Cubeshire::selectLevel(const std::string& levelId, const std::string& levelName,
                            const LevelSettings& settings) {
    LevelStorage* storage = levelStorageSource ? levelStorageSource->selectLevel(levelId, false) : nullptr;
    if (storage == nullptr) {
        // A refused id or a world whose files cannot be read is not opened,
        // so it is never written over.
        std::printf("could not open the world \"%s\"\n", levelId.c_str());
        return;
    }
    auto* newLevel = new ServerLevel(storage, levelName, settings, 0, nullptr);
    // Read before the preparation thread owns the level.
    const bool creative = newLevel->getLevelData()->getGameType() == 1;
    setLevel(newLevel, "Generating level", nullptr);
    if (level != nullptr) setIsCreativeMode(creative);
}

void Cubeshire::hostMultiplayer(int port) {
    raknetInstance->disconnect();
    netCallback = std::make_unique<ServerSideNetworkHandler>(this, raknetInstance.get());
    raknetInstance->host(user ? user->name : options.username, port, MAX_INCOMING_CONNECTIONS);
}

void Cubeshire::setLevel(Level* newLevel, const std::string&, LocalPlayer* newPlayer) {
    if (level != nullptr && level != newLevel) {
        // Only one world at a time: the one in the slot is let go first.
        detachLevel();
        freeLevel();
    }
    cameraTarget = nullptr;
    newLevel->rakNetInstance = dynamic_cast<LevelBroadcaster*>(raknetInstance.get());
    if (gameMode) gameMode->initLevel(newLevel);
    if (player != nullptr) {
        player->resetPos(false);
        newLevel->addEntity(player);
    } else if (newPlayer != nullptr) {
        player = newPlayer;
        player->resetPos(false);
    }
    level = newLevel;
    levelGenerated = false;
    progressPercent = 0;
    isGeneratingLevel = true;
    levelPrepThread = startPreparationThread();
    if (!levelPrepThread) abandonPreparation();
    lastInputTimeMs = 0;
}

std::unique_ptr<CThread> Cubeshire::startPreparationThread() {
    try {
        return std::make_unique<CThread>(prepareLevel_tspawn, this);
    } catch (const std::system_error& e) {
        std::printf("could not start the level preparation thread: %s\n", e.what());
        return nullptr;
    }
}

void Cubeshire::abandonPreparation() {
    // Nothing was prepared, so nothing is saved.
    isGeneratingLevel = false;
    detachLevel();
    freeLevel();
    levelGenerated = true;
    progressStatusId = LOCATING_SERVER;
    std::puts("the world could not be prepared");
    screenChooser.setScreen(ScreenChooser::START_MENU);
}

void* Cubeshire::prepareLevel_tspawn(void* cubeshire) {
    Cubeshire* game = static_cast<Cubeshire*>(cubeshire);
    game->generateLevel("Currently not used", game->level);
    return nullptr;
}

void Cubeshire::generateLevel(const std::string& name, Level*) {
    Stopwatch stopwatch;
    stopwatch.start();
    prepareLevel(name);
    stopwatch.stop();
    // The very last write of this thread: the main thread may take the
    // level back once it reads false.
    isGeneratingLevel = false;
}

void Cubeshire::prepareLevel(const std::string&) {
    setProgress(BUILDING_TERRAIN, 0);
    const bool newWorld = level->isNew;
    // An existing world's light was saved with it.
    if (!newWorld) level->setUpdateLights(false);
    // A new world's raw terrain does not depend on other chunks: it is
    // shaped on every core the game may run on first, then decorated and
    // lit here in order.
    if (newWorld && level->getChunkSource() != nullptr) {
        std::vector<ChunkPos> all;
        for (int cx = 0; cx < CHUNKS_PER_SIDE; cx++) {
            for (int cz = 0; cz < CHUNKS_PER_SIDE; cz++) all.emplace_back(cx, cz);
        }
        level->getChunkSource()->shapeAhead(all, UsableCores::count());
    }

    for (int cx = 0; cx < CHUNKS_PER_SIDE; cx++) {
        for (int cz = 0; cz < CHUNKS_PER_SIDE; cz++) {
            const int c = CHUNKS_PER_SIDE * cx + cz;
            setProgress(BUILDING_TERRAIN, 100 * c / CHUNK_COUNT);
            level->getTile(16 * cx + 8, FORCE_HEIGHT, 16 * cz + 8);
            if (newWorld) {
                while (level->updateLights()) {
                }
                writeAheadBehind(c);
            }
        }
    }
    level->setUpdateLights(true);

    // What the generator made is not a change the player made: the first
    // save writes only what changes from now on.
    ChunkSource* source = level->getChunkSource();
    for (int cx = 0; cx < CHUNKS_PER_SIDE && source != nullptr; cx++) {
        for (int cz = 0; cz < CHUNKS_PER_SIDE; cz++) {
            if (!source->hasChunk(cx, cz)) continue;
            LevelChunk* chunk = source->getChunk(cx, cz);
            if (chunk != nullptr && !chunk->fromStorage) chunk->clearUpdateMap();
        }
    }

    setProgress(SAVING_CHUNKS, progressPercent);
    if (newWorld) {
        level->setInitialSpawn();
        if (source != nullptr) source->saveAll(false);
        level->saveGame();
    } else {
        level->saveLevelData();
        level->loadEntities();
    }
    setProgress(PREPARING, -1);
    level->prepare();
}

void Cubeshire::writeAheadBehind(int made) {
    // The chunk the preparation has moved well past is, as a rule, done
    // with: it is cleared now as every generated chunk is below, and its
    // record goes to the disk while the rest of the world is made.
    const int done = made - ChunkSource::WRITE_AHEAD_LAG;
    ChunkSource* source = level->getChunkSource();
    if (done < 0 || source == nullptr) return;
    const int cx = done / CHUNKS_PER_SIDE, cz = done % CHUNKS_PER_SIDE;
    if (!source->hasChunk(cx, cz)) return;
    LevelChunk* chunk = source->getChunk(cx, cz);
    if (chunk == nullptr || chunk->fromStorage) return;
    chunk->clearUpdateMap();
    source->writeAhead(cx, cz);
}

void Cubeshire::setProgress(int statusId, int percent) {
    progressPercent = percent;
    progressStatusId = statusId;
}

void Cubeshire::_levelGenerated() {
    if (player == nullptr && gameMode) {
        player = gameMode->createPlayer(level);
        gameMode->initPlayer(player);
    }
    if (player != nullptr && inputHolder) player->input = inputHolder->getMoveInput();
    if (player != nullptr) player->setScreens(&playerScreens);
    if (gameMode) gameMode->adjustPlayer(player);
    gui.onLevelGenerated();
    level->validateSpawn();
    if (player != nullptr) level->loadPlayer(player, true);
    if (player != nullptr && !level->isClientSide) player->resetPos(false);
    cameraTarget = player;
    if (levelRenderer) levelRenderer->setLevel(level);
    if (particleEngine) particleEngine->setLevel(level);
    // No menu draws its background over a world.
    if (textures) Screen::releaseMenuBackground(*textures);
    if (raknetInstance->isServer()) raknetInstance->announceServer(user ? user->name : options.username);
    if (netCallback) netCallback->levelGenerated(level);
    levelGenerated = true;
    progressStatusId = LOCATING_SERVER;
}

void Cubeshire::locateMultiplayer() {
    isLookingForMultiplayer = true;
    raknetInstance->pingForHosts(DEFAULT_PORT);
    netCallback = std::make_unique<ClientSideNetworkHandler>(static_cast<ClientSideGame*>(this), raknetInstance.get());
}

void Cubeshire::cancelLocateMultiplayer() {
    isLookingForMultiplayer = false;
    raknetInstance->stopPingForHosts();
    netCallback.reset();
}

void Cubeshire::joinMultiplayer(const PingedCompatibleServer& server, bool havens) {
    if (!netCallback) return;
    isLookingForMultiplayer = false;
    if (havens) {
        if (auto* client = dynamic_cast<ClientSideNetworkHandler*>(netCallback.get())) client->setHavensServer();
    }
    raknetInstance->connect(server.address.ToString(false).c_str(), server.address.GetPort());
}

void Cubeshire::connectToQVRServer(const std::string& name, const std::string& address, int port) {
    PingedCompatibleServer server;
    server.name = name;
    // The service answers with a numeric address; anything else names no host.
    if (!RakNet::SystemAddress::fromString(address, static_cast<uint16_t>(port), server.address)) return;
    joinMultiplayer(server, true);
}

void Cubeshire::onTarvokConnectorStatus(TarvokConnectionStatus status) {
    if (screen != nullptr) screen->onTarvokConnectorStatus(status);
}

void Cubeshire::leaveGame(bool keepCopy, bool openScreen) {
    // The level belongs to its preparation thread until it is finished;
    // without a level (a join that never got one) there is only the
    // connection to close.
    if (isGeneratingLevel || (level && !levelGenerated)) return;
    // The host's entities leave before anything is saved; the session does
    // not report a close of its own.
    // An open container closes while its world is still there.
    if (player != nullptr && player->containerMenu != nullptr) player->closeContainer();
    if (auto* client = dynamic_cast<ClientSideNetworkHandler*>(netCallback.get())) client->onLocalClose();
    raknetInstance->disconnect();
    if (level) {
        ChunkSource* source = level->getChunkSource();
        if (!level->isClientSide) {
            if (source != nullptr) source->saveAll(true);
            level->savePlayers();
        } else if (keepCopy && source != nullptr) {
            source->saveAll(true);
        }
    }
    detachLevel();
    freeLevel();
    if (!openScreen) return;
    if (keepCopy) setScreen(new RenameMPLevelScreen(LevelStorageSource::TempLevelId));
    else screenChooser.setScreen(ScreenChooser::START_MENU);
}

bool Cubeshire::saveOpenWorld() {
    if (isGeneratingLevel || level == nullptr || !levelGenerated) return false;
    saveLevel();
    return true;
}

void Cubeshire::saveLevel() {
    level->saveGame();
    level->savePlayers();
    if (level->getChunkSource() != nullptr) level->getChunkSource()->saveAll(true);
}

void Cubeshire::detachLevel() {
    cameraTarget = nullptr;
    if (levelRenderer) levelRenderer->setLevel(nullptr);
    if (particleEngine) particleEngine->setLevel(nullptr);
    netCallback.reset();
}

void Cubeshire::freeLevel() {
    if (level != nullptr) {
        // The level uses its storage up to its end; the storage goes after it.
        std::unique_ptr<LevelStorage> storage(level->getLevelStorage());
        delete level;
        level = nullptr;
    }
    player = nullptr;
    cameraTarget = nullptr;
    storageReport.reset();
}

void Cubeshire::setScreen(Screen* s) {
    Mouse::reset();
    Multitouch::reset();
    Multitouch::resetThisUpdate();
    if (screenChangeLocked) {
        // The current screen is inside its own event update or tick: the
        // change waits until it has returned.
        if (hasPendingScreen && pendingScreen != s) delete pendingScreen;
        pendingScreen = s;
        hasPendingScreen = true;
        return;
    }
    if (s == nullptr && screen == nullptr) return;
    if (screen != nullptr) screen->removed();
    screen = s;
    if (s != screenHolder.get()) screenHolder.reset(s);
    if (s != nullptr) {
        releaseMouse();
        s->init(this, static_cast<int>(width * Gui::InvGuiScale), static_cast<int>(height * Gui::InvGuiScale));
        if (s->isInGameScreen() && level) level->saveGame();
    } else {
        grabMouse();
    }
}

void Cubeshire::pauseGame(bool alternative) {
    if (screen != nullptr) return;
    screenChooser.setScreen(alternative ? ScreenChooser::PAUSE_ALTERNATIVE : ScreenChooser::PAUSE);
}

void Cubeshire::gameLostFocus() {
    if (screen != nullptr) screen->lostFocus();
}

void Cubeshire::resetPlayer(Player* p) {
    level->validateSpawn();
    p->reset();
    const Pos pos = p->hasRespawnPosition() ? p->getRespawnPosition() : level->getSharedSpawnPos();
    p->setPos(pos.x + 0.5f, pos.y + 1.0f, pos.z + 0.5f);
    p->resetPos(true);
}

void Cubeshire::respawnPlayer() {
    if (player == nullptr || !level) return;
    resetPlayer(player);
    RespawnPacket packet(player);
    raknetInstance->send(packet);
}

Player* Cubeshire::respawnPlayer(int entityId) {
    if (!level) return nullptr;
    for (Player* p : level->players) {
        if (p->entityId != entityId) continue;
        resetPlayer(p);
        return p;
    }
    return nullptr;
}

void Cubeshire::setIsCreativeMode(bool creative) {
    if (!gameMode || creative != creativeMode) {
        gameMode.reset();
        if (creative) gameMode = std::make_unique<CreativeMode>(this);
        else gameMode = std::make_unique<SurvivalMode>(this);
        creativeMode = creative;
    }
    if (player != nullptr) gameMode->initAbilities(player->abilities);
}
