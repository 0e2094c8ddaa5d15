/*
 * Holds the player's settings, changes them for the menus and moves them to and from a file of
 * key:value lines. init() sets the owner, folder and defaults; update() then lays the file's
 * values over them, and save() writes the stored set back. Callers name a setting by the address
 * of a static Option object, which the getters, set() and toggle() compare with their lists.
 * toggle() and the numeric set() calls report to the owning game object; toggle() also saves,
 * while set() leaves saving to the caller.
 */
#include "client/Options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "client/Cubeshire.h"
#include "client/I18n.h"
#include "client/OptionStrings.h"
#include "client/User.h"
#include "network/LoginNames.h"
#include "online/TarvokConnector.h"
#include "platform/AppPlatform.h"
#include "util/SharedConstants.h"
#include "util/Util.h"

using Option = Options::Option;

// Each Option is recognised by its address, so a copy with the same kind, key and number matches
// nothing. A new toggle needs a line in both getBooleanValue() and toggle(), and in save() and
// applyToken() if it is to outlast the session.
const Option Option::MUSIC(Option::KIND_PROGRESS, "options.music", 0);
const Option Option::SOUND(Option::KIND_PROGRESS, "options.sound", 1);
const Option Option::INVERT_MOUSE(Option::KIND_TOGGLE, "options.invertMouse", 2);
const Option Option::SENSITIVITY(Option::KIND_PROGRESS, "options.sensitivity", 3);
const Option Option::RENDER_DISTANCE(Option::KIND_STEP, "options.renderDistance", 4);
const Option Option::VIEW_BOBBING(Option::KIND_TOGGLE, "options.viewBobbing", 5);
const Option Option::LIMIT_FRAMERATE(Option::KIND_TOGGLE, "options.limitFramerate", 7);
const Option Option::DIFFICULTY(Option::KIND_STEP, "options.difficulty", 8);
const Option Option::GRAPHICS(Option::KIND_TOGGLE, "options.graphics", 9);
const Option Option::GUI_SCALE(Option::KIND_STEP, "options.guiScale", 11);
const Option Option::THIRD_PERSON(Option::KIND_TOGGLE, "options.thirdperson", 12);
const Option Option::HIDE_GUI(Option::KIND_TOGGLE, "options.hidegui", 13);
const Option Option::SERVER_VISIBLE(Option::KIND_TOGGLE, "options.servervisible", 14);
const Option Option::LEFT_HANDED(Option::KIND_TOGGLE, "options.lefthanded", 15);
const Option Option::USE_TOUCHSCREEN(Option::KIND_TOGGLE, "options.usetouchscreen", 16);
const Option Option::USE_TOUCH_JOYPAD(Option::KIND_TOGGLE, "options.usetouchpad", 17);
const Option Option::DESTROY_VIBRATION(Option::KIND_TOGGLE, "options.destroyvibration", 18);
const Option Option::FANCY_SKIES(Option::KIND_TOGGLE, "options.fancyskies", 19);
const Option Option::ANIMATE_TEXTURES(Option::KIND_TOGGLE, "options.animatetextures", 20);
const Option Option::PIXELS_PER_MILLIMETER(Option::KIND_PROGRESS, "options.pixelspermilimeter", 21);
const Option Option::NAME(Option::KIND_TEXT, "options.name", 22);

const std::vector<int> Options::RENDERDISTANCE_LEVELS = {3, 2, 1, 0};
const std::vector<int> Options::DIFFICULTY_LEVELS = {0, 2};
// The name a copy plays under until its player picks one is the one the
// host knows as unpicked.
const char* const Options::DEFAULT_PLAYER_NAME = LoginNames::DEFAULT_NAME;

namespace {

// The step options cycle through four values.
constexpr int STEP_MASK = 3;

float clampDensity(float v) {
    if (v > Options::MAX_PIXELS_PER_MILLIMETER) v = Options::MAX_PIXELS_PER_MILLIMETER;
    // Written as a negated comparison so that NaN, which fails every ordered comparison, ends up
    // at the minimum too.
    if (!(v > Options::MIN_PIXELS_PER_MILLIMETER)) v = Options::MIN_PIXELS_PER_MILLIMETER;
    return v;
}

// std::clamp passes NaN through, so callers filter it out first: set() with isfinite, applyToken()
// by way of readFloat().
float clampUnit(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A stored 7 becomes 3 and -1 becomes 0, unlike toggle(), which wraps around.
int clampStep(int v) { return std::clamp(v, 0, STEP_MASK); }

}  // namespace

Options::Options() { initDefaultValues(); }

// The owner is set before the defaults because they ask it for the platform. Settings changed
// earlier are reset, and the file is not read until update().
void Options::init(Cubeshire* owner, const std::string& settingsFolder) {
    cubeshire = owner;
    optionsFile.setSettingsFolderPath(settingsFolder);
    initDefaultValues();
}

// Prefers the owner's platform and falls back to the global one, which may be null, so callers
// test the result.
AppPlatform* Options::platform() const {
    if (cubeshire != nullptr && cubeshire->platform() != nullptr) return cubeshire->platform();
    return AppPlatform::_singleton;
}

bool Options::supportNonTouchscreen() const {
    if (cubeshire != nullptr) return cubeshire->supportNonTouchscreen();
    AppPlatform* p = platform();
    return p == nullptr || !p->supportsTouchscreen();
}

void Options::initDefaultValues() {
    musicVolume = 1.0f;
    soundVolume = 1.0f;
    sensitivity = 0.5f;
    invertYMouse = false;
    viewDistance = 2;
    bobView = true;
    limitFramerate = false;
    fancyGraphics = true;
    inputFlag = false;
    isLeftHanded = false;
    destroyVibration = true;
    difficulty = 2;
    hideGui = false;
    thirdPersonView = false;
    cameraFlag = false;
    flySpeed = 1.0f;
    guiScale = 0;
    username = DEFAULT_PLAYER_NAME;
    serverVisible = true;
    useTouchJoypad = false;
    // Touch controls by default only where the platform has a touch screen,
    // so that a first start on the desktop plays with mouse and keyboard.
    useTouchscreen = !supportNonTouchscreen();
    fancySkies = true;
    animateTextures = true;
    lastMajorVersion = lastMinorVersion = lastPatchVersion = lastBetaVersion = 0;
    AppPlatform* p = platform();
    pixelsPerMillimeter = clampDensity(p != nullptr ? p->getPixelsPerMillimeter() : 10.0f);

    // Some codes serve twice: 19, 20 and 23 are bound both to an action in play and to one in the
    // menus. Rebinding one mapping leaves its twin as it was.
    keyUp = KeyMapping("key.forward", 19);
    keyLeft = KeyMapping("key.left", 21);
    keyDown = KeyMapping("key.back", 20);
    keyRight = KeyMapping("key.right", 22);
    keyJump = KeyMapping("key.jump", 23);
    keyInventory = KeyMapping("key.inventory", 69);
    keyDrop = KeyMapping("key.drop", 81);
    keyChat = KeyMapping("key.chat", 84);
    keyFog = KeyMapping("key.fog", 70);
    keySneak = KeyMapping("key.sneak", 10);
    keyCraft = KeyMapping("key.crafting", 109);
    keyDestroy = KeyMapping("key.destroy", 102);
    keyUse = KeyMapping("key.use", 103);
    keyMenuNext = KeyMapping("key.menu.next", 20);
    keyMenuPrevious = KeyMapping("key.menu.previous", 19);
    keyMenuOk = KeyMapping("key.menu.ok", 23);
    keyMenuCancel = KeyMapping("key.menu.cancel", 4);

    // The table that setKey indexes; the crafting mapping has no entry.
    KeyMapping* const table[KEY_MAPPING_COUNT] = {&keyUp,    &keyLeft,    &keyDown,     &keyRight,
                                                  &keyJump,  &keySneak,   &keyDrop,     &keyInventory,
                                                  &keyChat,  &keyFog,     &keyDestroy,  &keyUse,
                                                  &keyMenuNext, &keyMenuPrevious, &keyMenuOk, &keyMenuCancel};
    // The order here is the index order of setKey(), so index 5 is sneak and 6 is drop, unlike the
    // assignments above. The entries point at members of this object and hold only while it stays
    // at its address.
    std::copy(std::begin(table), std::end(table), keyMappings);
    additionalHiddenOptions.clear();
}

bool Options::getBooleanValue(const Option* option) const {
    if (option == &Option::INVERT_MOUSE) return invertYMouse;
    if (option == &Option::VIEW_BOBBING) return bobView;
    if (option == &Option::LIMIT_FRAMERATE) return limitFramerate;
    if (option == &Option::THIRD_PERSON) return thirdPersonView;
    if (option == &Option::HIDE_GUI) return hideGui;
    if (option == &Option::SERVER_VISIBLE) return serverVisible;
    if (option == &Option::LEFT_HANDED) return isLeftHanded;
    if (option == &Option::USE_TOUCHSCREEN) return useTouchscreen;
    if (option == &Option::USE_TOUCH_JOYPAD) return useTouchJoypad;
    if (option == &Option::DESTROY_VIBRATION) return destroyVibration;
    if (option == &Option::FANCY_SKIES) return fancySkies;
    if (option == &Option::ANIMATE_TEXTURES) return animateTextures;
    if (option == &Option::GRAPHICS) return fancyGraphics;
    return false;
}

// Values are in the option's own range, from getProgrssMin() to getProgrssMax(): 0 to 1, except
// for pixel density.
float Options::getProgressValue(const Option* option) const {
    if (option == &Option::MUSIC) return musicVolume;
    if (option == &Option::SOUND) return soundVolume;
    if (option == &Option::SENSITIVITY) return sensitivity;
    if (option == &Option::PIXELS_PER_MILLIMETER) return pixelsPerMillimeter;
    return 0.0f;
}

float Options::getProgrssMin(const Option* option) const {
    return option == &Option::PIXELS_PER_MILLIMETER ? MIN_PIXELS_PER_MILLIMETER : 0.0f;
}

float Options::getProgrssMax(const Option* option) const {
    return option == &Option::PIXELS_PER_MILLIMETER ? MAX_PIXELS_PER_MILLIMETER : 1.0f;
}

int Options::getIntValue(const Option* option) const {
    if (option == &Option::DIFFICULTY) return difficulty;
    if (option == &Option::RENDER_DISTANCE) return viewDistance;
    return 0;
}

std::string Options::getStringValue(const Option* option) const {
    return option == &Option::NAME ? username : std::string();
}

std::vector<int> Options::getValues(const Option* option) const {
    if (option == &Option::DIFFICULTY) return DIFFICULTY_LEVELS;
    if (option == &Option::RENDER_DISTANCE) return RENDERDISTANCE_LEVELS;
    return {};
}

std::string Options::getDescription(const Option*, std::string text) const { return text; }

// The owner is told the value as passed in, while the field holds the clamped one: 9 is announced
// as 9 and stored as 3.
void Options::set(const Option* option, int value) {
    if (option == &Option::DIFFICULTY) difficulty = clampStep(value);
    if (option == &Option::RENDER_DISTANCE) viewDistance = clampStep(value);
    notifyOptionUpdate(option, value);
}

void Options::set(const Option* option, float value) {
    // NaN and infinity leave the setting as it was.
    if (std::isfinite(value)) {
        if (option == &Option::MUSIC) musicVolume = clampUnit(value);
        if (option == &Option::SOUND) soundVolume = clampUnit(value);
        if (option == &Option::SENSITIVITY) sensitivity = clampUnit(value);
        if (option == &Option::PIXELS_PER_MILLIMETER) pixelsPerMillimeter = clampDensity(value);
    }
    notifyOptionUpdate(option, value);
}

// The name goes to the user object in its cleaned form, so both copies agree. This path sends no
// optionUpdated() call.
void Options::set(const Option* option, const std::string& value) {
    if (option != &Option::NAME) return;
    setName(value);
    if (cubeshire != nullptr && cubeshire->user != nullptr) cubeshire->user->name = username;
}

void Options::setName(const std::string& name) { username = sanitizeName(name); }

// Works in four steps: drop bytes the file format cannot hold, cut to the line length, trim
// blanks, and fall back to the default name when nothing is left. Trimming follows the cut, which
// may itself leave a blank at the end.
std::string Options::sanitizeName(const std::string& name) {
    std::string clean;
    clean.reserve(name.size());
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are kept, so UTF-8 letters pass; only ':' and control characters go.
        if (c == ':' || byte < 0x20 || byte == 0x7f) continue;
        clean.push_back(c);
    }
    // A name longer than its line of the file holds would come back in
    // pieces that shift every option after it; it is cut, never inside a
    // character.
    const size_t maxBytes = OptionsFile::MAX_LINE_LENGTH -
                            std::char_traits<char>::length(OptionStrings::Multiplayer_Username) - 2;
    if (clean.size() > maxBytes) {
        // clean[cut] is the first byte to go. If it is a continuation byte (binary 10xxxxxx), the
        // cut moves back to the lead byte: a three-byte character that starts one byte before the
        // limit moves the cut back by one and is dropped whole.
        size_t cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0) == 0x80) cut--;
        clean.resize(cut);
    }
    // Blanks at the ends would not survive a round trip through the file.
    clean = Util::stringTrim(clean);
    return clean.empty() ? std::string(DEFAULT_PLAYER_NAME) : clean;
}

// Flips a flag or steps a number, then notifies and saves. `step` matters only to the numeric
// options and may be negative.
void Options::toggle(const Option* option, int step) {
    bool* flag = nullptr;
    if (option == &Option::INVERT_MOUSE) flag = &invertYMouse;
    if (option == &Option::VIEW_BOBBING) flag = &bobView;
    if (option == &Option::LIMIT_FRAMERATE) flag = &limitFramerate;
    if (option == &Option::THIRD_PERSON) flag = &thirdPersonView;
    if (option == &Option::HIDE_GUI) flag = &hideGui;
    if (option == &Option::SERVER_VISIBLE) flag = &serverVisible;
    if (option == &Option::LEFT_HANDED) flag = &isLeftHanded;
    if (option == &Option::USE_TOUCHSCREEN) flag = &useTouchscreen;
    if (option == &Option::USE_TOUCH_JOYPAD) flag = &useTouchJoypad;
    if (option == &Option::DESTROY_VIBRATION) flag = &destroyVibration;
    if (option == &Option::FANCY_SKIES) flag = &fancySkies;
    if (option == &Option::ANIMATE_TEXTURES) flag = &animateTextures;
    if (option == &Option::GRAPHICS) flag = &fancyGraphics;

    // Carries the new state of a flag; for the numeric options it stays false and the new number
    // is in the field.
    bool announced = false;
    if (flag != nullptr) {
        *flag = !*flag;
        announced = *flag;
    } else if (option == &Option::RENDER_DISTANCE) {
        // The mask wraps both ways: from 3 a step of 1 gives 0, from 0 a step of -1 gives 3.
        viewDistance = (viewDistance + step) & STEP_MASK;
    } else if (option == &Option::GUI_SCALE) {
        guiScale = (guiScale + step) & STEP_MASK;
    } else if (option == &Option::DIFFICULTY) {
        difficulty = (difficulty + step) & STEP_MASK;
    }
    notifyOptionUpdate(option, announced);
    save();
}

// The overloads hand the value on with its type, which picks the matching optionUpdated(); without
// an owner nothing is sent.
void Options::notifyOptionUpdate(const Option* option, int value) {
    if (cubeshire != nullptr) cubeshire->optionUpdated(option, value);
}

void Options::notifyOptionUpdate(const Option* option, float value) {
    if (cubeshire != nullptr) cubeshire->optionUpdated(option, value);
}

void Options::notifyOptionUpdate(const Option* option, bool value) {
    if (cubeshire != nullptr) cubeshire->optionUpdated(option, value);
}

bool Options::hideOption(const Option* option) const {
    // Where touch is the only way to play, the choice of turning it off is not shown.
    if (option == &Option::USE_TOUCHSCREEN && !supportNonTouchscreen()) return true;
    return std::find(additionalHiddenOptions.begin(), additionalHiddenOptions.end(), option) !=
           additionalHiddenOptions.end();
}

// Replaces the earlier list; the entries must be the static Option objects, since hideOption()
// compares addresses.
void Options::setAdditionalHiddenOptions(const std::vector<const Option*>& options) {
    additionalHiddenOptions = options;
}

// Only the name is ever locked: it may change while the connector reports status 0, or when there
// is no owner or connector.
bool Options::canModify(const Option* option) const {
    if (option != &Option::NAME || cubeshire == nullptr || cubeshire->connector == nullptr) return true;
    return cubeshire->connector->getConnectionStatus() == 0;
}

// The code is taken as it is, so two actions may share one key. An index outside the table changes
// nothing and returns false.
bool Options::setKey(int index, int code) {
    if (index < 0 || index >= KEY_MAPPING_COUNT) return false;
    keyMappings[index]->key = code;
    save();
    return true;
}

// The pointer leads into this object and shows later rebinding; it is null for an index outside
// the table.
const KeyMapping* Options::getKeyMapping(int index) const {
    return index >= 0 && index < KEY_MAPPING_COUNT ? keyMappings[index] : nullptr;
}

std::string Options::getMessage(const Option*) const { return "Options::getMessage - Not implemented"; }

std::string Options::getKeyMessage(int) const { return "Options::getKeyMessage not implemented"; }

std::string Options::getKeyDescription(int) const { return "Options::getKeyDescription not implemented"; }

std::string Options::formatDescriptionString(const Option*, const char* format, const char** names, int index) const {
    if (format == nullptr) return {};
    const std::string name = names != nullptr && index >= 0 && names[index] != nullptr ? names[index] : "";
    // The result holds at most 99 characters; snprintf cuts longer text and still ends it. The
    // format is given one string argument, so it may use a single %s.
    char text[100];
    std::snprintf(text, sizeof(text), format, I18n::get(name).c_str());
    return text;
}

// With sensitivity from 0 to 1 the result runs from 0.3 to about 0.775; the default 0.5 gives
// about 0.493. The added 0.3 keeps the result above zero at the lowest setting.
float Options::getLookSensitivity() const {
    // Each step in single precision, as the look code has always felt.
    const float scaled = sensitivity * 1.1f;
    const float curved = static_cast<float>(std::pow(scaled, 1.3f) * 0.42f);
    return curved + 0.3f;
}

// Text that is neither leaves `out` untouched, so a damaged line keeps the present setting even
// though applyToken() ignores the result.
bool Options::readBool(const std::string& text, bool& out) {
    const std::string t = Util::stringTrim(text);
    if (t == "true" || t == "1" || t == "YES") {
        out = true;
        return true;
    }
    if (t == "false" || t == "0" || t == "NO") {
        out = false;
        return true;
    }
    return false;
}

// A number may be written as a word, so a flag's text still reads as 1 or 0. The scan stops at the
// first character that does not fit: 12abc gives 12.
bool Options::readInt(const std::string& text, int& out) {
    if (text == "true" || text == "YES") {
        out = 1;
        return true;
    }
    if (text == "false" || text == "NO") {
        out = 0;
        return true;
    }
    return std::sscanf(text.c_str(), "%d", &out) == 1;
}

bool Options::readFloat(const std::string& text, float& out) {
    if (text == "true" || text == "YES") {
        out = 1.0f;
        return true;
    }
    if (text == "false" || text == "NO") {
        out = 0.0f;
        return true;
    }
    float value = 0.0f;
    // "nan" and "inf" scan as numbers but are no setting.
    if (std::sscanf(text.c_str(), "%f", &value) != 1 || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Give these overloads a std::string for text: a bare char pointer would choose the bool overload,
// as that conversion ranks above building a string.
void Options::addOptionToSaveOutput(std::vector<std::string>& lines, const std::string& key, const std::string& value) {
    lines.push_back(key + ":" + value);
}

void Options::addOptionToSaveOutput(std::vector<std::string>& lines, const std::string& key, int value) {
    lines.push_back(key + ":" + std::to_string(value));
}

void Options::addOptionToSaveOutput(std::vector<std::string>& lines, const std::string& key, bool value) {
    addOptionToSaveOutput(lines, key, value ? 1 : 0);
}

void Options::addOptionToSaveOutput(std::vector<std::string>& lines, const std::string& key, float value) {
    char text[32];
    // %g keeps six significant digits, so 0.12345678 is stored as 0.123457 and reads back slightly
    // changed.
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    lines.push_back(key + ":" + text);
}

// Tokens alternate between key and value. Settings whose keys the file lacks keep their present
// value, and a repeated key is applied again, so a later valid line wins.
void Options::update() {
    const std::vector<std::string> tokens = optionsFile.getOptionStrings();
    // A last key without a value is not interpreted.
    for (size_t i = 0; i + 1 < tokens.size(); i += 2) applyToken(tokens[i], tokens[i + 1]);
}

void Options::applyToken(const std::string& key, const std::string& value) {
    struct BoolKey {
        const char* key;
        bool Options::*field;
    };
    // Member pointers let one loop serve the plain flags. Flags that need more than reading, such
    // as the joypad, have a branch further down.
    static const BoolKey BOOL_KEYS[] = {
        {OptionStrings::Multiplayer_ServerVisible, &Options::serverVisible},
        {OptionStrings::Graphics_FancyGraphics, &Options::fancyGraphics},
        {OptionStrings::Graphics_FancySkies, &Options::fancySkies},
        {OptionStrings::Graphics_AnimateTextures, &Options::animateTextures},
        {OptionStrings::Graphics_HideGUI, &Options::hideGui},
        {OptionStrings::Controls_InvertMouse, &Options::invertYMouse},
        {OptionStrings::Controls_IsLefthanded, &Options::isLeftHanded},
        {OptionStrings::Controls_FeedbackVibration, &Options::destroyVibration},
        {OptionStrings::Game_ThirdPerson, &Options::thirdPersonView},
    };
    struct IntKey {
        const char* key;
        int Options::*field;
    };
    static const IntKey VERSION_KEYS[] = {
        {OptionStrings::Last_Game_Version_Major, &Options::lastMajorVersion},
        {OptionStrings::Last_Game_Version_Minor, &Options::lastMinorVersion},
        {OptionStrings::Last_Game_Version_Patch, &Options::lastPatchVersion},
        {OptionStrings::Last_Game_Version_Beta, &Options::lastBetaVersion},
    };

    if (key == OptionStrings::Multiplayer_Username) {
        setName(value);
        return;
    }
    for (const BoolKey& entry : BOOL_KEYS) {
        if (key == entry.key) {
            readBool(value, this->*entry.field);
            return;
        }
    }
    if (key == OptionStrings::Controls_Sensitivity) {
        // Kept as the player chose it; the look code applies its curve.
        float v = 0.0f;
        if (readFloat(value, v)) sensitivity = clampUnit(v);
    } else if (key == OptionStrings::Controls_UseTouchJoypad) {
        readBool(value, useTouchJoypad);
        // The joypad needs touch controls: a stored 1 is dropped when they are off.
        const bool touch = cubeshire != nullptr ? cubeshire->useTouchscreen() : useTouchscreen;
        if (!touch) useTouchJoypad = false;
    } else if (key == OptionStrings::Controls_UseTouchScreen) {
        if (supportNonTouchscreen()) readBool(value, useTouchscreen);
        useTouchscreen = false;
    } else if (key == OptionStrings::Graphics_RenderDistance) {
        int v = 0;
        // Out-of-range numbers are pulled in, so 9 is read as 3; unreadable text keeps the present
        // distance.
        if (readInt(value, v)) viewDistance = clampStep(v);
    } else if (key == OptionStrings::Graphics_PixelsPerMilimeter) {
        float v = 0.0f;
        if (readFloat(value, v)) pixelsPerMillimeter = clampDensity(v);
    } else if (key == OptionStrings::AUDIO_Sound) {
        float v = 0.0f;
        if (readFloat(value, v)) soundVolume = clampUnit(v);
    } else if (key == OptionStrings::Game_DifficultyLevel) {
        readInt(value, difficulty);
        // A stored 1 or 3 becomes 2, as DIFFICULTY_LEVELS offers only 0 and 2.
        if (difficulty != 0 && difficulty != 2) difficulty = 2;
    } else {
        for (const IntKey& entry : VERSION_KEYS) {
            if (key == entry.key) {
                readInt(value, this->*entry.field);
                return;
            }
        }
    }
}

// Collects all lines first and hands them over in one call. A line is of use only if applyToken()
// knows its key, so add to both together. The argument's type picks the format: bools as 1 or 0,
// floats through %g.
void Options::save() {
    std::vector<std::string> lines;
    addOptionToSaveOutput(lines, OptionStrings::Multiplayer_Username, username);
    addOptionToSaveOutput(lines, OptionStrings::Game_DifficultyLevel, difficulty);
    addOptionToSaveOutput(lines, OptionStrings::Game_ThirdPerson, thirdPersonView);
    addOptionToSaveOutput(lines, OptionStrings::Graphics_PixelsPerMilimeter, pixelsPerMillimeter);
    addOptionToSaveOutput(lines, OptionStrings::Multiplayer_ServerVisible, serverVisible);
    addOptionToSaveOutput(lines, OptionStrings::Controls_Sensitivity, sensitivity);
    addOptionToSaveOutput(lines, OptionStrings::Controls_InvertMouse, invertYMouse);
    addOptionToSaveOutput(lines, OptionStrings::Controls_IsLefthanded, isLeftHanded);
    addOptionToSaveOutput(lines, OptionStrings::Controls_UseTouchScreen, useTouchscreen);
    addOptionToSaveOutput(lines, OptionStrings::Controls_UseTouchJoypad, useTouchJoypad);
    addOptionToSaveOutput(lines, OptionStrings::Controls_FeedbackVibration, destroyVibration);
    addOptionToSaveOutput(lines, OptionStrings::Graphics_RenderDistance, viewDistance);
    addOptionToSaveOutput(lines, OptionStrings::Graphics_FancyGraphics, fancyGraphics);
    addOptionToSaveOutput(lines, OptionStrings::Graphics_FancySkies, fancySkies);
    addOptionToSaveOutput(lines, OptionStrings::Graphics_AnimateTextures, animateTextures);
    addOptionToSaveOutput(lines, OptionStrings::Graphics_HideGUI, hideGui);
    addOptionToSaveOutput(lines, OptionStrings::AUDIO_Sound, soundVolume);
    addOptionToSaveOutput(lines, OptionStrings::Last_Game_Version_Major, lastMajorVersion);
    addOptionToSaveOutput(lines, OptionStrings::Last_Game_Version_Minor, lastMinorVersion);
    addOptionToSaveOutput(lines, OptionStrings::Last_Game_Version_Patch, lastPatchVersion);
    addOptionToSaveOutput(lines, OptionStrings::Last_Game_Version_Beta, lastBetaVersion);
    optionsFile.save(lines);
}

void Options::validateVersion() {
    if (SharedConstants::isVesion(lastMajorVersion, lastMinorVersion, lastPatchVersion, lastBetaVersion)) return;
    if (cubeshire != nullptr) {
        // Called before the numbers below are replaced, so the owner sees the version that ran
        // last.
        cubeshire->onUpdatedClient(lastMajorVersion, lastMinorVersion, lastPatchVersion, lastBetaVersion);
    }
    lastMajorVersion = SharedConstants::MAJOR;
    lastMinorVersion = SharedConstants::MINOR;
    lastPatchVersion = SharedConstants::PATCH;
    lastBetaVersion = SharedConstants::BETA;
    // Saved at once, so the next start with this version can find a match and return early.
    save();
}
