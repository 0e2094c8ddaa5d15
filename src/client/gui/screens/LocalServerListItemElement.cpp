/*
 * Builds, draws and answers one list row that stands for a world, a LAN game or a saved server.
 * The constructor used decides which of world, lanServer and externalServer is set, and later
 * methods branch on those pointers. init has to run before the first render, because it makes the
 * background that takes the row's press. A press is noted in mouseClicked, may be dropped by tick
 * when the pointer drifts, and is carried out in mouseReleased, which hands it to deletePressed or
 * rowPressed.
 */
#include "client/gui/screens/LocalServerListItemElement.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/ExternalServerFile.h"
#include "client/gui/Gui.h"
#include "client/gui/components/ImageWithBackground.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/WorldSelectionList.h"
#include "client/gui/screens/DisconnectionScreen.h"
#include "client/gui/screens/PlayScreen.h"
#include "client/gui/screens/ProgressScreen.h"
#include "client/gui/screens/touch/DeleteWorldScreen.h"
#include "client/input/Mouse.h"
#include "client/renderer/Font.h"
#include "client/renderer/texture/Textures.h"
#include "platform/AppPlatform.h"
#include "util/Clock.h"
#include "util/ImageDef.h"
#include "world/level/storage/LevelSettings.h"

namespace {

constexpr const char* SpriteSheet = "gui/spritesheet.png";
// These spans are in seconds, to match the difference of epoch times that getLastPlayedString
// passes on.
constexpr int Day = 86400;
constexpr int Week = 7 * Day;
constexpr int FourWeeks = 4 * Week;

} // namespace

// The row keeps its own copy of the server, while owner is a plain pointer that the row does not
// free. It is used to flag the list as dirty after a delete, so it must still be valid then.
LocalServerListItemElement::LocalServerListItemElement(Cubeshire* cubeshire, const ExternalServer& server,
                                                       bool editMode, PlayScreen* owner)
    : GuiElement(true, true, 0, 0, 24, 24), externalServer(std::make_unique<ExternalServer>(server)),
      editMode(editMode), owner(owner) {
    height = RowHeight;
    if (editMode) makeDeleteIcon(cubeshire);
}

// A LAN row gets no delete icon and leaves editMode false, since there is no saved entry behind it
// to remove.
LocalServerListItemElement::LocalServerListItemElement(const PingedCompatibleServer& server)
    : GuiElement(true, true, 0, 0, 24, 24), lanServer(std::make_unique<PingedCompatibleServer>(server)) {
    height = RowHeight;
}

LocalServerListItemElement::LocalServerListItemElement(Cubeshire* cubeshire, const LevelSummary& summary,
                                                       bool editMode)
    : GuiElement(true, true, 0, 0, 24, 24), world(std::make_unique<LevelSummary>(summary)), editMode(editMode) {
    height = RowHeight;
    if (!editMode) return;
    // The seed text and its width are worked out once here, so renderWorld can right-align the
    // seed without measuring it on each frame.
    makeDeleteIcon(cubeshire);
    std::ostringstream text;
    text << summary.seed;
    seedText = text.str();
    seedTextWidth = cubeshire != nullptr && cubeshire->font ? cubeshire->font->width(seedText) : 0;
}

// Defined here because the header only forward-declares the button and image types, and unique_ptr
// needs the complete types to delete them.
LocalServerListItemElement::~LocalServerListItemElement() = default;

void LocalServerListItemElement::makeDeleteIcon(Cubeshire* cubeshire) {
    deleteIcon = std::make_unique<ImageWithBackground>(-1);
    deleteIcon->init(cubeshire != nullptr ? cubeshire->textures.get() : nullptr, 32, 32, IntRectangle{112, 0, 8, 67},
                     IntRectangle{120, 0, 8, 67}, 2, 2, SpriteSheet);
    ImageDef def;
    def.name = "gui/gui.png";
    def.width = 11.0f;
    def.height = 11.0f;
    def.sourceX = 182;
    def.sourceY = 10;
    def.sourceWidth = 11;
    def.sourceHeight = 11;
    def.useSourceRect = true;
    deleteIcon->setImageDef(def, false);
    deleteIcon->setSize(32.0f, 32.0f);
    deleteIcon->setupPositions();
}

// The size of 120 by 32 is a starting value: setupPositions overwrites it with the row's real size
// before each draw.
void LocalServerListItemElement::init(Cubeshire* cubeshire) {
    background = std::make_unique<Touch::TButton>(1, "");
    background->init(cubeshire, SpriteSheet, IntRectangle{8, 32, 8, 8}, IntRectangle{0, 32, 8, 8}, 2, 2, 120, 32);
}

void LocalServerListItemElement::tick(Cubeshire*) {
    const float px = static_cast<float>(Mouse::getX()) * Gui::InvGuiScale;
    const float py = static_cast<float>(Mouse::getY()) * Gui::InvGuiScale;
    // The mouse is first scaled to GUI units, the unit pressX and pressY are kept in. Each axis is
    // tested alone and the limit itself is allowed: after a press at x 100 the pointer may reach
    // 120, while 121 ends the press. mouseReleased then finds no pressed element and does nothing.
    if (std::abs(px - pressX) > DragCancel || std::abs(py - pressY) > DragCancel) {
        if (pressedElement != nullptr) pressedElement->released(static_cast<int>(px), static_cast<int>(py));
        pressedElement = nullptr;
    }
    ++tickCount;
}

void LocalServerListItemElement::press(Button* part, int x, int y) {
    pressX = static_cast<float>(x);
    pressY = static_cast<float>(y);
    pressedElement = part;
    part->setPressed();
}

void LocalServerListItemElement::mouseClicked(Cubeshire* cubeshire, int x, int y, int) {
    // The icon is tested before the background. On a server row the background runs under the icon
    // across the full width, so the other order would turn a press on the icon into a press on the
    // row.
    if (deleteIcon && deleteIcon->clicked(cubeshire, x, y)) press(deleteIcon.get(), x, y);
    else if (background && background->clicked(cubeshire, x, y)) press(background.get(), x, y);
}

bool LocalServerListItemElement::completes(Cubeshire* cubeshire, int x, int y) {
    Button* part = pressedElement;
    // clicked serves as a hit test for the release point. pressedElement must not be null here,
    // which mouseReleased checks first.
    const bool inside = part->clicked(cubeshire, x, y);
    // The press ends either way, so a second release starts nothing.
    part->released(x, y);
    pressedElement = nullptr;
    return inside;
}

void LocalServerListItemElement::mouseReleased(Cubeshire* cubeshire, int x, int y, int) {
    if (pressedElement == nullptr || cubeshire == nullptr) return;
    // Which part was pressed is settled before completes runs, because completes clears
    // pressedElement.
    const bool onIcon = deleteIcon && pressedElement == deleteIcon.get();
    if (!onIcon && pressedElement != background.get()) return;
    if (!completes(cubeshire, x, y)) return;
    if (onIcon) deletePressed(cubeshire);
    else rowPressed(cubeshire);
}

// A saved server is removed at once by its id, and the owner is told through a flag. A world is
// not deleted here: its summary goes to a separate screen. A LAN row falls through both branches.
void LocalServerListItemElement::deletePressed(Cubeshire* cubeshire) {
    if (externalServer) {
        if (cubeshire->externalServers) cubeshire->externalServers->removeServer(externalServer->id);
        if (owner != nullptr) owner->localListDirty = true;
    } else if (world) {
        cubeshire->setScreen(new Touch::DeleteWorldScreen(*world));
    }
}

// In each branch setScreen is the last step and no member is read after it. Keep that order, so
// the row does not depend on surviving the change of screen.
void LocalServerListItemElement::rowPressed(Cubeshire* cubeshire) {
    if (world) {
        // A world whose level data cannot be read is never opened: its
        // files stay as they are for whoever can mend them.
        if (world->damaged) return;
        cubeshire->selectLevel(world->levelId, world->levelName, LevelSettings(-1, -1));
        cubeshire->hostMultiplayer(HostPort);
        cubeshire->setScreen(new ProgressScreen());
    } else if (lanServer) {
        cubeshire->joinMultiplayer(*lanServer, false);
        cubeshire->setScreen(new ProgressScreen());
    } else if (externalServer) {
        joinExternal(cubeshire);
    }
}

void LocalServerListItemElement::joinExternal(Cubeshire* cubeshire) {
    AppPlatform* platform = cubeshire->platform();
    // With no platform object the network check is skipped and the join goes ahead.
    if (platform != nullptr && !platform->isNetworkEnabled(true)) {
        cubeshire->setScreen(new DisconnectionScreen(WifiText));
        return;
    }
    PingedCompatibleServer server;
    server.name = externalServer->name;
    // The port stays an int until its range is tested, because the cast to uint16_t alone would
    // turn 70000 into 4464. The range tests also come first in the condition, so the resolver is
    // not called for a port outside them. On success it has filled server.address.
    const int port = externalServer->port;
    // A name the resolver cannot place in time fails the way an unanswered
    // connection does, without holding the game for longer.
    if (port < ExternalServerFile::MIN_PORT || port > ExternalServerFile::MAX_PORT ||
        !resolver.resolve(externalServer->address, static_cast<uint16_t>(port), server.address)) {
        cubeshire->setScreen(new DisconnectionScreen(ConnectFailedText));
        return;
    }
    cubeshire->joinMultiplayer(server, false);
    cubeshire->setScreen(new ProgressScreen());
}

std::string LocalServerListItemElement::getLastPlayedString() const {
    if (!world) return "";
    return lastPlayedText(static_cast<long long>(getEpochTimeS()) - world->lastPlayed);
}

// Counts elapsed seconds, not calendar dates: 23 hours is "Today" even if midnight has passed. A
// negative value, as after the clock is set back, is "Today" too.
std::string LocalServerListItemElement::lastPlayedText(long long d) {
    char text[48];
    if (d < Day) return "Today";
    if (d < 2 * Day) return "Yesterday";
    // Whole days are cut off, not rounded: 200000 seconds divided by 86400 gives "2 days ago". The
    // range yields 2 to 6.
    if (d < Week) {
        std::snprintf(text, sizeof text, "%d days ago", static_cast<int>(d / Day));
        return text;
    }
    // Weeks are cut off the same way: 15 days, or 1296000 seconds, give "2 weeks ago". From
    // 2419200 seconds on the text is "long ago".
    if (d < FourWeeks) {
        std::snprintf(text, sizeof text, "%d weeks ago", static_cast<int>(d / Week));
        return text;
    }
    return "long ago";
}

// An address of exactly MaxShownAddress characters is still shown whole. The port is kept in
// either case, so "abc" with 19132 gives "abc:19132".
std::string LocalServerListItemElement::addressText(const std::string& address, int port) {
    std::string text = address.size() > MaxShownAddress ? std::string("...") : address;
    text.push_back(':');
    text.append(std::to_string(port));
    return text;
}

// A world row in edit mode gives up the icon's width, which keeps the seed text clear of the icon:
// 200 units less 32 leave 168. Other rows keep the full width and the icon lies over their right
// end.
int LocalServerListItemElement::contentWidth() const {
    return world && deleteIcon ? width - deleteIcon->width : width;
}

void LocalServerListItemElement::setupPositions() {
    if (background) {
        background->x = x;
        background->y = y;
        background->width = contentWidth();
        background->height = height;
    }
    if (deleteIcon) {
        deleteIcon->x = x + width - deleteIcon->width;
        deleteIcon->y = y;
    }
}

void LocalServerListItemElement::render(Cubeshire* cubeshire, int mouseX, int mouseY) {
    if (cubeshire == nullptr || !background) return;
    // Positions are taken anew on each draw, so the background and icon follow the row when its
    // own x, y or width has changed.
    setupPositions();
    background->render(cubeshire, mouseX, mouseY);
    const int nameColour = background->isPressed(mouseX, mouseY) ? PressedNameColour : NameColour;
    if (world) {
        renderWorld(cubeshire, contentWidth(), nameColour);
        renderDeleteIcon(cubeshire, mouseX, mouseY);
    } else if (lanServer) {
        renderLan(cubeshire);
    } else if (externalServer) {
        renderExternal(cubeshire, nameColour);
        renderDeleteIcon(cubeshire, mouseX, mouseY);
    }
}

void LocalServerListItemElement::renderWorld(Cubeshire* cubeshire, int rowWidth, int nameColour) {
    Font* font = cubeshire->font.get();
    if (font == nullptr) return;
    const float left = static_cast<float>(x + 5);
    font->drawShadow(world->levelName, left, static_cast<float>(y + 5), nameColour);
    // A damaged world shows the notice in place of its type, date and seed. The delete icon is
    // drawn by render afterwards, so it still appears in edit mode.
    if (world->damaged) {
        font->drawShadow(WorldSelectionList::DamagedText, left, static_cast<float>(y + 16),
                         WorldSelectionList::DamagedColour);
        return;
    }
    // Any game type other than 1 is labelled "Survival".
    const std::string type = world->gameType == 1 ? "Creative" : "Survival";
    font->drawShadow(type, left, static_cast<float>(y + 16), GreyText);
    font->drawShadow(getLastPlayedString(), left + static_cast<float>(font->width(type) + 10),
                     static_cast<float>(y + 16), GreyText);
    if (!editMode) return;
    const std::string seedLabel = "Seed:";
    // Right-aligned within rowWidth, which already excludes the icon: with x 0, rowWidth 168 and a
    // label 40 wide, the text starts at 123.
    font->drawShadow(seedLabel, static_cast<float>(x + rowWidth - font->width(seedLabel) - 5),
                     static_cast<float>(y + 5), GreyText);
    font->drawShadow(seedText, static_cast<float>(x + rowWidth - seedTextWidth - 5), static_cast<float>(y + 16),
                     GreyText);
}

void LocalServerListItemElement::renderLan(Cubeshire* cubeshire) {
    Font* font = cubeshire->font.get();
    if (font != nullptr) {
        font->drawShadow(lanServer->name, static_cast<float>(x + 5), static_cast<float>(y + 5), LanNameColour);
        font->drawShadow("World on wifi: " + lanServer->address.ToString(false), static_cast<float>(x + 5),
                         static_cast<float>(y + 16), GreyText);
    }
    if (!cubeshire->textures) return;
    // Three frames of the signal, four ticks each.
    const int frame = (tickCount / 4) % 3;
    cubeshire->textures->loadAndBindTexture(SpriteSheet);
    // The GL colour outlasts the draw that set it, so white is set here to keep the sprite from
    // being tinted.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    // The frame picks the source row 48, 24 or 0: tick 9 gives frame 2 and row 0, and tick 12 is
    // back at row 48. The 24 by 24 source is drawn at half size.
    blit(width - 14, y + 9, 192, 48 - frame * 24, 12, 12, 24, 24);
}

void LocalServerListItemElement::renderExternal(Cubeshire* cubeshire, int nameColour) {
    Font* font = cubeshire->font.get();
    if (font == nullptr) return;
    font->drawShadow(externalServer->name, static_cast<float>(x + 5), static_cast<float>(y + 5), nameColour);
    font->drawShadow(addressText(externalServer->address, externalServer->port), static_cast<float>(x + 5),
                     static_cast<float>(y + 16), GreyText);
}

void LocalServerListItemElement::renderDeleteIcon(Cubeshire* cubeshire, int mouseX, int mouseY) {
    // The icon exists only in edit mode, so this test stands in for a check of editMode.
    if (deleteIcon) deleteIcon->render(cubeshire, mouseX, mouseY);
}
