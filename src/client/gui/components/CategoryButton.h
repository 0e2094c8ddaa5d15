#pragma once

#include <string>

#include "client/gui/components/ImageButton.h"

class NinePatchLayer;

// A category tab: drawn on the selected frame while held or while its
// screen's current category points at it. The frames belong to the screen.
class CategoryButton : public ImageButton {
public:
    CategoryButton(int id, NinePatchLayer* normal, NinePatchLayer* selected, Button** current);
    CategoryButton(const std::string& msg, int id, NinePatchLayer* normal, NinePatchLayer* selected,
                   Button** current);

    void renderBg(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    bool isSecondImage(bool) override { return false; }

    NinePatchLayer* normalLayer;
    NinePatchLayer* selectedLayer;
    Button** current;
};
