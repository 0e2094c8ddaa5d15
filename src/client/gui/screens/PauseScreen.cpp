/*
 * Builds the in-game menu's widgets in init, places them by hand in setupPositions, and keeps a
 * scrolling column of player names in step with the level. Each tick compares the level's player
 * vector with the copy made at the last rebuild and remakes the rows only when the two differ.
 * Clicks come back through buttonClicked, which goes by the button's id. The unique_ptr members
 * own the widgets, while the buttons and guiElements lists only borrow them, so a widget has to
 * outlive its entry there.
 */
#include "client/gui/screens/PauseScreen.h"

#include "client/Cubeshire.h"
#include "client/StorageReport.h"
#include "client/gui/components/Label.h"
#include "client/gui/components/PackedScrollContainer.h"
#include "client/gui/components/TButton.h"
#include "client/gui/screens/OptionsScreen.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/Font.h"
#include "world/level/Level.h"

namespace {
// These ids are matched in buttonClicked, so two buttons sharing one would trigger the same
// action.
constexpr int BackId = 1;
constexpr int QuitId = 2;
constexpr int QuitAndCopyId = 3;
constexpr int OptionsId = 4;
const char* const Sheet = "gui/spritesheet.png";
constexpr int SaveFailedColour = static_cast<int>(0xffff7070u);
constexpr float SaveFailedMargin = 10.0f;
constexpr float SaveFailedTop = 6.0f;

std::unique_ptr<Touch::TButton> makeButton(int id, const char* label, Cubeshire* game) {
    auto button = std::make_unique<Touch::TButton>(id, label);
    button->init(game);
    return button;
}
} // namespace

PauseScreen::PauseScreen(bool alternative) : alternative(alternative) {}

PauseScreen::~PauseScreen() = default;

void PauseScreen::init() {
    backButton = makeButton(BackId, "Back to game", cubeshire);
    quitButton = makeButton(QuitId, "Quit to title", cubeshire);
    quitAndCopyButton = makeButton(QuitAndCopyId, "Quit and copy map", cubeshire);
    optionsButton = makeButton(OptionsId, "Options", cubeshire);
    titleLabel = std::make_unique<Label>("Game menu", cubeshire, static_cast<int>(0xffffffffu), 0, 0, 0, true);
    playerList = std::make_unique<PackedScrollContainer>(true, 0, 1);
    playerList->setBackground(cubeshire, Sheet, IntRectangle{0, 53, 3, 4}, 1, 1);
    buttons = {backButton.get(), optionsButton.get(), quitButton.get()};
    guiElements = {playerList.get(), titleLabel.get()};
}

void PauseScreen::setupPositions() {
    // A layout pass before init finds no widgets, and the lines below dereference them.
    if (!backButton) return;
    // The menu column and the player list share a grid of twentieths. At width 320, a is 16: the
    // buttons span 16 to 144 and the list spans 176 to 304, leaving 16 on either side.
    const int a = width / 20;
    struct Row {
        Touch::TButton& button;
        int y;
    };
    for (Row row : {Row{*backButton, 48}, Row{*optionsButton, 80}, Row{*quitButton, 112}}) {
        row.button.x = a;
        row.button.y = row.y;
        row.button.width = 8 * a;
    }
    titleLabel->x = backButton->x + backButton->width / 2 - titleLabel->width / 2;
    titleLabel->y = backButton->y - 17;
    quitAndCopyButton->x = (width - 8 * a) / 2;
    quitAndCopyButton->y = 144;
    quitAndCopyButton->width = 8 * a;
    playerList->x = width - 9 * a;
    playerList->y = height / 10;
    playerList->width = 8 * a;
    // The division comes first, so heights 240 and 249 both give 24 * 8 = 192.
    playerList->height = (height / 10) * 8;
}

// Compares pointers and their order, so a reordered vector counts as a change but a player renamed
// in place does not.
bool PauseScreen::playerListChanged(const std::vector<Player*>& players) const { return players != shownPlayers; }

void PauseScreen::rebuildPlayerList(const std::vector<Player*>& players) {
    playerList->clearAll();
    // Stays null without a local player, and then every row is drawn grey.
    const std::string* localName =
        cubeshire != nullptr && cubeshire->player != nullptr ? &cubeshire->player->name : nullptr;
    for (Player* player : players) {
        auto row = std::make_shared<GuiElementContainer>(false, true, 0, 0, 0, 15);
        row->setBackground(cubeshire, Sheet, IntRectangle{0, 54, 3, 3}, 1, 1);
        const bool local = localName != nullptr && player->name == *localName;
        auto name = std::make_shared<Label>(player->name, cubeshire, static_cast<int>(local ? 0xffffffffu : 0xff777777u),
                                            0, 0, 0, true);
        name->x = 3;
        name->y = 4;
        name->height = 12;
        row->addChild(name);
        playerList->addChild(row);
    }
    playerList->setupPositions();
}

void PauseScreen::tick() {
    if (cubeshire == nullptr || !cubeshire->level) return;
    const std::vector<Player*>& players = cubeshire->level->players;
    if (!playerListChanged(players)) return;
    rebuildPlayerList(players);
    // Stored only after a rebuild. The copy is compared but not followed, so it may hold pointers
    // to players who have since left.
    shownPlayers = players;
}

void PauseScreen::render(int mouseX, int mouseY, float partialTick) {
    renderBackground(0);
    Screen::render(mouseX, mouseY, partialTick);
    // A world that cannot be saved says so above the menu while it lasts.
    if (cubeshire == nullptr || !cubeshire->level || !cubeshire->font) return;
    const std::string line = StorageReport::pauseLine(cubeshire->level->getLevelStorage());
    if (line.empty()) return;
    // Drawn after the widgets so that it lies over them. The margin is taken off both sides: width
    // 320 wraps the text at 300.
    cubeshire->font->drawWordWrap(line, SaveFailedMargin, SaveFailedTop,
                                  static_cast<float>(width - 2 * SaveFailedMargin), SaveFailedColour, true, true);
}

void PauseScreen::buttonClicked(Button* button) {
    if (cubeshire == nullptr) return;
    switch (button->id) {
    case BackId: cubeshire->setScreen(nullptr); break;
    case QuitId: cubeshire->leaveGame(false, true); break;
    case QuitAndCopyId: cubeshire->leaveGame(true, true); break;
    case OptionsId: cubeshire->setScreen(new OptionsScreen(true)); break;
    default: break;
    }
}
