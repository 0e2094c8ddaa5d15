/*
 * Draws a server row and turns a press and release into joining or opening the management screen.
 * mouseClicked stores the pressed button and the pointer position, tick drops the press if the
 * pointer wanders, and mouseReleased acts only when the release lands on the stored button. render
 * and mouseClicked both run placeButtons first, so drawing and hit tests share one layout. The row
 * works on its own copy of the server item.
 */
#include "client/gui/components/QVRServerListItemElement.h"

#include <cstdlib>
#include <string>

#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/gui/components/ImageWithBackground.h"
#include "client/gui/components/TButton.h"
#include "client/gui/screens/ManageQVRServerScreen.h"
#include "client/input/Mouse.h"
#include "client/renderer/Font.h"
#include "client/renderer/texture/Textures.h"
#include "util/ImageDef.h"

namespace {
// In GUI units and applied to each axis separately, so a move of 20 right and 20 down is still
// within it.
constexpr float WanderLimit = 20.0f;
} // namespace

QVRServerListItemElement::QVRServerListItemElement(Cubeshire* cubeshire, QVRServerListItem& item,
                                                   bool withManageButton, JoinCallback onJoin)
    : GuiElement(true, true, 0, 0, 24, 24), item(item), onJoin(std::move(onJoin)) {
    height = 32;
    joinButton = std::make_unique<Touch::TButton>(1, "");
    joinButton->init(cubeshire, "gui/spritesheet.png", IntRectangle{8, 32, 8, 8}, IntRectangle{0, 32, 8, 8}, 2, 2, 120,
                     32);
    // Without this button the pointer stays null, which is why the other methods test it before
    // use.
    if (!withManageButton) return;
    manageButton = ImageWithBackground::gearButton(2, cubeshire != nullptr ? cubeshire->textures.get() : nullptr);
    // The button is hidden rather than left out; placeButtons then gives its space to the join
    // area.
    if (!this->item.manageable) manageButton->setActiveAndVisibility(false);
}

QVRServerListItemElement::~QVRServerListItemElement() = default;

int QVRServerListItemElement::placeButtons() {
    int w = width;
    if (manageButton) {
        manageButton->x = x + width - manageButton->width;
        manageButton->y = y;
        // In a row of 200 a visible button 32 wide leaves 168 for joining; a hidden one leaves all
        // 200.
        if (manageButton->visible) w = width - manageButton->width;
    }
    joinButton->x = x;
    joinButton->y = y;
    joinButton->width = w;
    return w;
}

void QVRServerListItemElement::render(Cubeshire* cubeshire, int mouseX, int mouseY) {
    const int w = placeButtons();
    joinButton->render(cubeshire, mouseX, mouseY);
    Font* font = cubeshire != nullptr ? cubeshire->font.get() : nullptr;
    if (font != nullptr) {
        const bool held = joinButton->isPressed(mouseX, mouseY);
        font->drawShadow(item.name, static_cast<float>(x + 5), static_cast<float>(y + 6), held ? 0xFFFFA0 : 0xFFFFFF);
        font->draw(item.infoText, static_cast<float>(x + 5), static_cast<float>(y + 18), static_cast<int>(0xFFBBBBBBu));
        const std::string count = std::to_string(item.players.size()) + "/" + std::to_string(item.maxPlayers);
        // The text width is subtracted, so the count ends 10 units before the join area does,
        // however many digits it has.
        font->drawShadow(count, static_cast<float>(x + w - 10 - font->width(count)), static_cast<float>(y + 12),
                         0xFFFFFF);
    }
    if (cubeshire != nullptr && cubeshire->textures) {
        cubeshire->textures->loadAndBindTexture("gui/gui.png");
        // The two states are icons of the same size in one row of the image, so only the texture x
        // changes.
        blit(x + w - 50, y + 11, item.joinable ? 200 : 182, 0, 9, 10, 9, 10);
    }
    if (manageButton) manageButton->render(cubeshire, mouseX, mouseY);
}

void QVRServerListItemElement::mouseClicked(Cubeshire* cubeshire, int px, int py, int) {
    placeButtons();
    Button* taken = nullptr;
    // The manage button is asked first and wins the press. A server that is not joinable takes no
    // join press, so pressedButton stays as it was.
    if (manageButton && manageButton->active && manageButton->clicked(cubeshire, px, py)) taken = manageButton.get();
    else if (joinButton->clicked(cubeshire, px, py) && item.joinable) taken = joinButton.get();
    if (taken == nullptr) return;
    pressedButton = taken;
    taken->setPressed();
    // Scaled the same way as in tick, so that the two positions can be compared.
    pressX = static_cast<float>(Mouse::getX()) * Gui::InvGuiScale;
    pressY = static_cast<float>(Mouse::getY()) * Gui::InvGuiScale;
}

void QVRServerListItemElement::tick(Cubeshire*) {
    const float mx = static_cast<float>(Mouse::getX()) * Gui::InvGuiScale;
    const float my = static_cast<float>(Mouse::getY()) * Gui::InvGuiScale;
    // A press at 100 is kept while the pointer stays from 80 to 120 on that axis. The test also
    // runs with no press, and then there is nothing to release.
    if (std::abs(mx - pressX) <= WanderLimit && std::abs(my - pressY) <= WanderLimit) return;
    if (pressedButton != nullptr) pressedButton->released(static_cast<int>(mx), static_cast<int>(my));
    pressedButton = nullptr;
}

void QVRServerListItemElement::mouseReleased(Cubeshire* cubeshire, int px, int py, int) {
    // The null test matters when there is no manage button: two null pointers would compare equal
    // and the next test would dereference one.
    if (pressedButton != nullptr && pressedButton == manageButton.get() && manageButton->active) {
        if (manageButton->clicked(cubeshire, px, py)) {
            if (cubeshire != nullptr) cubeshire->setScreen(new ManageQVRServerScreen(item));
            return;
        }
        manageButton->released(px, py);
        pressedButton = nullptr;
    } else if (pressedButton != nullptr && pressedButton == joinButton.get()) {
        if (joinButton->clicked(cubeshire, px, py)) {
            // The flag is set before the callback and this class does not clear it, so a row
            // starts at most one join.
            if (!item.joinable || joining) return;
            joining = true;
            // No game or no platform counts as no network; the callback still runs and is told so.
            const bool network =
                cubeshire != nullptr && cubeshire->platform() != nullptr && cubeshire->platform()->isNetworkEnabled(true);
            // Calling an empty std::function would throw, so a row without a callback just skips
            // it.
            if (onJoin) onJoin(item, network);
            return;
        }
        // The release was off the button, so the press is undone without joining.
        joinButton->released(px, py);
        pressedButton = nullptr;
    }
}
