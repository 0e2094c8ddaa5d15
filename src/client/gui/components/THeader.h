#pragma once

#include <string>

#include "client/gui/components/Button.h"

namespace Touch {

// A title bar in the touch style: never active, drawn whatever its visible
// flag, its label centred unless labelX places it.
class THeader : public Button {
public:
    THeader(int id, const std::string& msg);
    THeader(int id, int x, int y, const std::string& msg);
    THeader(int id, int x, int y, int w, int h, const std::string& msg);

    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    void renderBg(Cubeshire* cubeshire, int mouseX, int mouseY) override;

    static constexpr int CENTRED = -99999;
    int labelX = CENTRED;
};

} // namespace Touch
