/*
 * Shows the world and server lists as a small state machine. The constructor fills a table with
 * one row per state, saying which header buttons show and which panel fills the body; init builds
 * the widgets and picks the first state. State changes go through applyState, which sets up the
 * header, records the state and then has setMainPanel build the body. From then on tick applies
 * state requests left in requestedState, carries out postponed work and refreshes the lists on a
 * timer. The buttons and guiElements lists borrow raw pointers, so they are refilled whenever the
 * state changes.
 */
#include "client/gui/screens/PlayScreen.h"

#include <algorithm>
#include <cstdio>

#include "client/Cubeshire.h"
#include "client/ExternalServerFile.h"
#include "client/gui/components/CategoryButton.h"
#include "client/gui/components/Label.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/gui/components/PackedScrollContainer.h"
#include "client/gui/components/Spinner.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/screens/AddExternalServerScreen.h"
#include "client/gui/screens/CreateWorldScreen.h"
#include "client/gui/screens/JoinGameFlow.h"
#include "client/gui/screens/LocalServerListItemElement.h"
#include "client/renderer/Tesselator.h"
#include "network/IRakNetInstance.h"
#include "online/QVRParser.h"
#include "online/RestRequestJob.h"
#include "online/TarvokConnector.h"
#include "util/Clock.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"

namespace {

constexpr const char* WelcomeText =
    "Welcome to the Cubeshire Havens Alpha! We're still testing out features, but eventually Havens will let up "
    "to 10 Satchel Edition users play together online. It's currently free, and limited to a set amount of "
    "servers. \n\n\nHavens will be an optional, paid service once it's released. Have fun!";
constexpr const char* CreateServerText = "Tap 'New' to create your own Havens server!\n\nFree during alpha.";
constexpr const char* AlphaTestText =
    "Cubeshire Havens is currently in a limited alpha test. More servers will be available to register from this "
    "page as the service is developed, so check back soon.\n\nHavens servers may be down or be reset while we are "
    "working toward the beta release.";
constexpr const char* SpriteSheet = "gui/spritesheet.png";
const IntRectangle FrameNormal{8, 32, 8, 8};
const IntRectangle FramePressed{0, 32, 8, 8};

// A stopped job runs none of its callbacks.
void stopAndForget(std::shared_ptr<RestRequestJob>& job) {
    // Stopping comes before letting go, because resetting this pointer alone would not cancel a
    // job that another shared_ptr still holds. An empty pointer is accepted.
    if (job) job->stop();
    job.reset();
}

// True for the four states that updateHavensState can choose. The online edit state is left out,
// which lets the edit button tell entering edit mode from leaving it.
bool isOnlineListState(int s) {
    return s == PlayScreenStateServers || s == PlayScreenStateNoServers || s == PlayScreenStateServersNoCreate ||
           s == PlayScreenStateNoServersNoCreate;
}

} // namespace

// PlayScreenStateNone leaves the choice to init, which then goes by the connection status.
PlayScreen::PlayScreen(bool local) : requestedState(local ? PlayScreenStateLocal : PlayScreenStateNone) {
    using S = PlayScreenStateSetting;
    // The flags run in the order of setPlayScreenStateSetting: edit visible, edit selected, two
    // unused, external visible, new visible. The local row therefore shows Edit and New, while the
    // local edit row shows Edit as selected and swaps New for External.
    settings[PlayScreenStateWelcome] = S(false, false, false, true, false, false, PlayScreenPanelMessage, WelcomeText);
    settings[PlayScreenStateSigningIn] = S(false, false, false, false, false, false, PlayScreenPanelMessage);
    settings[PlayScreenStateServers] = S(true, false, false, false, false, true, PlayScreenPanelOnlineList);
    settings[PlayScreenStateNoServers] =
        S(true, false, false, false, false, true, PlayScreenPanelMessage, CreateServerText);
    settings[PlayScreenStateEditServers] = S(true, true, true, false, false, false, PlayScreenPanelOnlineList);
    settings[PlayScreenStateServersNoCreate] = S(true, false, false, false, false, false, PlayScreenPanelOnlineList);
    settings[PlayScreenStateNoServersNoCreate] =
        S(true, false, false, false, false, false, PlayScreenPanelMessage, AlphaTestText);
    settings[PlayScreenStateMessage] = S(false, false, false, false, false, false, PlayScreenPanelMessage);
    settings[PlayScreenStateJoin] = S(false, false, false, false, false, false, PlayScreenPanelJoin);
    settings[PlayScreenStateJoinOther] = S(false, false, false, false, false, false, PlayScreenPanelJoinOther);
    settings[PlayScreenStateLocal] = S(true, false, false, false, false, true, PlayScreenPanelLocalList);
    settings[PlayScreenStateLocalEdit] = S(true, true, false, false, true, false, PlayScreenPanelLocalList);
}

// The list pointers go first, then the widgets they point at.
PlayScreen::~PlayScreen() {
    buttons.clear();
    tabButtons.clear();
    guiElements.clear();
    stopAndForget(waitedJob);
    stopAndForget(statusJob);
    stopAndForget(spareJob);
    stopAndForget(blockingJob);
}

// The header widgets have to exist before the first applyState, which dereferences them. The LAN
// list is also copied before that call, so a local list built by it already includes those
// servers.
void PlayScreen::init() {
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    header = std::make_unique<Touch::THeader>(0, requestedState == PlayScreenStateLocal ? "Play" : "Havens");
    backButton = std::make_unique<Touch::TButton>(BackId, "Back");
    newButton = std::make_unique<Touch::TButton>(NewId, "New");
    externalButton = std::make_unique<Touch::TButton>(ExternalId, "External", cubeshire);
    backButton->width = 38;
    backButton->height = 18;
    externalButton->width = 50;
    externalButton->height = backButton->height;
    backButton->init(cubeshire);
    newButton->init(cubeshire, SpriteSheet, FrameNormal, FramePressed, 2, 2, newButton->width, newButton->height);
    newButton->width = 38;
    newButton->height = backButton->height;

    NinePatchFactory factory(textures, SpriteSheet);
    panelFrame = factory.createSymmetrical(IntRectangle{34, 43, 14, 14}, 3, 3, 32, 32);
    const auto backW = static_cast<float>(backButton->width);
    const auto backH = static_cast<float>(backButton->height);
    editNormalLayer = factory.createSymmetrical(FrameNormal, 2, 2, backW, backH);
    editSelectedLayer = factory.createSymmetrical(FramePressed, 2, 2, backW, backH);
    // The button gets the address of editSelection, so a later assignment to that field is visible
    // to it without another call. It also borrows the two layers, which this screen has to keep
    // alive.
    editButton = std::make_unique<CategoryButton>("Edit", EditId, editNormalLayer.get(), editSelectedLayer.get(),
                                                  &editSelection);
    editButton->width = backButton->width;
    editButton->height = backButton->height;
    editButton->setYOffset(editButton->height / 2 - 4);

    spinner = std::make_unique<Spinner>();
    spinner->setActiveAndVisibility(false);

    if (cubeshire != nullptr) cubeshire->locateMultiplayer();
    // The timer starts now, so the first timed LAN check comes a full interval later; the copy
    // taken below covers the time until then.
    lastRefreshTime = now();

    // Gives currentPanel a value before any state is applied, because buildMessageScreen takes its
    // text width from the panel it replaces.
    currentPanel = buildLocalServerList();
    IRakNetInstance* session = cubeshire != nullptr ? cubeshire->raknetInstance.get() : nullptr;
    const std::vector<PingedCompatibleServer>* found = session != nullptr ? session->getServerList() : nullptr;
    // Kept as a copy so that lanListChanged can compare it with what the session reports later. No
    // session or no list counts as no servers.
    lanServers = found != nullptr ? *found : std::vector<PingedCompatibleServer>{};

    if (requestedState != PlayScreenStateNone) {
        applyState(requestedState);
    } else {
        const TarvokConnector* connector = cubeshire != nullptr ? cubeshire->connector.get() : nullptr;
        const int status = connector != nullptr ? connector->getConnectionStatus() : TarvokConnectionStatusNotSignedIn;
        if (status == TarvokConnectionStatusNotSignedIn) applyState(PlayScreenStateWelcome);
        else if (status == TarvokConnectionStatusSigningIn) applyState(PlayScreenStateSigningIn);
        else updateHavensState();
    }
    // Tested after a state has been applied, since the branch above may have reached a list state
    // through updateHavensState. A screen opened for local play makes neither request.
    if (isOnlineListState(state)) {
        updateQVRStatus();
        updateQVRServerList();
    }
}

void PlayScreen::setupPositions() {
    // Nothing can be placed until init has built the widgets.
    if (!backButton) return;
    backButton->x = 4;
    backButton->y = 4;
    editButton->x = width - editButton->width - 4;
    editButton->y = 4;
    header->x = 0;
    header->y = 0;
    header->width = width;
    header->height = backButton->height + 8;
    // With width 320 and 38 wide buttons, Edit starts at 278 and New at 236, ending 4 short of it.
    // External, 50 wide, would start at 224 and overlap New; no row filled in by the constructor
    // shows both.
    newButton->x = width - editButton->width - 8 - newButton->width;
    newButton->y = 4;
    spinner->x = width - 4 - spinner->width - editButton->width;
    spinner->y = 9;
    externalButton->x = editButton->x - externalButton->width - 4;
    externalButton->y = editButton->y;
    if (currentPanel) {
        // With a header 26 high on a 320 by 240 screen, the panel starts at 10, 32 and measures
        // 300 by 202, ending 6 above the bottom edge. The frame is 6 larger each way and drawn 3
        // up and to the left, so it sticks out 3 on every side.
        currentPanel->x = 10;
        currentPanel->y = header->height + 6;
        currentPanel->width = width - 20;
        currentPanel->height = height - header->height - 12;
        currentPanel->setupPositions();
        panelFrame->setSize(static_cast<float>(currentPanel->width + 6), static_cast<float>(currentPanel->height + 6));
    }
}

void PlayScreen::render(int mouseX, int mouseY, float partialTick) {
    renderMenuBackground(partialTick);
    // The frame goes down before the widgets so that it lies behind the panel's contents. The
    // spinner is in neither widget list, which is why it is drawn separately at the end.
    if (currentPanel && panelFrame)
        panelFrame->draw(Tesselator::instance, static_cast<float>(currentPanel->x - 3),
                         static_cast<float>(currentPanel->y - 3));
    Screen::render(mouseX, mouseY, partialTick);
    if (spinner) spinner->render(cubeshire, mouseX, mouseY);
}

void PlayScreen::tick() {
    // The rebuild refills the same container, so currentPanel and guiElements stay valid although
    // setMainPanel is not called.
    if (localListDirty) buildLocalServerList();
    if (cancelWaitingRequested) {
        // The job is stopped before the new state is worked out, so none of its callbacks can
        // arrive afterwards and change that state.
        stopAndForget(waitedJob);
        updateHavensState();
        cancelWaitingRequested = false;
    }
    // applyState sets both fields to the same value, so they differ here only when requestedState
    // was written on its own since then.
    if (requestedState != state) applyState(requestedState);
    const double time = now();
    // Both refreshes share lastRefreshTime, and only one can run in a tick. Every state without
    // the online list checks the LAN, including those showing a message, so the local list is up
    // to date when it is next shown.
    if (settings[state].panel == PlayScreenPanelOnlineList) {
        if (time - lastRefreshTime > OnlineRefreshSeconds) {
            lastRefreshTime = time;
            updateQVRServerList();
        }
    } else if (time - lastRefreshTime > LanRefreshSeconds) {
        lastRefreshTime = time;
        IRakNetInstance* session = cubeshire != nullptr ? cubeshire->raknetInstance.get() : nullptr;
        const std::vector<PingedCompatibleServer>* found = session != nullptr ? session->getServerList() : nullptr;
        const std::vector<PingedCompatibleServer> none;
        const std::vector<PingedCompatibleServer>& list = found != nullptr ? *found : none;
        // Unchanged results leave the rows alone, so they are not thrown away and remade at every
        // interval.
        if (lanListChanged(list)) {
            lanServers = list;
            buildLocalServerList();
        }
    }
    Screen::tick();
}

// Servers are compared position by position on address and name only. The same servers in another
// order count as a change, while a difference in any other field goes unnoticed.
bool PlayScreen::lanListChanged(const std::vector<PingedCompatibleServer>& found) const {
    if (found.size() != lanServers.size()) return true;
    // The unsigned index is tested before it is decremented: a size of 3 visits 2, 1 and 0, and a
    // size of 0 visits nothing.
    for (size_t i = found.size(); i-- > 0;) {
        if (found[i].address != lanServers[i].address || found[i].name != lanServers[i].name) return true;
    }
    return false;
}

void PlayScreen::buttonClicked(Button* button) {
    if (button == nullptr) return;
    // Buttons are told apart by pointer, not by id, so a click counts only if it comes from the
    // widget this screen currently owns.
    if (button == backButton.get()) {
        leaveToTitle();
    } else if (button == newButton.get()) {
        // New makes a local world only in the plain local state; any other state opens the form
        // for an online server.
        cubeshire->setScreen(new CreateWorldScreen(state == PlayScreenStateLocal ? CREATE_LOCAL_WORLD : CREATE_ONLINE_SERVER,
                                                   QVRServerListItem()));
    } else if (button == editButton.get()) {
        // Each state applied below sets editSelection again from its table row, so the row has the
        // last word. From the local state, for example, the toggle selects the button and the
        // local edit row then selects it again.
        editSelection = editSelection == nullptr ? editButton.get() : nullptr;
        if (isOnlineListState(state)) applyState(PlayScreenStateEditServers);
        else if (state == PlayScreenStateEditServers) updateHavensState();
        else if (state == PlayScreenStateLocal) applyState(PlayScreenStateLocalEdit);
        else if (state == PlayScreenStateLocalEdit) applyState(PlayScreenStateLocal);
    } else if (waitingCancelButton != nullptr && button == waitingCancelButton) {
        cancelWaitingRequested = true;
    } else if (button == externalButton.get()) {
        cubeshire->setScreen(new AddExternalServerScreen());
    }
}

bool PlayScreen::handleBackEvent(bool flag) {
    // Only the call with false leaves the screen; the call with true is consumed without effect,
    // so a back press reported as a pair of calls leaves once.
    if (!flag) leaveToTitle();
    return true;
}

void PlayScreen::leaveToTitle() { JoinGameFlow::leave(cubeshire); }

void PlayScreen::closeScreen() { leaveToTitle(); }

void PlayScreen::onTarvokConnectorStatus(TarvokConnectionStatus status) {
    // Sign-in changes must not replace the local list while the player is using it.
    if (state == PlayScreenStateLocal || state == PlayScreenStateLocalEdit) return;
    if (status == TarvokConnectionStatusNotSignedIn) {
        applyState(PlayScreenStateWelcome);
    } else if (status == TarvokConnectionStatusSigningIn) {
        applyState(PlayScreenStateSigningIn);
    } else if (status == TarvokConnectionStatusSignedIn) {
        // The state is first chosen from what the connector already holds, so the screen changes
        // at once; the status reply may choose it again later.
        updateHavensState();
        updateQVRStatus();
        updateQVRServerList();
    }
}

// Applying the current state again rebuilds its panel and resets its edit selection, so that
// happens only when forced.
void PlayScreen::setPlayScreenSate(PlayScreenState s, bool force) {
    if (!force && s == state) return;
    applyState(s);
}

// The order matters. updateHeaderItems sets the edit selection that buildLocalServerList reads
// through isEditMode, and state has to be stored before setMainPanel because buildMessageScreen
// looks up its text by it. Setting requestedState as well keeps tick from applying the state a
// second time. The value indexes the settings table, so one out of range is dropped and the screen
// stays as it was.
void PlayScreen::applyState(int s) {
    if (s < 0 || s >= PlayScreenStateCount) return;
    resetBaseButtons();
    updateHeaderItems(static_cast<PlayScreenState>(s));
    state = static_cast<PlayScreenState>(s);
    requestedState = s;
    setMainPanel(settings[s].panel);
}

// All the header buttons go into the list, even those the state hides; updateHeaderItems then sets
// which are active and visible. Anything else that was added to the list is dropped.
void PlayScreen::resetBaseButtons() {
    buttons.clear();
    if (!header) return;
    buttons = {header.get(), backButton.get(), newButton.get(), editButton.get(), externalButton.get()};
}

void PlayScreen::updateHeaderItems(PlayScreenState s) {
    const PlayScreenStateSetting& row = settings[s];
    newButton->setActiveAndVisibility(row.newVisible);
    editButton->setActiveAndVisibility(row.editVisible);
    externalButton->setActiveAndVisibility(row.externalVisible);
    editSelection = row.editSelected ? editButton.get() : nullptr;
}

// Changes the table only. A row for the state on show takes effect the next time that state is
// applied.
void PlayScreen::setPlayScreenStateSetting(PlayScreenState s, bool editVisible, bool editSelected, bool unusedA,
                                           bool unusedB, bool externalVisible, bool newVisible,
                                           PlayScreenPanel panel, const std::string& message) {
    if (s < 0 || s >= PlayScreenStateCount) return;
    settings[s] = PlayScreenStateSetting(editVisible, editSelected, unusedA, unusedB, externalVisible, newVisible,
                                         panel, message);
}

// The first test matters before init, when both pointers are null and would compare equal, which
// would read as edit mode.
bool PlayScreen::isEditMode() const { return editButton && editSelection == editButton.get(); }

void PlayScreen::setMainPanel(PlayScreenPanel panel) {
    // Emptied first because it holds a raw pointer to the old panel, which may be destroyed once
    // currentPanel is assigned below.
    guiElements.clear();
    std::shared_ptr<GuiElement> built;
    switch (panel) {
    case PlayScreenPanelMessage: built = messagePanel = buildMessageScreen(); break;
    case PlayScreenPanelLocalList: built = buildLocalServerList(); break;
    case PlayScreenPanelOnlineList: built = buildQVRServerList(); break;
    case PlayScreenPanelJoin:
    case PlayScreenPanelJoinOther: buildJoinHavensScreen(panel == PlayScreenPanelJoin); break;
    default: break;
    }
    if (built) {
        currentPanel = built;
        guiElements.push_back(currentPanel.get());
    }
    // The new panel has no position or size yet, and the frame has to be fitted to it.
    setupPositions();
}

// Fills the list in a fixed order: saved external servers, then LAN servers, then the worlds on
// this device. The edit mode is read once and handed to the rows, so switching it needs another
// build.
std::shared_ptr<GuiElement> PlayScreen::buildLocalServerList() {
    localListDirty = false;
    const bool editMode = isEditMode();
    // One container serves for the life of the screen and is refilled in place, so pointers to it
    // survive a rebuild.
    if (!localListPanel) localListPanel = std::make_shared<PackedScrollContainer>(false, 0, 0);
    else localListPanel->clearAll();
    if (cubeshire == nullptr) return localListPanel;

    // Takes ownership of the new row: the shared_ptr made here becomes its owner, so callers must
    // not keep or delete it.
    auto add = [this](LocalServerListItemElement* row) {
        row->init(cubeshire);
        localListPanel->addChild(std::shared_ptr<GuiElement>(row));
    };
    if (cubeshire->externalServers) {
        // The map is ordered by its integer key, so saved servers appear in ascending key order.
        const std::map<int, ExternalServer> saved = cubeshire->externalServers->getExternalServers();
        for (const auto& entry : saved) add(new LocalServerListItemElement(cubeshire, entry.second, editMode, this));
    }
    for (const PingedCompatibleServer& server : lanServers) {
        // A LAN server without a name gets no row, though it still counts when lanListChanged
        // compares the lists.
        if (!server.name.empty()) add(new LocalServerListItemElement(server));
    }
    if (ExternalFileLevelStorageSource* source = cubeshire->getLevelSource()) {
        std::vector<LevelSummary> worlds;
        source->getLevelList(worlds);
        // Newest first; worlds played in the same second keep the folder order.
        std::stable_sort(worlds.begin(), worlds.end());
        for (const LevelSummary& world : worlds) {
            // The temporary level is not offered as a world to play.
            if (world.levelId == LevelStorageSource::TempLevelId) continue;
            add(new LocalServerListItemElement(cubeshire, world, editMode));
        }
    }
    return localListPanel;
}

std::shared_ptr<GuiElement> PlayScreen::buildMessageScreen() {
    auto panel = std::make_shared<PackedScrollContainer>(false, 0, 0);
    // The text wraps to the width of the panel being replaced, because the new one has no size
    // until setupPositions runs; without a panel it falls back to 24. The -1 passed as the colour
    // has the same bits as 0xffffffff, opaque white.
    const int panelWidth = currentPanel ? currentPanel->width : 24;
    panel->addChild(std::make_shared<Label>(settings[state].message, cubeshire, -1, 5, 2, panelWidth, true));
    panel->setupPositions();
    return panel;
}

std::shared_ptr<GuiElement> PlayScreen::buildQVRServerList() {
    if (!onlineListPanel) onlineListPanel = std::make_shared<PackedScrollContainer>(false, 0, 0);
    onlineListPanel->clearAll();
    std::puts("PlayScreen::buildQVRServerList - not implemented");
    return onlineListPanel;
}

std::shared_ptr<GuiElement> PlayScreen::buildJoinHavensScreen(bool) {
    std::puts("PlayScreen::buildJoinHavensScreen - not implemented");
    return nullptr;
}

void PlayScreen::joinQVRServer(QVRServerListItem) { std::puts("PlayScreen::joinQVRServer - not implemented"); }

void PlayScreen::signOut() { std::puts("PlayScreen::signOut - not implemented"); }

void PlayScreen::updateQVRServerList() { std::puts("PlayScreen::updateQVRServerList - not implemented"); }

// Two yes or no answers pick one of four states. Two known servers with creation disabled give
// PlayScreenStateServersNoCreate; no servers with creation enabled give PlayScreenStateNoServers.
// A missing connector counts as no servers and no creation, and a missing list is treated like an
// empty one.
void PlayScreen::updateHavensState() {
    const TarvokConnector* connector = cubeshire != nullptr ? cubeshire->connector.get() : nullptr;
    const bool create = connector != nullptr && connector->isQVRCreateServersEnabled();
    const std::shared_ptr<TarvokConnector::ServerList> servers =
        connector != nullptr ? connector->getQVRServerList() : nullptr;
    if (servers && !servers->empty()) applyState(create ? PlayScreenStateServers : PlayScreenStateServersNoCreate);
    else applyState(create ? PlayScreenStateNoServers : PlayScreenStateNoServersNoCreate);
}

void PlayScreen::updateQVRStatus() {
    if (cubeshire == nullptr || !cubeshire->connector) return;
    TarvokConnector& connector = *cubeshire->connector;
    // No status is requested while signed out or while blockingJob is set.
    if (connector.getConnectionStatus() == TarvokConnectionStatusNotSignedIn || blockingJob) return;
    // An earlier request is stopped first, so two replies cannot compete to set the state.
    stopAndForget(statusJob);
    statusJob = RestRequestJob::CreateJob(RestRequestTypeGet, connector.getQVRSercice(), cubeshire);
    statusJob->setMethod("/info/status");
    // A stopped job runs neither callback, and the destructor stops it, so
    // `this` is alive whenever one runs.
    RestRequestJob::launchRequest(
        statusJob, connector.getThreadCollection(),
        [this](int, const std::string& body, const RestCallTagData&, std::shared_ptr<RestRequestJob>) {
            // All three start as false, so a value the parser leaves untouched counts as disabled.
            bool buyServerEnabled = false;
            bool createServerEnabled = false;
            bool serviceEnabled = false;
            QVRParser().parseStatus(body, buyServerEnabled, createServerEnabled, serviceEnabled);
            cubeshire->connector->setQVRServiceEnabled(serviceEnabled);
            // Stored before updateHavensState runs, since that reads the create flag back from the
            // connector.
            cubeshire->connector->setQVRCreateServersEnabled(createServerEnabled);
            stopAndForget(statusJob);
            if (serviceEnabled) updateHavensState();
            else cubeshire->screenChooser.setScreen(ScreenChooser::START_MENU);
        },
        [this](bool, bool, int, const std::string&, const RestCallTagData&, std::shared_ptr<RestRequestJob>) {
            // A failed request only clears the job; the state on show and the connector's flags
            // keep their last values.
            stopAndForget(statusJob);
        });
}

void PlayScreen::resetCurrentlyWaitingQVRCancelButton() {
    if (waitingCancelButton == nullptr) return;
    // The pointer leaves the list before it is forgotten, otherwise the list would keep an entry
    // this screen can no longer find. The button is not deleted here and the waited job is not
    // stopped.
    buttons.erase(std::remove(buttons.begin(), buttons.end(), waitingCancelButton), buttons.end());
    waitingCancelButton = nullptr;
}

// A clock that has been set replaces the system time. It has to count in seconds, since tick
// compares differences between its values with the refresh intervals.
double PlayScreen::now() const { return clock ? clock() : getTimeS(); }
