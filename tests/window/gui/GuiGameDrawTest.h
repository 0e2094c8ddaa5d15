#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/gui/Screen.h"
#include "client/support/RecordingEffects.h"
#include "window/support/GuiDrawTest.h"

// The GUI drawing window with a main game object that draws with the
// fixture's textures and font, an 854 × 480 window size at two pixels a
// GUI unit, and its sounds written down.
class GuiGameDrawTest : public GuiDrawTest {
protected:
    void SetUp() override {
        GuiDrawTest::SetUp();
        if (HasFatalFailure()) return;
        savedScale = Gui::InvGuiScale;
        Gui::InvGuiScale = 0.5f;
        game = std::make_unique<Cubeshire>();
        game->width = gl.width;
        game->height = gl.height;
        game->textures = std::move(textures);
        game->font = std::move(font);
        auto recording = std::make_unique<RecordingSoundEngine>();
        sound = recording.get();
        game->soundEngine = std::move(recording);
    }
    void TearDown() override {
        if (game) {
            game->setScreen(nullptr);
            game->font.reset();
            game->textures.reset();  // its GL textures go while the context is there
        }
        Gui::InvGuiScale = savedScale;
        GuiDrawTest::TearDown();
        game.reset();
    }

    // Replaces the image name with a w × h picture whose texel (column,
    // row) is colour(column, row) as 0xRRGGBB, opaque, nearest sampled.
    template <typename Colour>
    void useImage(const std::string& name, int w, int h, Colour colour) {
        TextureData data;
        data.width = w;
        data.height = h;
        data.format = ImageData::FORMAT_RGBA8;
        data.pixels = ImageData::allocate(static_cast<size_t>(w) * h * 4);
        for (int row = 0; row < h; ++row) {
            for (int column = 0; column < w; ++column) {
                const unsigned c = colour(column, row);
                uint8_t* p = &data.pixels[(static_cast<size_t>(row) * w + column) * 4];
                p[0] = static_cast<uint8_t>(c >> 16);
                p[1] = static_cast<uint8_t>(c >> 8);
                p[2] = static_cast<uint8_t>(c);
                p[3] = 255;
            }
        }
        game->textures->assignTexture(name, data, false);
    }
    // A 256 × 256 sheet whose texel (column, row) is (column, row, 128), so
    // a pixel's red and green tell which texel it came from.
    void useCoordinateSheet(const std::string& name) {
        useImage(name, 256, 256, [](int column, int row) { return unsigned(column) << 16 | unsigned(row) << 8 | 128; });
    }

    // The image's texel as 0xRRGGBB.
    unsigned texel(const std::string& name, int column, int row) {
        const TextureData* data = game->textures->loadAndGetTextureData(name);
        if (data == nullptr || !data->pixels) return 0xdeadbeef;
        const int bytes = data->format == ImageData::FORMAT_RGB8 ? 3 : 4;
        const uint8_t* p = &data->pixels[(row * data->width + column) * bytes];
        return (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2];
    }

    // How many window pixels of the GUI rectangle have the colour (0xRRGGBB);
    // one read of the rectangle.
    int countPixels(int x0, int y0, int x1, int y1, unsigned colour) const {
        const int w = (x1 - x0) * Scale, h = (y1 - y0) * Scale;
        const std::vector<unsigned char> p = gl.readPixels(x0 * Scale, gl.height - y1 * Scale, w, h);
        int n = 0;
        for (size_t i = 0; i + 3 < p.size(); i += 4) {
            const unsigned c = (unsigned(p[i]) << 16) | (unsigned(p[i + 1]) << 8) | p[i + 2];
            n += c == colour ? 1 : 0;
        }
        return n;
    }

    static int red(unsigned rgba) { return static_cast<int>(rgba >> 24); }
    static int green(unsigned rgba) { return static_cast<int>((rgba >> 16) & 0xff); }

    std::unique_ptr<Cubeshire> game;
    RecordingSoundEngine* sound = nullptr;
    float savedScale = 1.0f;
};
