#include "client/renderer/tileentity/TileEntityRenderDispatcher.h"

std::unique_ptr<TileEntityRenderDispatcher> TileEntityRenderDispatcher::instance;
float TileEntityRenderDispatcher::xOff = 0.0f;
float TileEntityRenderDispatcher::yOff = 0.0f;
float TileEntityRenderDispatcher::zOff = 0.0f;

TileEntityRenderDispatcher* TileEntityRenderDispatcher::getInstance() {
    if (!instance) instance = std::make_unique<TileEntityRenderDispatcher>();
    return instance.get();
}

void TileEntityRenderDispatcher::prepare(Level*, Textures*, Font*, Entity*, float) {}

void TileEntityRenderDispatcher::render(TileEntity*, float) {}
