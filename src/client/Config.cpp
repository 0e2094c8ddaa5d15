#include "client/Config.h"

#include "client/Cubeshire.h"
#include "client/gui/Gui.h"

Config createConfig(Cubeshire* cubeshire) {
    Config config;
    config.guiScale = Gui::GuiScale;
    config.invGuiScale = 1.0f / Gui::GuiScale;
    if (cubeshire == nullptr) return config;
    config.width = cubeshire->width;
    config.height = cubeshire->height;
    config.guiWidth = static_cast<int>(static_cast<float>(config.width) * config.invGuiScale);
    config.guiHeight = static_cast<int>(static_cast<float>(config.height) * config.invGuiScale);
    config.pixelsPerMillimeter = cubeshire->pixelsPerMillimeter;
    config.millimetersPerPixel = cubeshire->invPixelsPerMillimeter;
    config.guiPixelsPerMillimeter = cubeshire->guiPixelsPerMillimeter;
    config.guiMillimetersPerPixel = cubeshire->invGuiPixelsPerMillimeter;
    config.cubeshire = cubeshire;
    config.options = &cubeshire->options;
    return config;
}
