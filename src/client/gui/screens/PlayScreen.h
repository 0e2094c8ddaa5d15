#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/gui/Screen.h"
#include "client/gui/screens/PlayScreenStateSetting.h"
#include "network/PingedCompatibleServer.h"
#include "online/QVRServerListItem.h"

class CategoryButton;
class GuiElement;
class NinePatchLayer;
class PackedScrollContainer;
class RestRequestJob;
class Spinner;
namespace Touch {
class TButton;
class THeader;
} // namespace Touch

// The hub between the title screen and a game. The local screen lists, in
// one scrolling panel, the saved external servers, the LAN games found by
// broadcast pings and the local worlds (newest first); the online screen
// shows the state of the online-server service. A header carries "Back",
// an "Edit" toggle (delete icons on the rows), "New" and "External".
// Every change of state goes through one step that shows the state's
// header buttons and panel.
class PlayScreen : public Screen {
public:
    using Clock = std::function<double()>;

    static constexpr int BackId = 1;
    static constexpr int NewId = 2;
    static constexpr int EditId = 3;
    static constexpr int ExternalId = 2626;
    static constexpr int HostPort = 19132;
    // The LAN list is compared at most this often; the online list refreshed.
    static constexpr double LanRefreshSeconds = 1.0;
    static constexpr double OnlineRefreshSeconds = 10.0;

    explicit PlayScreen(bool local);
    ~PlayScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    bool handleBackEvent(bool flag) override;
    void tick() override;
    void onTarvokConnectorStatus(TarvokConnectionStatus status) override;
    void buttonClicked(Button* button) override;

    void setPlayScreenSate(PlayScreenState s, bool force);
    void setMainPanel(PlayScreenPanel panel);
    std::shared_ptr<GuiElement> buildLocalServerList();
    std::shared_ptr<GuiElement> buildMessageScreen();
    std::shared_ptr<GuiElement> buildQVRServerList();
    std::shared_ptr<GuiElement> buildJoinHavensScreen(bool);
    void joinQVRServer(QVRServerListItem item);
    void signOut();
    void updateQVRServerList();
    void updateHavensState();
    void updateQVRStatus();
    void resetBaseButtons();
    void updateHeaderItems(PlayScreenState s);
    void setPlayScreenStateSetting(PlayScreenState s, bool editVisible, bool editSelected, bool unusedA,
                                   bool unusedB, bool externalVisible, bool newVisible, PlayScreenPanel panel,
                                   const std::string& message);
    PlayScreenState getState() const { return state; }
    const PlayScreenStateSetting& getStateData(PlayScreenState s) const { return settings[s]; }
    bool isEditMode() const;
    void closeScreen();
    void resetCurrentlyWaitingQVRCancelButton();
    // Where refresh times come from; the program clock unless replaced.
    void setClock(Clock c) { clock = std::move(c); }

    bool localListDirty = false;
    bool cancelWaitingRequested = false;
    std::unique_ptr<Touch::THeader> header;
    std::unique_ptr<Touch::TButton> backButton;
    std::unique_ptr<Touch::TButton> newButton;
    std::unique_ptr<Touch::TButton> externalButton;
    std::unique_ptr<NinePatchLayer> panelFrame;
    std::unique_ptr<NinePatchLayer> editNormalLayer;
    std::unique_ptr<NinePatchLayer> editSelectedLayer;
    std::unique_ptr<Spinner> spinner;
    std::unique_ptr<CategoryButton> editButton;
    // The edit button while edit mode is on, else null.
    Button* editSelection = nullptr;
    std::vector<PingedCompatibleServer> lanServers;
    std::shared_ptr<RestRequestJob> statusJob;
    // Request slots that nothing fills yet; all are stopped with the screen.
    std::shared_ptr<RestRequestJob> spareJob;
    std::shared_ptr<RestRequestJob> blockingJob;
    std::shared_ptr<RestRequestJob> waitedJob;
    Button* waitingCancelButton = nullptr;
    double lastRefreshTime = 0.0;
    PlayScreenState state = PlayScreenStateNone;
    int requestedState = PlayScreenStateNone;
    std::array<PlayScreenStateSetting, PlayScreenStateCount> settings;
    std::shared_ptr<GuiElement> messagePanel;
    std::shared_ptr<PackedScrollContainer> localListPanel;
    std::shared_ptr<PackedScrollContainer> onlineListPanel;
    std::shared_ptr<GuiElement> currentPanel;

private:
    void applyState(int s);
    // The LAN games now known to the network session, those with a name.
    bool lanListChanged(const std::vector<PingedCompatibleServer>& found) const;
    void leaveToTitle();
    double now() const;

    Clock clock;
};
