/*
 * Holds the current settings in plain fields and describes them by static Option objects that
 * carry just a kind, a caption key and an ordinal. A caller passes a descriptor's address to a
 * getter, set or toggle; the value itself lives in Options, so the descriptors stay constant. Key
 * mappings are reached by index instead, through setKey and getKeyMapping. For storage, the
 * addOptionToSaveOutput overloads take a key with a typed value, and optionsFile does the disk
 * reading and writing.
 */
#pragma once

#include <string>
#include <vector>

#include "client/KeyMapping.h"
#include "client/OptionsFile.h"

// Pointers to these two are enough here, while KeyMapping and OptionsFile are held by value and so
// need their full definitions.
class AppPlatform;
class Cubeshire;

// The user's settings. Code names a setting by the address of its static
// descriptor and reads or changes it only through these operations; every
// change is announced to the main game object.
class Options {
public:
    class Option {
    public:
        // With one of these four numbers as its kind, an option answers true to exactly one of the
        // is... tests; with another number it answers false to all four.
        static constexpr int KIND_TOGGLE = 0;
        static constexpr int KIND_PROGRESS = 1;
        static constexpr int KIND_TEXT = 2;
        static constexpr int KIND_STEP = 3;

        // The caption is copied into a std::string, so it must not be null, though the caller's
        // buffer need not outlive the call.
        Option(int optionKind, const char* caption, int optionOrdinal)
            : kind(optionKind), captionKey(caption), ordinal(optionOrdinal) {}
        // An option is recognised by its address. A copy of MUSIC would have equal fields and
        // still not compare equal to &MUSIC.
        Option(const Option&) = delete;
        Option& operator=(const Option&) = delete;

        bool isToggle() const { return kind == KIND_TOGGLE; }
        bool isProgress() const { return kind == KIND_PROGRESS; }
        bool isText() const { return kind == KIND_TEXT; }
        bool isStep() const { return kind == KIND_STEP; }
        const std::string& getCaptionId() const { return captionKey; }
        int getId() const { return ordinal; }

        const int kind;
        const std::string captionKey;
        const int ordinal;

        // These are declarations; each needs one definition in a source file. Their std::string
        // member makes them initialise at run time, so a static initialiser in another source file
        // may take their addresses but must not rely on their contents.
        static const Option MUSIC;
        static const Option SOUND;
        static const Option INVERT_MOUSE;
        static const Option SENSITIVITY;
        static const Option RENDER_DISTANCE;
        static const Option VIEW_BOBBING;
        static const Option LIMIT_FRAMERATE;
        static const Option DIFFICULTY;
        static const Option GRAPHICS;
        static const Option GUI_SCALE;
        static const Option THIRD_PERSON;
        static const Option HIDE_GUI;
        static const Option SERVER_VISIBLE;
        static const Option LEFT_HANDED;
        static const Option USE_TOUCHSCREEN;
        static const Option USE_TOUCH_JOYPAD;
        static const Option DESTROY_VIBRATION;
        static const Option FANCY_SKIES;
        static const Option ANIMATE_TEXTURES;
        static const Option PIXELS_PER_MILLIMETER;
        static const Option NAME;
    };

    static const std::vector<int> RENDERDISTANCE_LEVELS;
    static const std::vector<int> DIFFICULTY_LEVELS;
    static const char* const DEFAULT_PLAYER_NAME;
    static constexpr int KEY_MAPPING_COUNT = 16;
    static constexpr float MIN_PIXELS_PER_MILLIMETER = 3.0f;
    static constexpr float MAX_PIXELS_PER_MILLIMETER = 12.0f;

    Options();
    // A memberwise copy would duplicate the raw pointers in keyMappings and cubeshire, leaving two
    // objects that share the same targets.
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;

    void init(Cubeshire* owner, const std::string& settingsFolder);
    void load() {}
    void initDefaultValues();

    bool getBooleanValue(const Option* option) const;
    float getProgressValue(const Option* option) const;
    float getProgrssMin(const Option* option) const;
    float getProgrssMax(const Option* option) const;
    int getIntValue(const Option* option) const;
    std::string getStringValue(const Option* option) const;
    std::vector<int> getValues(const Option* option) const;
    std::string getDescription(const Option* option, std::string text) const;

    // Values outside an option's range are brought into it.
    void set(const Option* option, int value);
    // The argument's type picks the overload: 1 goes to int and 1.0f to float, while a plain 1.0
    // is a double and does not compile, because int and float match it equally well.
    void set(const Option* option, float value);
    // Only the player name; ':' and control characters are left out.
    void set(const Option* option, const std::string& value);
    void toggle(const Option* option, int step);

    void notifyOptionUpdate(const Option* option, int value);
    void notifyOptionUpdate(const Option* option, float value);
    void notifyOptionUpdate(const Option* option, bool value);

    bool hideOption(const Option* option) const;
    void setAdditionalHiddenOptions(const std::vector<const Option*>& options);
    bool canModify(const Option* option) const;

    // Changes the code of one of the sixteen key mappings; false for an index
    // outside the table.
    bool setKey(int index, int code);
    // The mapping comes back const, so a key code is changed through setKey and not through this
    // pointer.
    const KeyMapping* getKeyMapping(int index) const;

    std::string getMessage(const Option* option) const;
    std::string getKeyMessage(int index) const;
    std::string getKeyDescription(int index) const;
    // The names array arrives without a length, so the caller must make sure that index lies
    // inside it.
    std::string formatDescriptionString(const Option* option, const char* format, const char** names, int index) const;

    // The mouse sensitivity as the look code uses it; the stored value is
    // the one the player chose.
    float getLookSensitivity() const;

    // options.txt.
    void update();
    void save();
    void validateVersion();

    // The return value is separate from the parsed one in out, so a stored false or 0 is not
    // confused with text that failed to parse.
    static bool readBool(const std::string& text, bool& out);
    static bool readInt(const std::string& text, int& out);
    static bool readFloat(const std::string& text, float& out);
    static void addOptionToSaveOutput(std::vector<std::string>& lines, const std::string& key, const std::string& value);
    static void addOptionToSaveOutput(std::vector<std::string>& lines, const std::string& key, int value);
    // A string literal passed as the value selects this overload, since pointer to bool is a
    // built-in conversion and outranks constructing a std::string. Wrap literal text in
    // std::string to reach the text overload.
    static void addOptionToSaveOutput(std::vector<std::string>& lines, const std::string& key, bool value);
    static void addOptionToSaveOutput(std::vector<std::string>& lines, const std::string& key, float value);

    // A player name that cannot break the options file: no ':' and no control
    // characters; nothing left gives the default name.
    static std::string sanitizeName(const std::string& name);

    // These fields are public, but assigning one directly neither brings the value into range nor
    // announces it; set and toggle are the way to change a setting.
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
    float sensitivity = 0.5f;
    bool invertYMouse = false;
    int viewDistance = 2;
    bool bobView = true;
    bool limitFramerate = false;
    bool fancyGraphics = true;
    bool inputFlag = false;
    bool isLeftHanded = false;
    bool destroyVibration = true;

    KeyMapping keyUp, keyLeft, keyDown, keyRight, keyJump, keyInventory, keyDrop, keyChat, keyFog, keySneak,
        keyCraft, keyDestroy, keyUse, keyMenuNext, keyMenuPrevious, keyMenuOk, keyMenuCancel;
    // Every slot starts null and has to be filled before it is dereferenced.
    KeyMapping* keyMappings[KEY_MAPPING_COUNT] = {};

    // Not owned: the class declares no destructor, so destroying the settings leaves the game
    // object alone.
    Cubeshire* cubeshire = nullptr;
    int difficulty = 2;
    bool hideGui = false;
    bool thirdPersonView = false;
    bool cameraFlag = false;
    float flySpeed = 1.0f;
    int guiScale = 0;
    std::string username = DEFAULT_PLAYER_NAME;
    bool serverVisible = true;
    bool useTouchJoypad = false;
    bool useTouchscreen = false;
    bool fancySkies = true;
    bool animateTextures = true;
    int lastMajorVersion = 0, lastMinorVersion = 0, lastPatchVersion = 0, lastBetaVersion = 0;
    // The default has to lie between MIN_PIXELS_PER_MILLIMETER and MAX_PIXELS_PER_MILLIMETER; 10
    // is inside 3 to 12.
    float pixelsPerMillimeter = 10.0f;
    // Runs the profiler and its overlay each frame; not an option item and
    // not saved.
    bool debug = false;
    OptionsFile optionsFile;
    // Holds addresses only, so the listed options must outlive this object, as the static
    // descriptors do.
    std::vector<const Option*> additionalHiddenOptions;

private:
    AppPlatform* platform() const;
    bool supportNonTouchscreen() const;
    void applyToken(const std::string& key, const std::string& value);
    void setName(const std::string& name);
};
