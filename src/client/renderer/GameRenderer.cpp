#include "client/renderer/GameRenderer.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/gui/Screen.h"
#include "client/input/Mouse.h"

GameRenderer::GameRenderer(Cubeshire* game)
    : itemInHandRenderer(std::make_unique<ItemInHandRenderer>()), cubeshire(game) {}

void GameRenderer::pick(float) {}

void GameRenderer::render(float partialTick) {
    glViewport(0, 0, cubeshire->width, cubeshire->height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (cubeshire->screen == nullptr) return;

    setupGuiScreen();
    const int guiWidth = static_cast<int>(cubeshire->width * Gui::InvGuiScale);
    const int guiHeight = static_cast<int>(cubeshire->height * Gui::InvGuiScale);
    const int mouseX = Mouse::getX() * guiWidth / cubeshire->width;
    const int mouseY = Mouse::getY() * guiHeight / cubeshire->height - 1;
    glDisable(GL_DEPTH_TEST);
    // A screen may close itself while it draws; it lives until it returns.
    std::shared_ptr<Screen> current = cubeshire->screenHolder;
    current->render(mouseX, mouseY, partialTick);
}

void GameRenderer::setupGuiScreen() {
    const double guiWidth = cubeshire->width * Gui::InvGuiScale;
    const double guiHeight = cubeshire->height * Gui::InvGuiScale;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, guiWidth, guiHeight, 0.0, 1000.0, 3000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -2000.0f);
}
