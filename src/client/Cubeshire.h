#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "client/Options.h"
#include "client/StorageReport.h"
#include "client/Timer.h"
#include "client/gui/Gui.h"
#include "client/gui/ScreenChooser.h"
#include "client/player/LocalPlayerScreens.h"
#include "client/gamemode/GameMode.h"
#include "client/input/IInputHolder.h"
#include "client/input/MouseHandler.h"
#include "client/particle/ParticleEngine.h"
#include "client/sound/SoundEngine.h"
#include "network/IRakNetInstance.h"
#include "network/ClientSideGame.h"
#include "network/NetEventCallback.h"
#include "network/ServerSideGame.h"
#include "math/HitResult.h"
#include "online/TarvokConnectionStatus.h"
#include "platform/App.h"

class BuildActionIntention;
class CMutex;
class CThread;
class CommandServer;
class ExternalFileLevelStorageSource;
class ExternalServerFile;
class Font;
class GameMode;
class GameRenderer;
class IInputHolder;
class IRakNetInstance;
class Level;
class LevelStorageSource;
class LevelRenderer;
class LevelSettings;
class LocalPlayer;
class Mob;
class NetEventCallback;
class ParticleEngine;
class PerfRenderer;
class Player;
class Screen;
class SoundEngine;
class TarvokConnector;
class TextureAtlas;
class Textures;
class User;
struct PingedCompatibleServer;

// The game: one object per run that owns every long-lived service (options,
// renderers, sound, network, HUD, input, the current world and player, the
// current screen). The desktop platform creates it as the application
// object, which adds what needs a GL context.
//
// Threads: everything runs on the main thread, except that while a world is
// being prepared its preparation thread owns the level and writes the
// progress fields; the main thread then ticks only the HUD and touches the
// level again only after it has joined the thread.
class Cubeshire : public App, public ServerSideGame, public ClientSideGame {
public:
    static constexpr int DEFAULT_PORT = 19132;
    static constexpr int MAX_INCOMING_CONNECTIONS = 4;
    static constexpr int PROGRESS_MESSAGE_COUNT = 5;
    static const char* const progressMessages[PROGRESS_MESSAGE_COUNT];
    // Input older than this at the next input pass is dropped (ms).
    static constexpr int INPUT_STALE_MS = 200;

    Cubeshire();
    ~Cubeshire() override;

    // ---- life (Cubeshire.cpp) ----
    void init() override;
    // Leaves the world the way leaving does, saves and frees everything the
    // game made; the application's destructor runs it.
    virtual void teardown();
    void setSize(int w, int h) override;
    // The window was shown or uncovered: what the renderer read back from
    // it while it was covered is read again.
    void windowExposed();
    void _reloadInput();
    void reloadOptions();

    // ---- frame and tick (CubeshireTick.cpp) ----
    void update() override;
    void tick(int index, int last);
    void tickInput();
    // Tells the chat about the world's files: repairs, failed saves.
    void tellStorageReport();
    void handleBuildAction(BuildActionIntention* intention);
    void handleMouseDown(int button, bool held);
    void lockForControl();
    void unlockControl();

    // ---- world lifecycle (CubeshireLevel.cpp) ----
    virtual void selectLevel(const std::string& levelId, const std::string& levelName,
                             const LevelSettings& settings);
    void hostMultiplayer(int port);
    // Takes the level and starts preparing it on its own thread.
    virtual void setLevel(Level* newLevel, const std::string& name, LocalPlayer* newPlayer);
    void generateLevel(const std::string& name, Level* preparedLevel);
    void prepareLevel(const std::string& name);
    static void* prepareLevel_tspawn(void* cubeshire);
    void _levelGenerated();
    void locateMultiplayer();
    void cancelLocateMultiplayer();
    void joinMultiplayer(const PingedCompatibleServer& server, bool havens);
    void connectToQVRServer(const std::string& name, const std::string& address, int port);
    void onTarvokConnectorStatus(TarvokConnectionStatus status);
    void leaveGame(bool keepCopy, bool openScreen);
    // Saves the world being played (its chunks, entities and players) where
    // it stands, without leaving it; false when no world is open or one is
    // still being prepared (its thread owns it, and saves it itself).
    bool saveOpenWorld();
    void setLeaveGame() override { leaveRequested = true; }
    // Takes the screen (null closes the current one).
    void setScreen(Screen* s);
    void pauseGame(bool alternative);
    void gameLostFocus();
    void respawnPlayer();
    Player* respawnPlayer(int entityId);
    void resetPlayer(Player* p);
    void setIsCreativeMode(bool creative) override;

    // ---- queries and small operations ----
    ExternalFileLevelStorageSource* getLevelSource() { return levelStorageSource.get(); }
    bool isCreativeMode() const override { return creativeMode; }
    bool isLevelGenerated() const;
    // Whether the frame shows the world (the title, the world list and the
    // screens that hide the game behind them do not).
    bool showsWorld() const;
    bool isOnline() const;
    bool isOnlineClient() const;
    std::string getProgressMessage() const;
    int getProgressStageStatus() const { return progressStatusId; }
    int getProgressStatusId() const { return progressStatusId; }
    bool supportNonTouchscreen() const { return supportsNonTouchscreen; }
    // The touch-screen option, or always on a device without a mouse.
    bool useTouchscreen() override;
    virtual std::shared_ptr<TextureAtlas> getTextureAtlas(int id);
    void setTextboxText(const std::string& text) override;
    void audioEngineOn() override;
    void audioEngineOff() override;
    void onAppSuspended() override;
    void onAppResumed() override;
    void grabMouse();
    void releaseMouse();
    void* getCreator() { return nullptr; }
    void checkGLError(const char*) {}
    void handleMouseClick(int) {}
    bool isLowPowerTablet(int n);
    bool transformResolution(int* w, int* h);
    void updateStatusUserAttributes();

    // Reactions to option changes. Virtual so that the services can be run
    // and watched without the whole game.
    virtual void optionUpdated(const Options::Option* option, bool value);
    virtual void optionUpdated(const Options::Option* option, int value);
    virtual void optionUpdated(const Options::Option* option, float value);
    // The stored game version differed from this one.
    virtual void onUpdatedClient(int prevMajor, int prevMinor, int prevPatch, int prevBeta);

    // ---- what the host's network handler reaches (CubeshireHosting.cpp) ----
    IRakNetInstance* getHostSession() override { return raknetInstance.get(); }
    Player* getHostPlayer() override;
    bool isHostCreative() override { return creativeMode; }
    bool isHostSurvival() override;
    void initAbilities(Abilities& abilities) override;
    void useItem(Player* player, Level* level, ItemInstance* item) override;
    void useItemOn(Player* player, Level* level, ItemInstance* item, int x, int y, int z, int face,
                   const Vec3& hit) override;
    void releaseUsingItem(Player* player) override;
    void attack(Player* player, Entity* target) override;
    void interact(Player* player, Entity* target) override;
    void addChatMessage(const std::string& sender, const std::string& message) override;
    bool isServerVisible() override { return options.serverVisible; }
    std::string getHostName() override;
    void refreshScreen() override;

    // ---- what the client's network handler reaches (CubeshireJoining.cpp) ----
    std::string getLoginName() override;
    int getLoginClientId() override { return clientId; }
    std::string getJoinPayload() override;
    LevelStorageSource* getJoinStorageSource() override;
    Player* getLocalPlayer() override;
    Player* createLocalPlayer(Level* joined, bool creative) override;
    void setJoinedLevel(Level* joined, Player* joinedPlayer) override;
    void hurtLocalPlayerTo(int health) override;
    void addMessage(const std::string& source, const std::string& message, int ticks) override;
    void displayClientMessage(const std::string& message) override;
    void showDisconnection(const std::string& message) override;

    bool isLookingForMultiplayer = false;
    int width = 1;
    int height = 1;
    Options options;
    std::unique_ptr<LevelRenderer> levelRenderer;
    std::unique_ptr<GameRenderer> gameRenderer;
    std::unique_ptr<ParticleEngine> particleEngine;
    std::unique_ptr<SoundEngine> soundEngine;
    std::unique_ptr<GameMode> gameMode;
    std::shared_ptr<TarvokConnector> connector;
    std::unique_ptr<Textures> textures;
    bool texturesPrimed = false;
    ScreenChooser screenChooser;
    // The screens the player of this machine opens (given to it with the world).
    LocalPlayerScreens playerScreens{this};
    std::unique_ptr<Font> font;
    Gui gui;
    // Saves that fail and repairs made to the world, told in the chat.
    StorageReport storageReport;
    MouseHandler mouseHandler;
    std::unique_ptr<IRakNetInstance> raknetInstance;
    std::unique_ptr<NetEventCallback> netCallback;
    int64_t lastInputTimeMs = -1;
    int clientId = 0;
    std::unique_ptr<User> user;
    Level* level = nullptr; // owned; freed when the world is left
    LocalPlayer* player = nullptr; // the level holds it as one of its entities
    std::unique_ptr<IInputHolder> inputHolder;
    Mob* cameraTarget = nullptr;
    std::unique_ptr<CThread> levelPrepThread;
    Screen* screen = nullptr;
    std::shared_ptr<Screen> screenHolder; // owns `screen`
    bool mouseGrabbed = true;
    float pixelsPerMillimeter = 1.0f;
    float invPixelsPerMillimeter = 1.0f;
    float guiPixelsPerMillimeter = 1.0f;
    float invGuiPixelsPerMillimeter = 1.0f;
    HitResult hitResult;
    std::atomic<int> progressPercent{0};
    std::string dataPath;
    std::string secondaryDataPath;
    std::shared_ptr<ExternalServerFile> externalServers;
    Timer timer;
    std::atomic<bool> isGeneratingLevel{false};
    bool levelGenerated = true;
    std::unique_ptr<ExternalFileLevelStorageSource> levelStorageSource;
    bool isPowerVR = false;
    std::string settingsPath;
    std::atomic<int> progressStatusId{0};
    int missTime = 0;
    int buildCooldown = 0;
    bool screenChangeLocked = false;
    bool hasPendingScreen = false;
    Screen* pendingScreen = nullptr;
    bool supportsNonTouchscreen = false;
    bool creativeMode = false;
    bool leaveRequested = false;
    std::unique_ptr<PerfRenderer> perfRenderer;
    std::unique_ptr<CommandServer> commandServer;
    std::unique_ptr<CMutex> frameMutex;
    double lastFrameDuration = 0.0;
    double lastFrameTime = 0.0;

protected:
    // Starts the preparation thread; null when the system refused a thread.
    virtual std::unique_ptr<CThread> startPreparationThread();
    // The preparation thread's stage and percentage (-1: none), for the
    // progress screen; called on that thread.
    virtual void setProgress(int statusId, int percent);

private:
    // The client id stored in the settings folder, made on first start.
    void loadOrMakeClientId();
    void refreshStoredLogin();
    void setDensity(float value);
    // Nothing follows, draws or listens to the level any more: the camera,
    // the renderers and the network handler let go of it.
    void detachLevel();
    // Writes the level's data, entities, players and changed chunks.
    void saveLevel();
    // Frees the level (its entities, the player among them) and then its
    // storage.
    void freeLevel();
    // The preparation thread could not start: drop the level, say so and
    // go back to the title screen.
    void abandonPreparation();
    // After chunk number `made` (x outer, z inner) of a new world: the
    // chunk the preparation has moved past is written ahead.
    void writeAheadBehind(int made);
    void tickLevel(int index, int last);
    void tickTextures(int index, int last);
    void tickScreen();
    // After the frame is drawn: the profiler and its overlay run while the
    // debug flag is on, and are off otherwise.
    void tickProfiler();
    bool inputIsFresh() const;
};
