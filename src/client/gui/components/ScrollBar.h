#pragma once

// One thin scroll indicator of a pane: where it is (GUI units), how opaque,
// and which way it is fading.
struct ScrollBar {
    static constexpr int FadingIn = 1;
    static constexpr int FadingOut = 0;
    static constexpr int Still = -1;

    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    float alpha = 0.0f;
    int fade = Still;
};
