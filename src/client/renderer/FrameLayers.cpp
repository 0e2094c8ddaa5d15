/*
 * Decides a frame's layers from four flags; the HUD never shows without the level.
 */
#include "client/renderer/FrameLayers.h"

FrameLayers::Layers FrameLayers::of(const State& state) {
    Layers layers;
    layers.level = state.levelReady && (!state.screenOpen || state.screenShowsGame);
    layers.hud = layers.level && !state.hideGui;
    return layers;
}
