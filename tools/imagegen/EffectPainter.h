#pragma once

#include "Image.h"

// Particles, flames, animated icon frames and the sky pictures.
class EffectPainter {
public:
    static Image particles();
    static Image fireAtlas();
    static Image compass();
    static Image watch();
    static Image sun();
    static Image moonPhases();
    static Image clouds();
    static Image vignette();
};
