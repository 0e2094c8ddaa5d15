#pragma once

#include <epoxy/gl.h>

#include <vector>

// A 256 × 256 texture of random earthy colours, nearest-filtered, standing in
// for the terrain atlas where only "textured, not one colour" matters. Left
// bound; the caller deletes it. Every texel has the given alpha.
inline GLuint makeNoiseTexture(unsigned char alpha = 255) {
    std::vector<unsigned char> pixels(256 * 256 * 4);
    unsigned state = 12345u;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        state = state * 1664525u + 1013904223u;
        pixels[i] = static_cast<unsigned char>(96 + (state >> 24) % 128);
        pixels[i + 1] = static_cast<unsigned char>(96 + (state >> 16) % 128);
        pixels[i + 2] = static_cast<unsigned char>(64 + (state >> 8) % 96);
        pixels[i + 3] = alpha;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return name;
}
