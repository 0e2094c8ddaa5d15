#pragma once

#include <functional>
#include <memory>

#include "client/gui/components/GuiElement.h"
#include "online/QVRServerListItem.h"

class Button;
class ImageWithBackground;
namespace Touch {
class TButton;
}

// A list row for one online server: a press on the row joins it (when it is
// joinable), the icon at its right end opens its management screen. No list
// builds these rows yet.
class QVRServerListItemElement : public GuiElement {
public:
    using JoinCallback = std::function<void(QVRServerListItem&, bool networkEnabled)>;

    QVRServerListItemElement(Cubeshire* cubeshire, QVRServerListItem& item, bool withManageButton, JoinCallback onJoin);
    ~QVRServerListItemElement() override;

    // A press that wanders more than 20 units is given up.
    void tick(Cubeshire* cubeshire) override;
    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    void mouseClicked(Cubeshire* cubeshire, int x, int y, int button) override;
    void mouseReleased(Cubeshire* cubeshire, int x, int y, int button) override;

    Touch::TButton* getJoinButton() const { return joinButton.get(); }
    ImageWithBackground* getManageButton() const { return manageButton.get(); }
    bool isJoining() const { return joining; }

private:
    // Lays the join area and the manage button along the row; returns the
    // join area's width.
    int placeButtons();

    float pressX = 0.0f;
    float pressY = 0.0f;
    Button* pressedButton = nullptr;
    QVRServerListItem item;
    std::unique_ptr<ImageWithBackground> manageButton;
    std::unique_ptr<Touch::TButton> joinButton;
    JoinCallback onJoin;
    bool joining = false;
};
