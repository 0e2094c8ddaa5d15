#include "client/gui/Screen.h"

#include <cmath>
#include <cstdio>

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/renderer/texture/Textures.h"
#include "math/Mth.h"

const char* const Screen::_panorama_images[PANORAMA_FACES] = {
    "gui/background/panorama_0.png", "gui/background/panorama_1.png", "gui/background/panorama_2.png",
    "gui/background/panorama_3.png", "gui/background/panorama_4.png", "gui/background/panorama_5.png"};

namespace {
// The panorama's turn, kept across screens so it does not jump when the
// title gives way to another menu.
float panoramaTime = 0.0f;

void perspective(double fovDegrees, double aspect, double zNear, double zFar) {
    const double top = zNear * std::tan(fovDegrees * M_PI / 360.0);
    glFrustum(-top * aspect, top * aspect, -top, top, zNear, zFar);
}
} // namespace

void Screen::init(Cubeshire* game, int guiWidth, int guiHeight) {
    cubeshire = game;
    width = guiWidth;
    height = guiHeight;
    font = game != nullptr ? game->font.get() : nullptr;
    init();
    setupPositions();
}

void Screen::setSize(int guiWidth, int guiHeight) {
    width = guiWidth;
    height = guiHeight;
    setupPositions();
}

bool Screen::renderGameBehind() {
    return cubeshire != nullptr && cubeshire->options.getBooleanValue(&Options::Option::GRAPHICS);
}

void Screen::lostFocus() {
    std::puts("Screen::lostFocus - not implemented");
}

void Screen::renderMenuBackground(float partialTick) {
    if (cubeshire == nullptr || !cubeshire->textures) return;
    panoramaTime += 30.0f * static_cast<float>(cubeshire->lastFrameDuration);
    const float t = partialTick + panoramaTime;
    unsigned int faces[PANORAMA_FACES];
    for (int i = 0; i < PANORAMA_FACES; i++) faces[i] = cubeshire->textures->loadTexture(_panorama_images[i], true, true);

    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    perspective(120.0, 1.0, 0.05, 10.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glRotatef(180.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(Mth::sin(t / 400.0f) + 20.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(-(t * 0.1f), 0.0f, 1.0f, 0.0f);
    static const float turns[PANORAMA_FACES][4] = {
        {0, 0, 0, 0}, {90, 0, 1, 0}, {180, 0, 1, 0}, {-90, 0, 1, 0}, {90, 1, 0, 0}, {-90, 1, 0, 0}};
    for (int i = 0; i < PANORAMA_FACES; i++) {
        glPushMatrix();
        if (i > 0) glRotatef(turns[i][0], turns[i][1], turns[i][2], turns[i][3]);
        cubeshire->textures->bind(faces[i]);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0); glVertex3f(-1, -1, 1);
        glTexCoord2f(1, 0); glVertex3f(1, -1, 1);
        glTexCoord2f(1, 1); glVertex3f(1, 1, 1);
        glTexCoord2f(0, 1); glVertex3f(-1, 1, 1);
        glEnd();
        glPopMatrix();
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();

    // A white-to-black veil at 35 % over the panorama.
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glShadeModel(GL_SMOOTH);
    glBegin(GL_QUADS);
    glColor4f(1, 1, 1, 0.35f); glVertex2f(static_cast<float>(width), 0); glVertex2f(0, 0);
    glColor4f(0, 0, 0, 0.35f); glVertex2f(0, static_cast<float>(height)); glVertex2f(static_cast<float>(width), static_cast<float>(height));
    glEnd();
    glShadeModel(GL_FLAT);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glColor4f(1, 1, 1, 1);
}
