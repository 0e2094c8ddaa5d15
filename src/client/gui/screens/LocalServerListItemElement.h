#pragma once

#include <memory>
#include <string>

#include "client/ExternalServer.h"
#include "client/gui/components/GuiElement.h"
#include "network/HostNameResolver.h"
#include "network/PingedCompatibleServer.h"
#include "world/level/storage/LevelSummary.h"

class Button;
class ImageWithBackground;
class PlayScreen;
namespace Touch {
class TButton;
} // namespace Touch

// One row of the play screen's list: a local world, a LAN game or a saved
// external server, 32 units high. A press on the row starts the world or
// joins the game; in edit mode world and server rows carry a delete icon at
// their right end. A press that the pointer drags more than 20 units away
// is cancelled, so dragging the list starts nothing.
class LocalServerListItemElement : public GuiElement {
public:
    static constexpr int RowHeight = 32;
    static constexpr int DragCancel = 20;
    static constexpr int HostPort = 19132;
    // Longer addresses are shown as "..." before the port.
    static constexpr size_t MaxShownAddress = 128;
    static constexpr int GreyText = static_cast<int>(0xFFBBBBBBu);
    static constexpr int LanNameColour = static_cast<int>(0xFFBBBBFFu);
    static constexpr int PressedNameColour = 0xFFFFA0;
    static constexpr int NameColour = static_cast<int>(0xFFFFFFFFu);
    static constexpr const char* WifiText = "You need to be connected through Wifi to play on External servers";
    static constexpr const char* ConnectFailedText = "Could not connect to server. Try again.";

    LocalServerListItemElement(Cubeshire* cubeshire, const ExternalServer& server, bool editMode, PlayScreen* owner);
    explicit LocalServerListItemElement(const PingedCompatibleServer& server);
    LocalServerListItemElement(Cubeshire* cubeshire, const LevelSummary& summary, bool editMode);
    ~LocalServerListItemElement() override;

    void init(Cubeshire* cubeshire);
    void tick(Cubeshire* cubeshire) override;
    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    // Places the background and the delete icon on the row.
    void setupPositions() override;
    void mouseClicked(Cubeshire* cubeshire, int x, int y, int button) override;
    void mouseReleased(Cubeshire* cubeshire, int x, int y, int button) override;

    std::string getLastPlayedString() const;
    // The text for a world last played that many seconds ago.
    static std::string lastPlayedText(long long secondsAgo);
    // The second line of an external server's row.
    static std::string addressText(const std::string& address, int port);

    float pressX = 0.0f;
    float pressY = 0.0f;
    std::unique_ptr<Touch::TButton> background;
    Button* pressedElement = nullptr;
    std::unique_ptr<ImageWithBackground> deleteIcon;
    std::unique_ptr<ExternalServer> externalServer;
    std::unique_ptr<PingedCompatibleServer> lanServer;
    std::unique_ptr<LevelSummary> world;
    std::string seedText;
    int seedTextWidth = 0;
    bool editMode = false;
    int tickCount = 0;
    PlayScreen* owner = nullptr;
    // Turns an external server's typed address into one to connect to.
    HostNameResolver resolver;

private:
    void makeDeleteIcon(Cubeshire* cubeshire);
    void press(Button* part, int x, int y);
    // True when the release at (x, y) completes the press on `part`; else the
    // press ends without effect.
    bool completes(Cubeshire* cubeshire, int x, int y);
    void deletePressed(Cubeshire* cubeshire);
    void rowPressed(Cubeshire* cubeshire);
    void joinExternal(Cubeshire* cubeshire);
    void renderWorld(Cubeshire* cubeshire, int rowWidth, int nameColour);
    void renderLan(Cubeshire* cubeshire);
    void renderExternal(Cubeshire* cubeshire, int nameColour);
    void renderDeleteIcon(Cubeshire* cubeshire, int mouseX, int mouseY);
    int contentWidth() const;
};
