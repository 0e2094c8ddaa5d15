#pragma once

#include <set>
#include <string>
#include <vector>

#include "client/IConfigListener.h"
#include "client/gui/GuiComponent.h"
#include "client/input/RectangleArea.h"
#include "client/renderer/MeshBuffer.h"
#include "math/Random.h"
#include "util/GuiMessage.h"

class Cubeshire;
class Font;
class ItemInstance;
class Textures;
struct IntRectangle;

// The heads-up display drawn over the world in every frame of play: the
// hotbar with icons, counts, selection frame, drop gauge and flash; the
// heart, armour and air rows; the cross-hair or the touch ring; the sleep
// fade; the tip line; the chat lines and the selected item's name. It keeps
// the chat log and answers presses and keys on the hotbar. One per main
// game object, which drives it from its frame, tick and resize paths.
class Gui : public GuiComponent, public IConfigListener {
public:
    explicit Gui(Cubeshire* cubeshire);
    ~Gui() override;
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    // Slot count, chat width and the touch ring's radii (its meshes are
    // made again on the next draw).
    void onConfigChanged(const Config& config) override;
    void onAppSuspended() {}
    static void texturesLoaded(Textures*) {}

    // The whole HUD; nothing without a level and a local player. The flag
    // and the mouse position are the frame's and not needed here.
    void render(float partialTicks, bool screenOpen, int mouseX, int mouseY);
    void tick();

    void renderToolBar(float partialTicks, float alpha);
    void renderSlot(int slot, int x, int y, float partialTicks);
    // A stack's count text (nothing for one or none); digits false draws
    // the one-glyph marker instead.
    void renderSlotText(const ItemInstance* item, float x, float y, bool digits, bool shadow);
    // "0"…"99", or "99+" from 100; nothing for a negative count. Answers
    // the characters written; the text is zero-terminated.
    static int itemCountItoa(char* buf, int count);
    void renderHearts();
    void renderBubbles();
    void renderProgressIndicator(bool touchscreen, int w, int h, float partialTicks);
    void renderSleepAnimation(int w, int h);
    void renderOnSelectItemNameText(int w, Font* font, int y);
    void renderVignette(float brightness, int w, int h);
    void renderDebugInfo();

    void flashSlot(int slot);
    void resetItemNameOverlay() { itemNameTime = 0.0f; }
    // The hotbar is drawn from the inventory every frame: nothing to do.
    void inventoryUpdated() {}
    void onLevelGenerated();

    // ---- chat log, tip line, now playing ----
    // Adds a line at the front of the log (at most 30 are kept); nothing
    // before the font exists.
    void addMessage(const std::string& author, const std::string& text, int ticks);
    // A line the local player typed: added as any line, and a '/' line is
    // answered by an error line (there are no commands), unless this game
    // is joined from another host, which answers itself.
    void addTypedMessage(const std::string& author, const std::string& text, int ticks);
    void displayClientMessage(const std::string& text);
    // The error line of a code, once per run.
    void postError(int code);
    void renderChatMessages(int, int, unsigned, bool hidden, Font* font);
    void showTipMessage(const std::string& text);
    void setNowPlaying(const std::string& name);

    // ---- hotbar input ----
    int getNumSlots() const { return numSlots; }
    // The slot (inventory button included) under a point in window pixels,
    // −1 off the hotbar.
    int getSlotIdAt(int x, int y);
    bool isInside(int x, int y) { return getSlotIdAt(x, y) >= 0; }
    void getSlotPos(int slot, int& x, int& y);
    // Button 1 on a slot selects it; on the last slot opens or closes the
    // inventory.
    void handleClick(int button, int x, int y);
    // 99 and 4 step the selected hotbar slot back and on; 100 opens the inventory.
    void handleKeyPressed(int key);
    // The band of window pixels the touch controls leave to the hotbar;
    // side −1 or 1 stretches it to that edge of the window.
    RectangleArea getRectangleArea(int side);
    // Holding the pointer on a slot for DropTicks throws its stack.
    void tickItemDrop();

    // Clips to a rectangle given in GUI units (x, y from the top left).
    void setScissorRect(const IntRectangle& rect);
    static float floorAlignToScreenPixel(float v);
    static float cubeSmoothStep(float x, float, float);

    // ---- numbers the drawing uses, GL-free ----
    // Alpha of the tip line, 0 … 0.85.
    static float tipAlpha(float ticks);
    // Alpha byte of the selected item's name, 0 when it is not drawn.
    static int itemNameAlpha(float time);
    // Alpha byte of the sleep fade for the sleep timer.
    static int sleepFadeAlpha(int sleepTimer);
    // Alpha byte of the slot flash t seconds in; −1 once it has ended.
    static int flashAlpha(double t);
    // The answer to a typed '/' line.
    static std::string commandAnswer(const std::string& text);

    // Window pixels times InvGuiScale are GUI units.
    static float GuiScale;
    static float InvGuiScale;
    static constexpr float DropTicks = 40.0f;
    static constexpr int MaxMessages = 30;
    static constexpr int MaxMessageLength = 160;

    static constexpr int KEY_PREVIOUS_SLOT = 99;
    static constexpr int KEY_NEXT_SLOT = 4;
    static constexpr int KEY_INVENTORY = 100;

    int guiWidth = 240;
    std::vector<GuiMessage> guiMessages;  // newest first
    Random random;
    int tickCount = 0;
    float itemNameTime = 2.0f;
    std::string nowPlayingText;
    int nowPlayingTicks = 0;
    float vignetteBrightness = 1.0f;
    int flashingSlot = -1;
    double flashStartTime = 0.0;
    float dropProgress = -1.0f;
    int dropSlot = -1;
    std::string tipText;
    float tipTicks = 0.0f;
    float tipWidth = 0.0f;
    // Raised by the chat screen while it shows the log itself.
    bool chatHidden = false;

private:
    // The screen in GUI units.
    int screenWidth() const;
    int screenHeight() const;
    void renderTip();
    void buildRingMeshes();

    Cubeshire* cubeshire;  // not owned
    int numSlots = 4;
    float ringOuter = 0.0f;
    float ringInner = 0.0f;
    bool ringMeshesStale = true;
    MeshBuffer progressRing;
    MeshBuffer progressDisc;
    std::set<int> postedErrors;  // one HUD per run: the run's codes
};
