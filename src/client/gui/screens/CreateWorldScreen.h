#pragma once

#include <memory>
#include <string>

#include "client/gui/screens/SelectWorldScreen.h"
#include "online/QVRServerListItem.h"

class CategoryButton;
class Label;
class NinePatchLayer;
class TextBox;
namespace Touch {
class TButton;
class THeader;
}

// What the creation form makes.
enum CreateWorldScreenType {
    CREATE_LOCAL_WORLD = 0,
    CREATE_ONLINE_SERVER = 1,
    RESET_ONLINE_SERVER = 2,
};

// The form for a new local world: name, optional seed, Creative or
// Survival with a line about each, and Generate World, which creates the
// world, hosts it on the LAN and shows its progress. The two online forms
// show other texts; their generate button only logs. Of its base it uses
// the world list and the unique ids only: the base's buttons and carousel
// are never shown here.
class CreateWorldScreen : public SelectWorldScreen {
public:
    CreateWorldScreen(CreateWorldScreenType type, const QVRServerListItem& item);
    ~CreateWorldScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    bool handleBackEvent(bool down) override;
    void tick() override {}
    void setTextboxText(const std::string& text) override;
    void buttonClicked(Button* button) override;
    void mouseClicked(int x, int y, int button) override;
    void mouseReleased(int x, int y, int button) override;
    void keyPressed(int key) override;
    void keyboardNewChar(const std::string& text, unsigned char flag) override;

    void closeScreen();
    void generateLocalGame();
    void generateQVRGame(unsigned char flag);
    // The typed name, "Level" when none.
    std::string getLevelName();
    // The typed seed: a number, the hash of a text, or the clock when blank.
    int getSeed();
    bool isCreative();
    void setGameType(unsigned char creative);
    // The waiting state of the online forms.
    void waitForQVR();

    static constexpr const char* DEFAULT_NAME = "Level";
    static constexpr const char* CREATIVE_TEXT =
        "Easily destroy and place blocks. No damage, flying and other cool stuff.";
    static constexpr const char* SURVIVAL_TEXT =
        "Limited resources, you'll need tools. You may get hurt. Watch out for Monsters.";

    std::unique_ptr<CategoryButton> creativeButton;
    std::unique_ptr<CategoryButton> survivalButton;
    Button* currentGameTypeButton = nullptr;
    std::unique_ptr<Touch::TButton> generateButton;
    std::unique_ptr<Touch::TButton> backButton;
    std::unique_ptr<Touch::THeader> header;
    std::unique_ptr<TextBox> nameBox;
    std::unique_ptr<TextBox> seedBox;
    std::unique_ptr<Label> nameLabel;
    std::unique_ptr<Label> seedLabel;
    std::unique_ptr<Label> descriptionLabel;
    std::unique_ptr<NinePatchLayer> panelFrame;
    std::unique_ptr<NinePatchLayer> tabNormal;
    std::unique_ptr<NinePatchLayer> tabSelected;
    std::unique_ptr<Label> statusLabel;
    bool waiting = false;
    CreateWorldScreenType screenType;
    QVRServerListItem serverItem;

private:
    // The box that takes all input while it is edited, or null.
    TextBox* focusedBox();
    void chooseGameType(Button* button);
};
