#pragma once

#include <memory>
#include <vector>

#include "client/gui/Screen.h"

class Button;
class ImageButton;
class NinePatchLayer;
class OptionsPane;
struct ImageDef;
namespace Touch {
class TButton;
class THeader;
}

// The settings screen: a header with Back, a column of four category tabs
// (game, input, graphics, audio) and the scrolling pane of the chosen
// category. Leaving it saves the options file and returns to the pause
// screen or the title.
class OptionsScreen : public Screen {
public:
    explicit OptionsScreen(bool fromPause);
    ~OptionsScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    bool handleBackEvent(bool down) override;
    void tick() override;
    void removed() override {}
    bool renderGameBehind() override { return true; }
    void setTextboxText(const std::string& text) override;
    void buttonClicked(Button* button) override;
    void mouseClicked(int x, int y, int button) override;
    void mouseReleased(int x, int y, int button) override;
    void keyPressed(int key) override;
    void keyboardNewChar(const std::string& text, unsigned char flag) override;

    // Only the four real categories, 0 to 3.
    void selectCategory(int index);
    void closeScreen();

    OptionsPane* getCurrentPane() const { return currentPane; }
    const std::vector<std::unique_ptr<OptionsPane>>& getPanes() const { return optionPanes; }
    const std::vector<std::unique_ptr<ImageButton>>& getCategoryButtons() const { return categoryButtons; }
    Touch::THeader* getHeader() const { return header.get(); }
    Touch::TButton* getBackButton() const { return backButton.get(); }
    Button* getSelectedCategory() const { return selectedCategory; }

    static constexpr int FirstCategoryId = 2;
    static constexpr int CategoryCount = 4;

private:
    void createCategoryButtons();
    int createCategoryButton(int id, int size, ImageDef& image, int texelX, int texelY, int x, int y);
    void generateOptionScreens();
    int selectedIndex() const;

    std::unique_ptr<Touch::THeader> header;
    std::unique_ptr<Touch::TButton> backButton;
    Button* selectedCategory = nullptr;
    std::vector<std::unique_ptr<ImageButton>> categoryButtons;
    std::vector<std::unique_ptr<OptionsPane>> optionPanes;
    OptionsPane* currentPane = nullptr;
    std::unique_ptr<NinePatchLayer> categoryNormalLayer;
    std::unique_ptr<NinePatchLayer> categorySelectedLayer;
    int categoryButtonSize = 28;
    bool fromPause;
};
