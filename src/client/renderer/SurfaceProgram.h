#pragma once

#include "client/renderer/texture/TextureUVCoordinateSet.h"

// The fragment program the blended layer is drawn through while it holds
// joined faces of still water (SurfaceMerge): a face whose texture
// coordinate u is at or past SurfaceMerge::FIRST_CELL reads the still
// picture at the fraction of its coordinates within a cell, every other
// face the atlas at its own coordinates, each texel times the colour and
// fogged as the fixed stages do (a program for each fog mode, made at its
// first use). An assembly program: a software GL needs no shading-language
// compiler for it.
class SurfaceProgram {
public:
    SurfaceProgram() = default;
    SurfaceProgram(const SurfaceProgram&) = delete;
    SurfaceProgram& operator=(const SurfaceProgram&) = delete;
    ~SurfaceProgram() = default; // the programs go with destroy()

    // Binds the program for the fog now in force with the still picture's
    // rectangle; false (and nothing bound) where the GL has no such
    // programs or refused the text.
    bool begin(const TextureUVCoordinateSet& still);
    // Back to the fixed stages, after a begin that answered true.
    void end();
    // Gives the programs back, in the context they were made in (before it
    // goes); the next begin makes them again.
    void destroy();

private:
    // No fog, linear, exponential, squared exponential.
    static constexpr int MODES = 4;
    unsigned programs[MODES] = {0, 0, 0, 0};
    bool refused[MODES] = {false, false, false, false};
};
