#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "client/gui/Screen.h"
#include "online/QVRServerListItem.h"

class QVRInviteListItemElement;

// The management screen of one online server. Its widgets are not made
// yet: it shows the menu background, and leaving it returns to the online
// play screen. Nothing in this game opens it with a server to manage.
class ManageQVRServerScreen : public Screen {
public:
    explicit ManageQVRServerScreen(const QVRServerListItem& item);
    ~ManageQVRServerScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override {}
    bool handleBackEvent(bool down) override;
    void tick() override;
    void onTextBoxUpdated(int id) override;
    void buttonClicked(Button* button) override;
    virtual void onFriendItemRemoved(const std::string& name);

    void closeScreen();

    QVRServerListItem item;

private:
    std::shared_ptr<QVRInviteListItemElement> _addInviteElement(const std::string& name);
    void _queryUsernameAndUpdateElement(const std::string& name);
    void _removeInviteElement(const std::string& name);

    std::unordered_map<std::string, std::shared_ptr<QVRInviteListItemElement>> invites;
};
