#include "client/Cubeshire.h"

#include "client/ExternalServerFile.h"
#include "client/User.h"
#include "client/gui/Gui.h"
#include "online/TarvokConnector.h"

Cubeshire::Cubeshire() = default;

Cubeshire::~Cubeshire() = default;

bool Cubeshire::useTouchscreen() {
    return options.getBooleanValue(&Options::Option::USE_TOUCHSCREEN) || !supportsNonTouchscreen;
}

void Cubeshire::optionUpdated(const Options::Option*, bool) {}

void Cubeshire::optionUpdated(const Options::Option*, int) {}

void Cubeshire::optionUpdated(const Options::Option* option, float value) {
    if (option != &Options::Option::PIXELS_PER_MILLIMETER) return;
    pixelsPerMillimeter = value;
    invPixelsPerMillimeter = 1.0f / value;
    guiPixelsPerMillimeter = value * Gui::InvGuiScale;
    invGuiPixelsPerMillimeter = 1.0f / guiPixelsPerMillimeter;
}

void Cubeshire::onUpdatedClient(int, int, int, int) {}
