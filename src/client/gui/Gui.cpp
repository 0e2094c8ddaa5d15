/*
 * Draws the in-game overlay (hotbar, hearts, bubbles, cross-hair or dig ring, chat, tip and item
 * name) and handles hotbar clicks, keys and the hold-to-drop gesture. The configuration sets the
 * slot count and ring size, tick advances the counters and message ages, and render turns that
 * state into pictures each frame. Layout is in GUI units: InvGuiScale converts from screen pixels
 * and GuiScale converts back. Drawing methods share GL state, so whoever changes the blend mode or
 * matrix restores it before returning.
 */
#include "client/gui/Gui.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>

#include "client/Cubeshire.h"
#include "client/gui/ChatLogLayout.h"
#include "client/gui/HotbarLayout.h"
#include "client/gui/Screen.h"
#include "client/gui/ScreenChooser.h"
#include "client/gui/StatusIcons.h"
#include "client/input/Mouse.h"
#include "client/input/RectangleArea.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/ItemRenderer.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/Font.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "math/Mth.h"
#include "platform/AppPlatform.h"
#include "util/Clock.h"
#include "util/Color4.h"
#include "util/IntRectangle.h"
#include "util/OffsetPosTranslator.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

float Gui::GuiScale = 1.0f;
float Gui::InvGuiScale = 1.0f;

namespace {

// Minus the level's spawn point: the debug line shows positions from it.
OffsetPosTranslator spawnPos;

constexpr int CountColour = static_cast<int>(0xFFCCCCCCu);
// In radians; 24 such steps close the circle.
constexpr float RingStep = 0.2618f;  // 15 degrees

// Drops the colour's own alpha so that the caller can put a fading one in its place.
int rgbOf(const Color4& c) { return c.toARGB() & 0xFFFFFF; }

// A line that starts with '/' is drawn grey.
int chatColour(const GuiMessage& m, int alpha) {
    const int rgb = !m.message.empty() && m.message[0] == '/' ? rgbOf(Color4::GREY) : rgbOf(Color4::WHITE);
    return (alpha << 24) | rgb;
}

// Opens a white batch that the following blits join. The caller has to close it with
// endOverrideAndDraw, and one texture serves the whole batch.
void openWhiteOverride() {
    Tesselator& t = Tesselator::instance;
    t.beginOverride();
    t.color(0xFFFFFF, 255);
}

} // namespace

Gui::Gui(Cubeshire* game) : cubeshire(game) {}

Gui::~Gui() = default;

// Window pixels to GUI units, rounded down: 854 pixels at an InvGuiScale of 0.5 are 427 units.
int Gui::screenWidth() const { return static_cast<int>(static_cast<float>(cubeshire->width) * InvGuiScale); }
int Gui::screenHeight() const { return static_cast<int>(static_cast<float>(cubeshire->height) * InvGuiScale); }

// ---- configuration ----

void Gui::onConfigChanged(const Config& config) {
    AppPlatform* platform = cubeshire != nullptr ? cubeshire->platform() : nullptr;
    const double p = platform != nullptr ? platform->getPixelsPerMillimeter() : 10.0;
    // The ring's size follows the physical pixel density up to a cap of 40. At 10 pixels per
    // millimetre the outer radius is 39.996, just under the cap, and the inner one is 95 percent
    // of it.
    ringOuter = static_cast<float>(p * 12.0 * 0.3333);
    if (ringOuter >= 40.0f) {
        ringOuter = 40.0f;
        ringInner = 38.0f;
    } else {
        ringInner = ringOuter * 0.95f;
    }
    // Only marked here; the meshes are rebuilt by the next draw that needs them.
    ringMeshesStale = true;
    guiWidth = config.guiWidth;

    // The desktop layout shows nine slots; the touch layouts fit what the
    // screen's width leaves room for.
    if (cubeshire == nullptr || !cubeshire->useTouchscreen()) {
        // The count includes the last position, which opens the inventory and holds no item, so
        // nine slots give eight usable ones.
        numSlots = 9;
        return;
    }
    const float g = config.guiScale;
    const float mmPerPixel = config.millimetersPerPixel;
    const int w = config.width;
    // With a scale of 2 and 0.1 mm per pixel, a width of 1000 leaves 76 mm at the first test and
    // gets 6 slots. A width of 1060 passes that with 82 mm but has 78 mm at the second, giving 7,
    // and 1280 passes both and gets 8.
    if (cubeshire->options.getBooleanValue(&Options::Option::USE_TOUCH_JOYPAD) || w <= 480) numSlots = 6;
    else if ((w - 120 * g) * mmPerPixel < 80) numSlots = 6;
    else if ((w - 140 * g) * mmPerPixel < 80) numSlots = 7;
    else numSlots = 8;
}

// Made on the first draw after a configuration, when a GL context is sure
// to be current.
void Gui::buildRingMeshes() {
    Tesselator& t = Tesselator::instance;
    const float r = ringInner, R = ringOuter;
    // Four vertices for each of the 24 segments of the ring.
    t.begin(96);
    for (int k = 0; k < 24; k++) {
        const float a = static_cast<float>(k) * RingStep, b = a + RingStep;
        t.vertexUV(r * Mth::cos(a), r * Mth::sin(a), 0.0f, 0.0f, 1.0f);
        t.vertexUV(r * Mth::cos(b), r * Mth::sin(b), 0.0f, 1.0f, 1.0f);
        t.vertexUV(R * Mth::cos(b), R * Mth::sin(b), 0.0f, 1.0f, 0.0f);
        t.vertexUV(R * Mth::cos(a), R * Mth::sin(a), 0.0f, 0.0f, 0.0f);
    }
    progressRing = t.end();
    // The fan needs the centre and 25 rim points, the last repeating the first to close the disc.
    // Its angle runs backwards so that it winds the same way as the ring's quads, which matters
    // where face culling is on.
    t.begin(GL_TRIANGLE_FAN, 26);
    t.vertex(0.0f, 0.0f, 0.0f);
    for (int k = 0; k <= 24; k++) {
        const float a = -static_cast<float>(k) * RingStep;
        t.vertex(r * Mth::cos(a), r * Mth::sin(a), 0.0f);
    }
    progressDisc = t.end();
    ringMeshesStale = false;
}

// ---- the frame ----

void Gui::render(float partialTicks, bool, int, int) {
    if (cubeshire == nullptr || cubeshire->level == nullptr || cubeshire->player == nullptr) return;
    DisableState depth(GL_DEPTH_TEST);
    const int w = screenWidth(), h = screenHeight();
    const bool noScreen = cubeshire->screen == nullptr;
    blitOffset = -90.0f;
    if (noScreen) renderProgressIndicator(cubeshire->useTouchscreen(), w, h, partialTicks);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (cubeshire->gameMode && cubeshire->gameMode->canHurtPlayer()) {
        // Hearts and bubbles go into one batch, so their common texture is bound before the batch
        // opens.
        if (cubeshire->textures) cubeshire->textures->loadAndBindTexture("gui/icons.png");
        openWhiteOverride();
        renderHearts();
        renderBubbles();
        Tesselator::instance.endOverrideAndDraw();
    }
    if (cubeshire->player->getSleepTimer() > 0) renderSleepAnimation(w, h);
    if (noScreen) renderToolBar(partialTicks, 0.65f);
    if (tipTicks > 0.0f) renderTip();
    if (!chatHidden) renderChatMessages(0, 0, 0, chatHidden, cubeshire->font.get());
    if (noScreen) renderOnSelectItemNameText(w, cubeshire->font.get(), h - 19);
}

// Draws in layers, back to front: bar, drop gauge, selection frame, flash, item icons,
// decorations, and last the counts. Loops over items stop at n - 1 because the last position holds
// none.
void Gui::renderToolBar(float partialTicks, float alpha) {
    LocalPlayer* player = cubeshire->player;
    if (player == nullptr) return;
    Inventory* inventory = player->inventory.get();
    const int w = screenWidth(), h = screenHeight(), n = numSlots;
    const HotbarLayout bar(w, h, n);
    const int x0 = bar.left();
    Textures* textures = cubeshire->textures.get();

    glColor4f(1.0f, 1.0f, 1.0f, alpha);
    if (textures) textures->loadAndBindTexture("gui/gui.png");
    // Each slot takes 20 units of the bar picture, and a 2 unit strip closes the right end. At
    // nine slots the strip directly continues the picture at 180; with fewer it still comes from
    // there.
    blit(x0, bar.top(), 0, 0, 20 * n, HotbarLayout::BarHeight);
    blit(x0 + 20 * n, bar.top(), 180, 0, 2, HotbarLayout::BarHeight);

    if (dropSlot >= 0 && inventory->getItem(dropSlot) != nullptr) {
        // From the third tick the selection frame below turns green too.
        if (dropProgress >= 3.0f) glColor4f(0.0f, 1.0f, 0.0f, alpha);
        // The gauge rises from the bottom of the cell and would be 17 units high at DropTicks;
        // partialTicks makes it grow smoothly between ticks.
        const int gauge = static_cast<int>((dropProgress + partialTicks) * 17.0f / DropTicks);
        const int x = bar.cellX(dropSlot);
        fill(x + 3, h - 3 - gauge, x + 19, h - 3, static_cast<int>(0x8000FF00u));
    }
    blit(bar.cellX(inventory->selectedSlot) - 1, h - 23, 0, 22, 24, 22);
    // Ends the green tint that the drop gesture may have left on, and the bar's transparency with
    // it.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

    if (flashingSlot >= 0) {
        const int a = flashAlpha(getTimeS() - flashStartTime);
        // A negative alpha means the flash has run out, and the slot is forgotten.
        if (a < 0) {
            flashingSlot = -1;
        } else {
            const int x = bar.cellX(flashingSlot);
            fill(x + 2, h - 19, x + 18, h - 3, (a << 24) | 0xFFFFFF);
        }
    }

    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    for (int i = 0; i < n - 1; i++) renderSlot(i, bar.iconX(i), bar.iconY(), partialTicks);

    // Bound again because drawing the icons may have left another texture current.
    if (textures) textures->loadAndBindTexture("gui/gui.png");
    blit(w / 2 + 10 * n - 16, h - 13, 228, 248, 14, 4, 28, 8);

    {
        DisableState texturing(GL_TEXTURE_2D);
        Tesselator::instance.beginOverride();
        for (int i = 0; i < n - 1; i++) {
            ItemRenderer::renderGuiItemDecorations(inventory->getItem(i), static_cast<float>(bar.cellX(i) + 3),
                                                   static_cast<float>(h - 19));
        }
        Tesselator::instance.endOverrideAndDraw();
    }

    Font* font = cubeshire->font.get();
    glPushMatrix();
    // Counts are drawn at two screen pixels per font unit whatever the GUI scale. The positions
    // are multiplied by half the GUI scale to cancel this: at GuiScale 4 an icon x of 100 becomes
    // 200, and the matrix factor of 0.5 brings it back to 100.
    glScalef(2.0f * InvGuiScale, 2.0f * InvGuiScale, 1.0f);
    Tesselator::instance.beginOverride();
    if (font != nullptr && cubeshire->gameMode && cubeshire->gameMode->isSurvivalType()) {
        const float half = GuiScale / 2.0f;
        char buf[8];
        for (int i = 0; i < n - 1; i++) {
            const ItemInstance* item = inventory->getItem(i);
            if (item == nullptr || item->count < 2) continue;
            itemCountItoa(buf, item->count);
            font->drawShadow(buf, half * static_cast<float>(bar.iconX(i)), half * static_cast<float>(h - 19) + 1.0f,
                             CountColour);
        }
    }
    // The batched text is drawn only when the batch ends, so the font's texture has to be the
    // current one at that point.
    if (textures) textures->loadAndBindTexture("font/default8.png");
    Tesselator::instance.endOverrideAndDraw();
    glPopMatrix();
}

void Gui::renderSlot(int slot, int x, int y, float) {
    LocalPlayer* player = cubeshire->player;
    if (player == nullptr) return;
    // Creative shows its palette, which follows the nine hotbar positions.
    const int index = player->abilities.instabuild ? slot + Inventory::SELECTION_SIZE : slot;
    ItemInstance* item = player->inventory->getItem(index);
    if (item == nullptr || item->isNull()) return;
    const int frame = item->item != nullptr && item->item->animatesInSlot ? item->item->getAnimationFrameFor(player) : 0;
    ItemRenderer::renderGuiItemNew(cubeshire->textures.get(), item, frame, static_cast<float>(x), static_cast<float>(y),
                                   1.0f, 1.0f, 1.0f);
}

// Writes at most three characters and the terminator, so buf needs room for four. It answers the
// length: 7 gives "7" and 1, 150 gives "99+" and 3, and a negative count gives an empty text and
// 0.
int Gui::itemCountItoa(char* buf, int count) {
    if (count < 0) {
        buf[0] = '\0';
        return 0;
    }
    if (count >= 100) return std::snprintf(buf, 4, "99+");
    return std::snprintf(buf, 3, "%d", count);
}

// Single items get no text. Without digits a stack is marked by one character, number 157 of the
// font, in place of its count.
void Gui::renderSlotText(const ItemInstance* item, float x, float y, bool digits, bool shadow) {
    Font* font = cubeshire->font.get();
    if (item == nullptr || item->count <= 1 || font == nullptr) return;
    char buf[8];
    if (digits) {
        itemCountItoa(buf, item->count);
    } else {
        buf[0] = static_cast<char>(157);
        buf[1] = '\0';
    }
    if (shadow) font->drawShadow(buf, x, y, CountColour);
    else font->draw(buf, x, y, CountColour);
}

void Gui::renderHearts() {
    LocalPlayer* player = cubeshire->player;
    if (player == nullptr) return;
    // Seeding from the tick count gives every frame within a tick the same random numbers, so
    // anything they move changes once per tick and not once per frame. The cast comes before the
    // multiplication because the product would overflow an int from tick 6864 on.
    random.setSeed(static_cast<long long>(tickCount) * 312871);
    StatusIcons::Health health;
    health.health = player->health;
    health.lastHealth = player->lastHealth;
    health.hurtCountdown = player->invulnerableTicks;
    health.armour = player->getArmorValue();
    StatusIcons icons;
    icons.addHearts(health, random);
    for (const StatusIcons::Icon& i : icons) blit(i.x, i.y, i.u, i.v, StatusIcons::IconSize, StatusIcons::IconSize);
}

void Gui::renderBubbles() {
    LocalPlayer* player = cubeshire->player;
    // The air supply is shown only while the player is under water.
    if (player == nullptr || !player->isUnderLiquid(Material::water)) return;
    StatusIcons icons;
    icons.addBubbles(player->entityData.getShort(Mob::AIR_ID));
    for (const StatusIcons::Icon& i : icons) blit(i.x, i.y, i.u, i.v, StatusIcons::IconSize, StatusIcons::IconSize);
}

// Touch play without the joypad shows a ring at the finger, and other layouts show a cross-hair.
// Both are drawn only by this method, and a call draws one or the other, never both.
void Gui::renderProgressIndicator(bool touchscreen, int w, int h, float partialTicks) {
    LocalPlayer* player = cubeshire->player;
    if (player == nullptr) return;
    const bool ringLayout = touchscreen && !cubeshire->options.useTouchJoypad;
    const ItemInstance* selected = player->inventory->getSelected();
    const bool bow = selected != nullptr && selected->item != nullptr && selected->item == Item::bow;
    bool crosshair = !ringLayout;
    if (bow && ringLayout) {
        // The bow aims without the ring: the cross-hair only while it is drawn.
        if (!player->isUsingItem()) return;
        crosshair = true;
    }
    if (crosshair) {
        if (cubeshire->textures) cubeshire->textures->loadAndBindTexture("gui/icons.png");
        // This blend inverts what lies behind: white texels turn the background into its opposite
        // and black ones leave it alone, so the cross-hair shows on light and dark alike. The
        // usual blend is put back straight after for the drawing that follows.
        glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_SRC_COLOR);
        blit(w / 2 - 8, h / 2 - 8, 0, 0, 16, 16);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        return;
    }
    IInputHolder* input = cubeshire->inputHolder.get();
    GameMode* mode = cubeshire->gameMode.get();
    if (input == nullptr || mode == nullptr) return;
    // Reached only by the ring path, so layouts with a cross-hair never build the meshes.
    if (ringMeshesStale) buildRingMeshes();
    const float e = input->holdProgress;
    const float p = mode->destroyProgress, p0 = mode->oDestroyProgress;
    // The pick position is in screen pixels and is brought into GUI units here.
    const float px = input->pickX * InvGuiScale, py = input->pickY * InvGuiScale;
    DisableState texturing(GL_TEXTURE_2D);
    if (p > 0.0f) {
        glPushMatrix();
        glColor4f(1.0f, 1.0f, 1.0f, 0.8f * std::fmin(std::fmax(e, 0.0f), 1.0f));
        glTranslatef(px, py, 0.0f);
        progressRing.render();
        // The disc grows from half size to the ring's inner radius as the tile gives way. Going
        // from 0.2 to 0.4 at half a tick gives 0.3 and a scale of 0.65.
        const float f = (p0 + (p - p0) * partialTicks) * 0.5f + 0.5f;
        glScalef(f, f, 1.0f);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_SRC_COLOR);
        progressDisc.render();
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glPopMatrix();
    } else if (e > 0.0f) {
        // Before any digging progress the ring alone fades in with the hold, at half strength when
        // the hit type is 2.
        const float k = cubeshire->hitResult.type == 2 ? 0.4f : 0.8f;
        glColor4f(1.0f, 1.0f, 1.0f, std::fmin(e, 1.0f) * k);
        glTranslatef(px, py, 0.0f);
        progressRing.render();
        // No matrix was pushed on this branch, so the shift is undone by hand.
        glTranslatef(-px, -py, 0.0f);
    }
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

// The darkness climbs to 220 at timer 100 and falls back to 0 at 110: 50 gives 110, and so does
// 105 on the way down.
int Gui::sleepFadeAlpha(int sleepTimer) {
    float f = static_cast<float>(sleepTimer) / 100.0f;
    if (f > 1.0f) f = 1.0f - static_cast<float>(sleepTimer - 100) / 10.0f;
    return static_cast<int>(f * 220.0f);
}

void Gui::renderSleepAnimation(int w, int h) {
    const int a = sleepFadeAlpha(cubeshire->player != nullptr ? cubeshire->player->getSleepTimer() : 0);
    fill(0, 0, w, h, (a << 24) | 0x101020);
}

// Opaque up to 0.75, then a smooth fade that ends at 1; 0.875 gives q 0.5 and an alpha of 127. As
// tick adds 0.05 each time, a name is gone after about twenty ticks.
int Gui::itemNameAlpha(float time) {
    if (time >= 1.0f) return 0;
    if (time <= 0.75f) return 255;
    const float q = (0.25f - (time - 0.75f)) * 4.0f;
    return static_cast<int>(q * q * (3.0f - 2.0f * q) * 255.0f);
}

void Gui::renderOnSelectItemNameText(int w, Font* font, int y) {
    if (font == nullptr || cubeshire->player == nullptr) return;
    const ItemInstance* selected = cubeshire->player->inventory->getSelected();
    if (selected == nullptr || selected->isNull()) return;
    const int alpha = itemNameAlpha(itemNameTime);
    // Has to stop here, since the font draws text with alpha 0 as opaque.
    if (alpha == 0) return;
    const std::string name = selected->getName();
    font->drawShadow(name, static_cast<float>(w / 2 - font->width(name) / 2), static_cast<float>(y - 22),
                     (alpha << 24) | 0xFFFFFF);
}

// Darkens the picture towards the edges when the light is low. Despite its name,
// vignetteBrightness grows as the brightness falls, and it closes one hundredth of the gap per
// call, so the change is gradual and depends on the frame rate.
void Gui::renderVignette(float brightness, int w, int h) {
    float b = 1.0f - brightness;
    b = b < 0.0f ? 0.0f : (b > 1.0f ? 1.0f : b);
    vignetteBrightness += (b - vignetteBrightness) * 0.01f;
    DisableState depth(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Nothing of the source is added; the background is multiplied by one minus the source colour.
    // A source of 0 leaves it unchanged and 0.5 halves it.
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    const float v = vignetteBrightness;
    glColor4f(v, v, v, 1.0f);
    if (cubeshire->textures) cubeshire->textures->loadAndBindTexture("misc/vignette.png");
    Tesselator& t = Tesselator::instance;
    t.begin(4);
    t.vertexUV(0.0f, static_cast<float>(h), -90.0f, 0.0f, 1.0f);
    t.vertexUV(static_cast<float>(w), static_cast<float>(h), -90.0f, 1.0f, 1.0f);
    t.vertexUV(static_cast<float>(w), 0.0f, -90.0f, 1.0f, 0.0f);
    t.vertexUV(0.0f, 0.0f, -90.0f, 0.0f, 0.0f);
    t.draw();
    // Depth writes, colour and blend mode go back to what the rest of the overlay expects.
    glDepthMask(GL_TRUE);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void Gui::renderDebugInfo() {
    LocalPlayer* player = cubeshire->player;
    Font* font = cubeshire->font.get();
    if (player == nullptr || font == nullptr) return;
    // Taking off positionHeight turns the player's y into the height of the feet.
    float x = player->x, y = player->y - player->positionHeight, z = player->z;
    spawnPos.to(x, y, z);
    static char line[96];
    std::snprintf(line, sizeof line, "pos: %3.1f, %3.1f, %3.1f\n", x, y, z);
    Tesselator& t = Tesselator::instance;
    t.beginOverride();
    // Undoes the GUI scale, so the text keeps the same pixel size at every scale.
    t.scale2d(InvGuiScale, InvGuiScale);
    font->draw(line, 2.0f, 2.0f, 0xFFFFFF);
    t.resetScale();
    t.endOverrideAndDraw();
}

// Calling this during a flash starts it over, on the new slot; renderToolBar ends it.
void Gui::flashSlot(int slot) {
    flashingSlot = slot;
    flashStartTime = getTimeS();
}

// Two pulses within 0.2 seconds: the alpha starts at 1, peaks near 161 at 0.05 and 0.15 seconds
// and is back at 1 in between. The answer -1 tells the caller that the flash is over.
int Gui::flashAlpha(double t) {
    if (!(t <= 0.2)) return -1;  // also when t is not a number
    return static_cast<int>(-std::cos(t * 62.8) * 80.0 + 81.0);
}

void Gui::onLevelGenerated() {
    if (cubeshire == nullptr || cubeshire->level == nullptr) return;
    const Pos spawn = cubeshire->level->getSharedSpawnPos();
    spawnPos.offsetX = static_cast<float>(-spawn.x);
    spawnPos.offsetY = static_cast<float>(-spawn.y);
    spawnPos.offsetZ = static_cast<float>(-spawn.z);
}

// GL counts from the bottom of the window while the GUI counts from the top, so the rectangle's
// lower edge is flipped. At height 480 and scale 2, a rectangle with y 10 and h 50 starts at 480 -
// 120 = 360.
void Gui::setScissorRect(const IntRectangle& r) {
    const float s = GuiScale;
    glScissor(static_cast<int>(static_cast<float>(r.x) * s),
              static_cast<int>(static_cast<float>(cubeshire->height) - static_cast<float>(r.y + r.h) * s),
              static_cast<int>(static_cast<float>(r.w) * s), static_cast<int>(static_cast<float>(r.h) * s));
}

// Snaps a GUI coordinate to a whole screen pixel: at scale 2, 10.3 becomes 10.0 and 10.6 becomes
// 10.5. The cast cuts towards zero, so negative values move up.
float Gui::floorAlignToScreenPixel(float v) { return static_cast<float>(static_cast<int>(v * GuiScale)) * InvGuiScale; }

// Eases between 0 and 1 for x in that range, 0.25 giving 0.15625; the other two arguments are not
// used.
float Gui::cubeSmoothStep(float x, float, float) { return x * x * (3.0f - 2.0f * x); }

// ---- tick ----

void Gui::tick() {
    if (nowPlayingTicks > 0) nowPlayingTicks--;
    if (tipTicks > 0.0f) tipTicks -= 1.0f;
    tickCount++;
    // Counting stops at 2, well after the name has faded out at 1, until a click on a slot sets it
    // back to 0.
    if (itemNameTime < 2.0f) itemNameTime += 0.05f;
    // Lines that outlive their duration stay in the log and are merely not drawn; they leave it
    // when addMessage trims the oldest.
    for (GuiMessage& m : guiMessages) m.age++;
    if (cubeshire != nullptr && !cubeshire->isCreativeMode()) tickItemDrop();
}

// ---- chat log, tip line, now playing ----

void Gui::addMessage(const std::string& author, const std::string& text, int ticks) {
    if (cubeshire == nullptr || cubeshire->font == nullptr) return;
    // New lines go in front, the order ChatLogLayout relies on, so trimming at the end removes the
    // oldest.
    guiMessages.insert(guiMessages.begin(), GuiMessage(author, text, ticks));
    if (guiMessages.size() > MaxMessages) guiMessages.erase(guiMessages.begin() + MaxMessages, guiMessages.end());
}

// The text must have at least its slash, because substr(1) throws on an empty string. "/" gives
// the first answer and "/home" reports that home was not found.
std::string Gui::commandAnswer(const std::string& text) {
    const std::string command = text.substr(1);
    return command.empty() ? "Error: no command provided" : "Error: Command " + command + " not found";
}

void Gui::addTypedMessage(const std::string& author, const std::string& text, int ticks) {
    addMessage(author, text, ticks);
    // A client of someone else's game gives no local answer to a command.
    if (!text.empty() && text[0] == '/' && !cubeshire->isOnlineClient()) addMessage("server", commandAnswer(text), 200);
}

void Gui::displayClientMessage(const std::string& text) { addMessage("", text, 200); }

void Gui::postError(int code) {
    // insert reports false for a code already in the set, so a recurring error is told once and
    // cannot flood the chat.
    if (!postedErrors.insert(code).second) return;
    addMessage("error", "Something went wrong! (errcode " + std::to_string(code) + ")\n", 200);
}

void Gui::renderChatMessages(int, int, unsigned, bool hidden, Font* font) {
    if (hidden || font == nullptr) return;
    ChatLogLayout::Row rows[ChatLogLayout::MaxRows];
    const int count = ChatLogLayout::layout(guiMessages, rows);
    for (int i = 0; i < count; i++) {
        const ChatLogLayout::Row& row = rows[i];
        const GuiMessage& m = guiMessages[row.message];
        // The backing box has half the alpha of its text, so the two fade together.
        fill(2, row.y - 1, guiWidth + 2, row.y + 8, (row.alpha / 2) << 24);
        font->drawShadow(m.text, 2.0f, static_cast<float>(row.y), chatColour(m, row.alpha));
    }
}

// Holds 0.85 until 20 ticks remain, then falls in a straight line: 10 ticks give 0.425.
float Gui::tipAlpha(float ticks) {
    if (ticks <= 0.0f) return 0.0f;
    const float f = ticks / 20.0f;
    return f >= 1.0f ? 0.85f : f * 0.85f;
}

void Gui::renderTip() {
    Font* font = cubeshire->font.get();
    const int colour = Color4(1.0f, 1.0f, 1.0f, tipAlpha(tipTicks)).toARGB();
    // The font takes alpha 0 for opaque.
    if (font == nullptr || (colour >> 24 & 0xff) == 0) return;
    const float x = static_cast<float>(cubeshire->width) / GuiScale * 0.5f - tipWidth * 0.5f;
    const float y = static_cast<float>(cubeshire->height / 2) / GuiScale + 20.0f;
    font->drawShadow(tipText, x, y, colour);
}

// The width is measured once here because renderTip needs it on every frame for centring. Of the
// 40 ticks, the first 20 are at full strength.
void Gui::showTipMessage(const std::string& text) {
    tipText = text;
    tipTicks = 40.0f;
    tipWidth = cubeshire->font ? cubeshire->font->getPixelLength(text) : 0.0f;
}

void Gui::setNowPlaying(const std::string& name) {
    nowPlayingText = "Now playing: " + name;
    nowPlayingTicks = 60;
}

// ---- hotbar input ----

int Gui::getSlotIdAt(int x, int y) {
    return HotbarLayout(screenWidth(), screenHeight(), numSlots).slotAtPixel(x, y, InvGuiScale);
}

// Answers in GUI units, unlike getSlotIdAt, which takes pixels.
void Gui::getSlotPos(int slot, int& x, int& y) {
    const HotbarLayout bar(screenWidth(), screenHeight(), numSlots);
    x = bar.cellX(slot);
    y = bar.top();
}

void Gui::handleClick(int button, int x, int y) {
    if (button != 1) return;
    const int slot = getSlotIdAt(x, y);
    if (slot < 0) return;
    // The last position toggles the inventory: it opens when no screen is up and otherwise closes
    // the current one. This comes before the player check because it needs no player.
    if (slot == numSlots - 1) {
        cubeshire->screenChooser.setScreen(cubeshire->screen == nullptr ? ScreenChooser::INVENTORY : ScreenChooser::NONE);
        return;
    }
    if (cubeshire->player == nullptr) return;
    cubeshire->player->inventory->selectSlot(slot);
    itemNameTime = 0.0f;
}

void Gui::handleKeyPressed(int key) {
    if (key == KEY_INVENTORY) {
        cubeshire->screenChooser.setScreen(ScreenChooser::INVENTORY);
        return;
    }
    if (cubeshire->player == nullptr) return;
    Inventory* inventory = cubeshire->player->inventory.get();
    if (key == KEY_PREVIOUS_SLOT && inventory->selectedSlot > 0) inventory->selectSlot(inventory->selectedSlot - 1);
    // The last item slot is numSlots - 2, so nine slots allow 0 to 7. The selection stops at both
    // ends and does not wrap.
    if (key == KEY_NEXT_SLOT && inventory->selectedSlot < numSlots - 2) inventory->selectSlot(inventory->selectedSlot + 1);
}

// The hotbar's area in screen pixels. A negative side stretches it to the left edge of the window,
// a positive one to the right edge, and 0 covers the bar alone. At width 854, scale 2 and nine
// slots, e is 188 and c is 429, so the bar spans 241 to 619.
RectangleArea Gui::getRectangleArea(int side) {
    const float s = GuiScale;
    const float e = static_cast<float>(10 * numSlots + 4) * s;
    const float c = static_cast<float>(cubeshire->width / 2 + 2);
    const float x0 = side < 0 ? 0.0f : c - e;
    const float x1 = side > 0 ? static_cast<float>(cubeshire->width) : c + e + 2.0f;
    const float y0 = static_cast<float>(cubeshire->height) - 25.0f * s;
    return RectangleArea(1, x0, y0, x1, static_cast<float>(cubeshire->height));
}

// Holding button 1 on an item slot for DropTicks ticks throws its stack. Letting go, leaving the
// bar or moving onto the inventory position cancels the gesture.
void Gui::tickItemDrop() {
    LocalPlayer* player = cubeshire->player;
    const int slot = Mouse::isButtonDown(1) ? getSlotIdAt(Mouse::getX(), Mouse::getY()) : -1;
    if (player == nullptr || slot < 0 || slot == numSlots - 1) {
        dropSlot = -1;
        dropProgress = -1.0f;
        return;
    }
    // Moving to another slot starts the count again at 1, and an open screen holds it there, so
    // nothing is thrown while one is up.
    if (slot != dropSlot || cubeshire->screen != nullptr) {
        dropSlot = slot;
        dropProgress = 1.0f;
        return;
    }
    dropProgress += 1.0f;
    if (dropProgress < DropTicks) return;
    // An empty slot has nothing to throw: no drop and no sound.
    const ItemInstance* item = player->inventory->getItem(slot);
    if (item != nullptr && !item->isNull() && item->count > 0) {
        player->inventory->dropSlot(slot, false, false);
        if (cubeshire->level != nullptr) cubeshire->level->playSound(player, "random.pop", 0.3f, 1.0f);
    }
    // Cleared after a full count, so a button still held begins a new count on the next tick.
    dropSlot = -1;
    dropProgress = -1.0f;
}
