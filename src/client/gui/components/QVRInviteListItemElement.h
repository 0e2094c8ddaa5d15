#pragma once

#include <memory>
#include <string>

#include "client/gui/components/GuiElementContainer.h"

class Button;
class ImageButton;
class ManageQVRServerScreen;

// A row of an online server's management screen for one invited friend:
// "searching..." until the name is found, then the name and a remove
// button.
class QVRInviteListItemElement : public GuiElementContainer {
public:
    using RemovedCallback = void (ManageQVRServerScreen::*)(const std::string&);

    QVRInviteListItemElement(std::string name, ManageQVRServerScreen& screen, RemovedCallback removed);
    ~QVRInviteListItemElement() override;

    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    void setupPositions() override;
    void mouseClicked(Cubeshire* cubeshire, int x, int y, int button) override;
    void mouseReleased(Cubeshire* cubeshire, int x, int y, int button) override;

    // Once only: the friend was found under that name.
    void onFriendSearchCompleted(const std::string& found);

    int getSearchState() const { return searchState; }
    const std::string& getName() const { return name; }
    ImageButton* getRemoveButton() const { return removeButton.get(); }

private:
    int searchState = 0;
    std::string name;
    std::unique_ptr<ImageButton> removeButton;
    Button* pressedButton = nullptr;
    ManageQVRServerScreen* screen;
    // Kept as given; a removal always reaches onFriendItemRemoved.
    RemovedCallback removed;
};
