/*
 * Names settings in the options file: Options::save() and Options::applyToken() share these
 * constants, so changing a text makes the value in an existing file go unread. A key must not
 * contain ':', which separates it from its value.
 */
#pragma once

// The keys of the lines of options.txt.
class OptionStrings {
public:
    // Its 11 characters also count in Options::sanitizeName(): a longer key leaves less room for
    // the name on its line.
    static constexpr const char* Multiplayer_Username = "mp_username";
    static constexpr const char* Multiplayer_ServerVisible = "mp_server_visible";
    static constexpr const char* Graphics_RenderDistance = "gfx_renderdistance";
    static constexpr const char* Graphics_PixelsPerMilimeter = "gfx_pixeldensity";
    static constexpr const char* Graphics_FancyGraphics = "gfx_fancygraphics";
    static constexpr const char* Graphics_FancySkies = "gfx_fancyskies";
    static constexpr const char* Graphics_AnimateTextures = "gfx_animatetextures";
    static constexpr const char* Graphics_HideGUI = "gfx_hidegui";
    static constexpr const char* Controls_Sensitivity = "ctrl_sensitivity";
    static constexpr const char* Controls_InvertMouse = "ctrl_invertmouse";
    static constexpr const char* Controls_UseTouchScreen = "ctrl_usetouchscreen";
    static constexpr const char* Controls_UseTouchJoypad = "ctrl_usetouchjoypad";
    static constexpr const char* Controls_IsLefthanded = "ctrl_islefthanded";
    static constexpr const char* Controls_FeedbackVibration = "feedback_vibration";
    static constexpr const char* Game_DifficultyLevel = "game_difficulty";
    static constexpr const char* Game_ThirdPerson = "game_thirdperson";
    static constexpr const char* Game_OrderCraftable = "game_ordercraftable";
    static constexpr const char* AUDIO_Sound = "audio_sound";
    // The four parts of the version that last ran; Options::validateVersion() compares them with
    // the running one and then stores the new numbers.
    static constexpr const char* Last_Game_Version_Major = "old_game_version_major";
    static constexpr const char* Last_Game_Version_Minor = "old_game_version_minor";
    static constexpr const char* Last_Game_Version_Patch = "old_game_version_patch";
    static constexpr const char* Last_Game_Version_Beta = "old_game_version_beta";
};
