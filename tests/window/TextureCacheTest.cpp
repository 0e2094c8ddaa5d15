/*
 * Runs the texture cache against a real GL context with pictures served from memory, then compares
 * what GL holds with what the cache records. A fixture sets up the cache and two small pictures,
 * and its helpers read texels, parameters and the binding straight from GL, putting the cache's
 * binding back after a read. Tests drive the cache by name and check decode counts, bind counts,
 * kept pixels and texture names. A derived fixture adds a 64 x 64 atlas and animations whose
 * pixels encode their position and tick, so that a misplaced or stale frame shows. The bind
 * counter and the maximum level parameter are static, so the fixture sets them for each test.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/gui/Screen.h"
#include "client/renderer/texture/DynamicTexture.h"
#include "client/renderer/texture/TextureAtlas.h"
#include "client/renderer/texture/TextureTesselator.h"
#include "client/renderer/texture/Textures.h"
#include "platform/AppPlatform.h"
#include "window/support/GLContext.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Pictures served from memory, counting how often one is decoded.
class MemoryPlatform : public AppPlatform {
public:
    // rgba holds width * height * 4 bytes, row after row. decode copies rgba.size() bytes and
    // takes width and height on trust, so the three must agree.
    struct Picture {
        int width, height;
        Bytes rgba;
    };

    // The name comes back unchanged, so the name a test gives the cache is also the key looked up
    // in pictures.
    std::string getImagePath(const std::string& name, bool) override { return name; }
    void loadPNG(ImageData& image, const std::string& path, bool) override { decode(image, path); }
    void loadTGA(ImageData& image, const std::string& path, bool) override { decode(image, path); }

    std::map<std::string, Picture> pictures;
    // Counts attempts, found or not. Tests that count from a later point set it back to 0
    // themselves.
    int decodes = 0;

private:
    // Both loaders end here, so one counter covers PNG and TGA. The count goes up before the
    // lookup: a missing picture costs one decode too, and returns with the image left as it was
    // passed in.
    void decode(ImageData& image, const std::string& path) {
        decodes++;
        auto found = pictures.find(path);
        if (found == pictures.end()) return;
        image.width = found->second.width;
        image.height = found->second.height;
        // The image gets its own copy, so the picture stays in the map and can be decoded again
        // after the cache has dropped its pixels.
        image.pixels = ImageData::allocate(found->second.rgba.size());
        std::memcpy(image.pixels.get(), found->second.rgba.data(), found->second.rgba.size());
        image.format = ImageData::FORMAT_RGBA8;
    }
};

// w x h RGBA pixels, each byte from its position so that any misplaced
// pixel shows.
Bytes pattern(int w, int h, int seed) {
    // Byte i is (seed + 37 * i) mod 256. pattern(3, 2, 1) starts 1, 38, 75, 112, 149, 186, 223 and
    // then wraps, 1 + 259 = 260 becoming 4. As 37 is odd, no value repeats within 256 bytes, which
    // covers a whole image of up to 64 pixels.
    Bytes out(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < out.size(); i++) out[i] = static_cast<unsigned char>(seed + 37 * i);
    return out;
}

Bytes filled(int w, int h, unsigned char value) { return Bytes(static_cast<size_t>(w * h * 4), value); }

// Copies as many bytes as rgba has, whatever w, h and format would need. That lets a caller pass
// two-byte pixels or a padded row, but leaves the caller to supply enough bytes for the format.
ImageData image(int w, int h, const Bytes& rgba, int level = 0, int format = ImageData::FORMAT_RGBA8) {
    ImageData out;
    out.width = w;
    out.height = h;
    out.mipLevel = level;
    out.format = format;
    out.pixels = ImageData::allocate(rgba.size());
    std::memcpy(out.pixels.get(), rgba.data(), rgba.size());
    return out;
}

// A test animation: pixel i holds its column, row and the number of ticks.
class NumberedTexture : public DynamicTexture {
public:
    NumberedTexture(const TextureUVCoordinateSet& uv, int replicate) : DynamicTexture(uv, replicate) {}
    // The count goes up before the pixels are written, so the first frame carries 1 in its blue
    // byte. Pixel 35 is column 3, row 2 and becomes (48, 32, ticks, 255). The factor 16 keeps the
    // largest column, 15, at 240 and so within a byte.
    void tick() override {
        ticks++;
        for (int i = 0; i < SIZE * SIZE; i++)
            setPixel(i, {static_cast<unsigned char>(16 * (i & 15)), static_cast<unsigned char>(16 * (i >> 4)),
                         static_cast<unsigned char>(ticks), 255});
    }
    int ticks = 0;
};

// Gets the coordinates by writing a one-entry atlas description and loading it. Cell (16, 0) of a
// 64-pixel atlas gives u from 0.25 to 0.5 and v from 0 to 0.25. std::to_string writes six
// decimals, which is exact for 64 pixels, where one pixel is 0.015625; other sizes may be rounded.
TextureUVCoordinateSet atlasCell(int x, int y, int atlasSize) {
    TextureAtlas meta("unused");
    const float s = static_cast<float>(atlasSize);
    const std::string json = "[{\"name\": \"c\", \"uv\": [" + std::to_string(x / s) + ", " + std::to_string(y / s) +
                             ", " + std::to_string((x + 16) / s) + ", " + std::to_string((y + 16) / s) + ", " +
                             std::to_string(atlasSize) + ", " + std::to_string(atlasSize) + "]}]";
    // EXPECT and not ASSERT, because the fatal form returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(meta.loadFromText(json));
    return meta.getTextureItem("c").getUV(0);
}

// Each test gets a fresh cache and platform. Tests may change the static
// AppPlatform::TEXTURE_MAX_LEVEL freely, since TearDown sets it back to 0.
class TextureCacheTest : public GLContextTest {
protected:
    void SetUp() override {
        GLContextTest::SetUp();
        // Set before any upload, because mipmapped uploads depend on it: with 0 here a texture is
        // not mipmapped even when its chain is complete.
        AppPlatform::TEXTURE_MAX_LEVEL = GL_TEXTURE_MAX_LEVEL;
        cache = std::make_unique<Textures>(nullptr, &platform);
        platform.pictures["a.png"] = {3, 2, pattern(3, 2, 1)};
        platform.pictures["b.png"] = {4, 4, pattern(4, 4, 2)};
        // The counter is static and outlives the cache, so binds made by an earlier test would
        // otherwise be counted in this one.
        Textures::textureChanges = 0;
    }
    void TearDown() override {
        // The cache is destroyed before the base fixture's TearDown, so that any GL calls its
        // destruction makes still come ahead of that step.
        cache.reset();
        AppPlatform::TEXTURE_MAX_LEVEL = 0;
        GLContextTest::TearDown();
    }

    // Reads a texture's level back as RGBA, leaving the binding as the
    // cache knows it.
    Bytes readBack(unsigned int name, int level = 0) {
        // Binds through GL directly, so neither textureChanges nor the cache's last bound name
        // moves. A level that was not uploaded has width and height 0 and gives an empty result,
        // which the mipmap test relies on.
        glBindTexture(GL_TEXTURE_2D, name);
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
        Bytes out(static_cast<size_t>(w * h * 4));
        // out has no room for padding between rows. With an alignment of 8, a row of three RGBA
        // pixels would take 16 bytes and not 12, and GL would write past the end.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        if (!out.empty()) glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        // The cache skips a bind of the texture it believes is bound. Leaving another one bound
        // here would make such a skipped bind draw or upload with the wrong texture.
        glBindTexture(GL_TEXTURE_2D, cache->getLastBound());
        return out;
    }
    GLint parameter(unsigned int name, GLenum which) {
        glBindTexture(GL_TEXTURE_2D, name);
        GLint value = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, which, &value);
        glBindTexture(GL_TEXTURE_2D, cache->getLastBound());
        return value;
    }
    // Asks GL itself, so that a test can compare the real binding with the one the cache
    // remembers.
    static GLuint bound() {
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        return static_cast<GLuint>(name);
    }

    // Declared before the cache, which holds a pointer to it: members are destroyed in reverse
    // order, so the platform outlives the cache.
    MemoryPlatform platform;
    std::unique_ptr<Textures> cache;
};

TEST_F(TextureCacheTest, LoadedImagesReadBackAsDecodedAndKeepTheirPixelsForReaders) {
    const unsigned int a = cache->loadTexture("a.png");
    ASSERT_NE(a, 0u);
    EXPECT_EQ(readBack(a), pattern(3, 2, 1));
    const TextureData* record = cache->findTextureData("a.png");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->glTexture, a);
    EXPECT_EQ(record->width, 3);
    EXPECT_EQ(cache->loadTexture("a.png"), a);
    EXPECT_EQ(platform.decodes, 1);
    // A reader of the pixels gets the decoded bytes and they stay.
    TextureData* read = cache->loadAndGetTextureData("a.png");
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->pixels, nullptr);
    // 24 bytes are 3 x 2 pixels of four bytes. The bind that follows must leave these pixels in
    // place, since a reader has asked for them.
    EXPECT_EQ(std::memcmp(read->pixels.get(), pattern(3, 2, 1).data(), 24), 0);
    EXPECT_EQ(cache->loadAndBindTexture("a.png"), a);
    EXPECT_NE(cache->findTextureData("a.png")->pixels, nullptr);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextureCacheTest, AnImageOnlyBoundGivesItsPixelsBackAndAReaderGetsTheSameBytes) {
    struct Row {
        const char* name;
        // What is asked of the cache after a first loadTexture of a.png.
        void (*act)(Textures&);
        // Also gives the expected gavePixelsBack, which must be the opposite: for this decoded
        // image, absent pixels mean that the cache gave them back.
        bool pixelsKept;
        int decodes;  // decodes in all, the first load's included
    };
    const std::vector<Row> rows = {
        {"bound only", [](Textures& t) { t.loadAndBindTexture("a.png"); }, false, 1},
        {"its size asked for", [](Textures& t) { EXPECT_EQ(t.loadAndGetTextureSize("a.png")->width, 3); }, false, 1},
        {"its pixels read: decoded again, once", [](Textures& t) {
             // The first read decodes, because the upload gave the pixels back; the second finds
             // them kept, and the bind does not drop them. With the first load that makes 2
             // decodes.
             t.loadAndGetTextureData("a.png");
             t.loadAndGetTextureData("a.png");
             t.loadAndBindTexture("a.png");
         }, true, 2},
        {"the GL's copy dropped: read out of the texture, no decode", [](Textures& t) {
             t.clear(false);
             EXPECT_NE(t.findTextureData("a.png")->pixels, nullptr);
         }, true, 1},
        {"dropped and used again: given back again", [](Textures& t) {
             t.clear(false);
             t.loadAndBindTexture("a.png");
         }, false, 1},
        {"its texture unloaded and used again: decoded again", [](Textures& t) {
             // The name is saved first, because unload sets the record's glTexture to 0 and there
             // would be nothing left to ask GL about.
             const unsigned int before = t.findTextureData("a.png")->glTexture;
             t.unload("a.png");
             EXPECT_EQ(t.findTextureData("a.png")->glTexture, 0u);
             EXPECT_EQ(glIsTexture(before), GL_FALSE);
             EXPECT_NE(t.loadAndBindTexture("a.png"), 0u);
         }, false, 2},
        {"read, unloaded and used again: uploaded from the kept pixels", [](Textures& t) {
             // The second decode belongs to this read. The bind after unload uploads the pixels
             // kept for the reader, so the total stays at 2.
             t.loadAndGetTextureData("a.png");
             t.unload("a.png");
             t.loadAndBindTexture("a.png");
         }, true, 2},
    };
    for (const Row& r : rows) {
        // Forgets the entry, so that the row starts with a real decode and not with pixels or a
        // texture left by the row before.
        cache->clear(true);
        platform.decodes = 0;
        cache->loadTexture("a.png");
        // The starting point of each row: the first upload has already given the pixels back.
        EXPECT_EQ(cache->findTextureData("a.png")->pixels, nullptr) << r.name;
        EXPECT_TRUE(cache->gavePixelsBack("a.png")) << r.name;
        r.act(*cache);
        const TextureData* record = cache->findTextureData("a.png");
        ASSERT_NE(record, nullptr) << r.name;
        // The record and the decode count are checked before the closing loadTexture, which may
        // upload again and give kept pixels back, as it would after a plain clear(false).
        EXPECT_EQ(record->pixels != nullptr, r.pixelsKept) << r.name;
        EXPECT_EQ(cache->gavePixelsBack("a.png"), !r.pixelsKept) << r.name;
        if (record->pixels) {
            EXPECT_EQ(Bytes(record->pixels.get(), record->pixels.get() + 24), pattern(3, 2, 1)) << r.name;
        }
        EXPECT_EQ(record->width, 3) << r.name;
        EXPECT_EQ(record->height, 2) << r.name;
        EXPECT_EQ(platform.decodes, r.decodes) << r.name;
        // Whatever happened, the texture shows the image.
        EXPECT_EQ(readBack(cache->loadTexture("a.png")), pattern(3, 2, 1)) << r.name;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << r.name;
    }
}

TEST_F(TextureCacheTest, ImagesReadFromTheirFirstLoadAndMissingOnesKeepWhatTheyHave) {
    // Read before it was ever bound: decoded once and kept.
    TextureData* b = cache->loadAndGetTextureData("b.png");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->pixels, nullptr);
    EXPECT_EQ(Bytes(b->pixels.get(), b->pixels.get() + 64), pattern(4, 4, 2));
    // A read before the first bind counts as a reader, so these pixels are kept and not given
    // back.
    EXPECT_FALSE(cache->gavePixelsBack("b.png"));
    EXPECT_EQ(platform.decodes, 1);
    // A file that did not decode has nothing to give back.
    cache->loadTexture("gone.png");
    EXPECT_FALSE(cache->gavePixelsBack("gone.png"));
    // Images assigned from outside are theirs to keep.
    TextureData given = image(1, 1, {1, 2, 3, 4});
    cache->assignTexture("given", given, false);
    EXPECT_NE(cache->findTextureData("given")->pixels, nullptr);
    EXPECT_FALSE(cache->gavePixelsBack("given"));
}

TEST_F(TextureCacheTest, TheMenuBackgroundGivesItsTexturesBackInPlayAndComesBackTheSame) {
    // Each face has its own seed, so two faces swapped on the way back would fail the comparison.
    for (int i = 0; i < Screen::PANORAMA_FACES; i++)
        platform.pictures[Screen::_panorama_images[i]] = {2, 2, pattern(2, 2, 10 + i)};
    for (const char* face : Screen::_panorama_images) cache->loadTexture(face, true, true);
    const unsigned int a = cache->loadAndBindTexture("a.png");
    Screen::releaseMenuBackground(*cache);
    for (const char* face : Screen::_panorama_images) {
        // The record itself stays, with glTexture 0; the next load fills it again.
        EXPECT_EQ(cache->findTextureData(face)->glTexture, 0u) << face;
    }
    EXPECT_EQ(cache->findTextureData("a.png")->glTexture, a) << "only the menu background goes";
    // A menu showing it again gets the same pictures, clamped as before.
    for (int i = 0; i < Screen::PANORAMA_FACES; i++) {
        // Clamping is asked for again because wrap is set at upload, and this load uploads the
        // face anew.
        const unsigned int name = cache->loadTexture(Screen::_panorama_images[i], true, true);
        EXPECT_EQ(readBack(name), pattern(2, 2, 10 + i)) << i;
        EXPECT_EQ(parameter(name, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE) << i;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextureCacheTest, PixelFormatsUploadAsTheirGLFormats) {
    struct Row {
        const char* name;
        int format, width;
        // pixels are raw bytes in the row's format, expected is what reads back as RGBA. On a
        // little-endian machine 0x00, 0xF8 is the 5-6-5 value 0xF800, its top five bits red at
        // full, and 0xFF, 0x00 is 0x00FF, with blue and alpha at 15 of 15. The RGB row uses nine
        // bytes; the tenth belongs to no pixel, and alpha reads as 255.
        Bytes pixels, expected;
    };
    const std::vector<Row> rows = {
        {"RGBA bytes", ImageData::FORMAT_RGBA8, 1, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"RGB bytes, rows not four-byte aligned", ImageData::FORMAT_RGB8, 3,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 0}, {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255}},
        {"5-6-5: pure red", ImageData::FORMAT_RGB565, 1, {0x00, 0xF8}, {255, 0, 0, 255}},
        {"4-4-4-4: pure blue, opaque", ImageData::FORMAT_RGBA4444, 1, {0xFF, 0x00}, {0, 0, 255, 255}},
    };
    for (const Row& r : rows) {
        TextureData data = image(r.width, 1, r.pixels, 0, r.format);
        const unsigned int name = cache->assignTexture(r.name, data, false);
        ASSERT_NE(name, 0u) << r.name;
        EXPECT_EQ(readBack(name), r.expected) << r.name;
    }
    // A format of another platform uploads the placeholder, never nothing.
    TextureData foreign = image(1, 1, {1, 2, 3, 4}, 0, 6);
    const unsigned int name = cache->assignTexture("foreign", foreign, false);
    // The size tells the two apart: the 1 x 1 image would read back as 4 bytes, the 16 x 16
    // placeholder as 1024.
    EXPECT_EQ(readBack(name).size(), 16u * 16u * 4u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextureCacheTest, AssigningANameAgainReplacesItsEntryAndFreesTheOldTexture) {
    TextureData first = image(1, 1, {1, 2, 3, 4});
    const unsigned int old = cache->assignTexture("x", first, false);
    // The texture about to be replaced is the bound one, the harder case: if GL reuses its name, a
    // cache that still remembers the old binding could skip a bind it needs.
    cache->bind(old);
    TextureData second = image(2, 1, {5, 6, 7, 8, 9, 10, 11, 12});
    const unsigned int name = cache->assignTexture("x", second, true);
    EXPECT_EQ(cache->size(), 1u);
    EXPECT_EQ(cache->findTextureData("x")->width, 2);
    EXPECT_EQ(cache->findTextureData("x")->glTexture, name);
    EXPECT_EQ(readBack(name), (Bytes{5, 6, 7, 8, 9, 10, 11, 12}));
    // GL may hand the freed name out again; any other old name is gone.
    if (name != old) {
        EXPECT_EQ(glIsTexture(old), GL_FALSE);
    }
    EXPECT_EQ(cache->getLastBound(), name);
}

TEST_F(TextureCacheTest, OnlyBindsThatChangeTheTextureReachGLAndAreCounted) {
    const unsigned int a = cache->loadTexture("a.png");
    const unsigned int b = cache->loadTexture("b.png");
    struct Step {
        const char* name;
        unsigned int (*act)(Textures&, unsigned int, unsigned int);
        // A running total and not the step's own share, so the steps depend on their order.
        int changes;     // textureChanges after the step
        bool boundIsA;   // which texture GL has bound after it
    };
    // Reset after the two loads, whose uploads bind textures as well. b was uploaded last, so
    // binding a is a real change and brings the count to 1.
    Textures::textureChanges = 0;
    cache->bind(a);
    // Each step starts from the binding the last one left. Binding 0 is ignored: the count stays
    // at 2 and b stays bound.
    const std::vector<Step> steps = {
        {"binding the bound texture again", [](Textures& t, unsigned a, unsigned) { t.bind(a); return 0u; }, 1, true},
        {"loading and binding it", [](Textures& t, unsigned, unsigned) { return t.loadAndBindTexture("a.png"); }, 1, true},
        {"binding another", [](Textures& t, unsigned, unsigned b) { t.bind(b); return 0u; }, 2, false},
        {"binding 0", [](Textures& t, unsigned, unsigned) { t.bind(0); return 0u; }, 2, false},
        {"the first again", [](Textures& t, unsigned, unsigned) { return t.loadAndBindTexture("a.png"); }, 3, true},
    };
    EXPECT_EQ(Textures::textureChanges, 1);
    for (const Step& s : steps) {
        s.act(*cache, a, b);
        EXPECT_EQ(Textures::textureChanges, s.changes) << s.name;
        EXPECT_EQ(bound(), s.boundIsA ? a : b) << s.name;
        EXPECT_EQ(cache->getLastBound(), s.boundIsA ? a : b) << s.name;
    }
}

// A texture named now to be bound later leaves the bound one bound, whether
// it is uploaded on this first use (which binds it to upload it) or was
// loaded before; its name is the one loadTexture gives.
TEST_F(TextureCacheTest, ATextureLoadedUnboundLeavesTheBoundOneBound) {
    const unsigned int a = cache->loadAndBindTexture("a.png");
    ASSERT_EQ(bound(), a);
    const unsigned int b = cache->loadTextureUnbound("b.png");
    ASSERT_NE(b, 0u);
    EXPECT_NE(b, a);
    EXPECT_EQ(bound(), a) << "after the upload";
    EXPECT_EQ(cache->getLastBound(), a) << "after the upload";
    EXPECT_EQ(cache->loadTextureUnbound("b.png"), b);
    EXPECT_EQ(bound(), a) << "loaded before";
    EXPECT_EQ(cache->getLastBound(), a) << "loaded before";
    EXPECT_EQ(cache->loadTexture("b.png"), b);
    // b.png was asked for three times, but its first use decoded it; the other decode is a.png's.
    EXPECT_EQ(platform.decodes, 2) << "each image decoded once";
}

TEST_F(TextureCacheTest, ClearWithoutForgettingKeepsTheImagesForTheNextUse) {
    const unsigned int a = cache->loadAndBindTexture("a.png");
    cache->loadTexture("b.png");
    cache->clear(false);
    EXPECT_EQ(cache->size(), 2u);
    for (const char* name : {"a.png", "b.png"}) {
        ASSERT_NE(cache->findTextureData(name), nullptr) << name;
        EXPECT_EQ(cache->findTextureData(name)->glTexture, 0u) << name;
        EXPECT_NE(cache->findTextureData(name)->pixels, nullptr) << name;
    }
    // The remembered binding has to go with the textures. GL may hand out a deleted name again,
    // and a cache still holding it would skip the first bind of the new texture.
    EXPECT_EQ(cache->getLastBound(), 0u);
    EXPECT_EQ(glIsTexture(a), GL_FALSE);

    // The next use uploads the kept image again and really binds it.
    const int changes = Textures::textureChanges;
    const unsigned int again = cache->loadAndBindTexture("a.png");
    ASSERT_NE(again, 0u);
    // Upload and bind together count as one change.
    EXPECT_EQ(Textures::textureChanges, changes + 1);
    EXPECT_EQ(bound(), again);
    EXPECT_EQ(readBack(again), pattern(3, 2, 1));
    // Still one decode for each of the two images, as the upload used the pixels kept by
    // clear(false).
    EXPECT_EQ(platform.decodes, 2);

    // Forgetting drops the images: the next use decodes the file again.
    cache->clear(true);
    EXPECT_EQ(cache->size(), 0u);
    EXPECT_EQ(cache->findTextureData("a.png"), nullptr);
    EXPECT_NE(cache->loadTexture("a.png"), 0u);
    EXPECT_EQ(platform.decodes, 3);
}

TEST_F(TextureCacheTest, AMissingImageIsAVisiblePlaceholderWithALogLine) {
    // The log line goes to standard output. Capture ends right after the load, before the first
    // assertion that could leave the test early.
    testing::internal::CaptureStdout();
    TextureData* record = cache->loadAndGetTextureData("gone.png");
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_NE(record, nullptr);
    // Readers of the pixels (the font's widths, the extrusion) see nothing.
    EXPECT_EQ(record->pixels, nullptr);
    EXPECT_EQ(record->width, 0);
    EXPECT_NE(log.find("gone.png"), std::string::npos) << log;
    // The texture itself is complete: a checkerboard, not an empty texture.
    const Bytes shown = readBack(record->glTexture);
    ASSERT_EQ(shown.size(), 16u * 16u * 4u);
    EXPECT_EQ(Bytes(shown.begin(), shown.begin() + 4), (Bytes{255, 0, 255, 255}));
    // Pixel 8 of the top row starts at byte 32. It is black where pixel 0 is magenta, so the image
    // is not one flat colour.
    EXPECT_EQ(Bytes(shown.begin() + 8 * 4, shown.begin() + 8 * 4 + 4), (Bytes{0, 0, 0, 255}));
    // Kept like any other entry, also across a clear.
    EXPECT_EQ(cache->loadTexture("gone.png"), record->glTexture);
    cache->clear(false);
    EXPECT_EQ(readBack(cache->loadTexture("gone.png")), shown);
    // The failed decode is remembered: neither the second load nor the one after the clear tries
    // the file again.
    EXPECT_EQ(platform.decodes, 1);
}

TEST_F(TextureCacheTest, WrapAndFilterAreSetAtUploadOnly) {
    struct Row {
        const char* name;
        bool clamp;
        // Both follow from clamp: a clamped texture is filtered linearly, a repeating one takes
        // the nearest texel.
        GLint wrap, filter;
    };
    const std::vector<Row> rows = {
        {"a.png", false, GL_REPEAT, GL_NEAREST},
        {"b.png", true, GL_CLAMP_TO_EDGE, GL_LINEAR},
    };
    for (const Row& r : rows) {
        const unsigned int name = cache->loadTexture(r.name, true, r.clamp);
        // A later load asking the other way changes nothing.
        EXPECT_EQ(cache->loadTexture(r.name, true, !r.clamp), name) << r.name;
        EXPECT_EQ(parameter(name, GL_TEXTURE_WRAP_S), r.wrap) << r.name;
        EXPECT_EQ(parameter(name, GL_TEXTURE_WRAP_T), r.wrap) << r.name;
        EXPECT_EQ(parameter(name, GL_TEXTURE_MIN_FILTER), r.filter) << r.name;
        EXPECT_EQ(parameter(name, GL_TEXTURE_MAG_FILTER), r.filter) << r.name;
    }
}

TEST_F(TextureCacheTest, MipmapsOnlyForACompleteChainUpToTheLevelsUploaded) {
    struct Row {
        const char* name;
        // Level n of a 4 x 4 image must have side 4 >> n, so 2 and then 1. A side of 3 at level 1,
        // or a level 2 without a level 1, breaks the chain and the image is uploaded without
        // mipmaps.
        std::vector<std::pair<int, int>> mips;  // level, side
        int maxLevelParameter;                  // AppPlatform::TEXTURE_MAX_LEVEL
        int expectedLevels;                     // 0: not mipmapped
    };
    const std::vector<Row> rows = {
        {"two levels of a 4 x 4", {{1, 2}, {2, 1}}, GL_TEXTURE_MAX_LEVEL, 2},
        {"one level is a chain too", {{1, 2}}, GL_TEXTURE_MAX_LEVEL, 1},
        {"a level of the wrong size", {{1, 3}}, GL_TEXTURE_MAX_LEVEL, 0},
        {"a missing level", {{2, 1}}, GL_TEXTURE_MAX_LEVEL, 0},
        {"no maximum level on this platform", {{1, 2}, {2, 1}}, 0, 0},
    };
    for (const Row& r : rows) {
        AppPlatform::TEXTURE_MAX_LEVEL = r.maxLevelParameter;
        TextureData data = image(4, 4, pattern(4, 4, 3));
        // Each level's seed is its own number and the base uses 3, so a level uploaded into the
        // wrong place would not match.
        for (const auto& [level, side] : r.mips) data.mips.push_back(image(side, side, pattern(side, side, level), level));
        testing::internal::CaptureStdout();
        const unsigned int name = cache->assignTexture(r.name, data, false);
        testing::internal::GetCapturedStdout();
        ASSERT_NE(name, 0u) << r.name;
        EXPECT_EQ(parameter(name, GL_TEXTURE_MIN_FILTER), r.expectedLevels > 0 ? GL_NEAREST_MIPMAP_LINEAR : GL_NEAREST)
            << r.name;
        if (r.expectedLevels > 0) {
            // GL's default maximum level is 1000. For a chain that stops at 2 x 2 the texture
            // would count as incomplete under a mipmap filter unless the limit is lowered to the
            // last level uploaded.
            EXPECT_EQ(parameter(name, GL_TEXTURE_MAX_LEVEL), r.expectedLevels) << r.name;
            EXPECT_EQ(readBack(name, 1), pattern(2, 2, 1)) << r.name;
        } else {
            EXPECT_TRUE(readBack(name, 1).empty()) << r.name;
        }
        // The base level must be intact in every row, also where the smaller levels were refused.
        EXPECT_EQ(readBack(name), pattern(4, 4, 3)) << r.name;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The atlas the animations are drawn into, 64 x 64, every byte 0x11 and
// served under the name they bind.
class AnimatedAtlasTest : public TextureCacheTest {
protected:
    static constexpr int ATLAS = 64;

    void SetUp() override {
        TextureCacheTest::SetUp();
        platform.pictures["terrain-atlas.tga"] = {ATLAS, ATLAS, filled(ATLAS, ATLAS, 0x11)};
    }

    // The expected atlas after one upload of both test animations.
    static Bytes expectedAtlas(int ticks) {
        Bytes out = filled(ATLAS, ATLAS, 0x11);
        // Writes the atlas pixel (x, y) with the colour of frame pixel (fx, fy). The formula has
        // to match NumberedTexture::tick.
        auto put = [&](int x, int y, int fx, int fy) {
            unsigned char* p = &out[static_cast<size_t>(y * ATLAS + x) * 4];
            p[0] = static_cast<unsigned char>(16 * fx), p[1] = static_cast<unsigned char>(16 * fy);
            p[2] = static_cast<unsigned char>(ticks), p[3] = 255;
        };
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) put(16 + x, y, x, y);           // replicate 1 at (16, 0)
        // The remainders repeat the 16 x 16 frame two by two. Atlas pixel (20, 50) is 20 across
        // and 18 down in this block, so it shows frame pixel (4, 2), which is (64, 32, ticks,
        // 255).
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) put(x, 32 + y, x % 16, y % 16);  // replicate 2 at (0, 32)
        return out;
    }

    // The cache takes ownership, so the raw pointer is taken before the move and is for reading
    // ticks while the cache still holds the animation.
    NumberedTexture* add(int x, int y, int replicate) {
        auto texture = std::make_unique<NumberedTexture>(atlasCell(x, y, ATLAS), replicate);
        NumberedTexture* raw = texture.get();
        cache->addDynamicTexture(std::move(texture));
        return raw;
    }
};

TEST_F(AnimatedAtlasTest, FramesLandOnTheirRectanglesAndReplicatedOnesFourTimes) {
    NumberedTexture* single = add(16, 0, 1);
    NumberedTexture* tiled = add(0, 32, 2);
    // Ticked once on arrival, so the first upload has a frame.
    EXPECT_EQ(single->ticks, 1);
    EXPECT_EQ(tiled->ticks, 1);
    cache->tick(true);
    EXPECT_EQ(single->ticks, 2);
    const unsigned int atlas = cache->loadTexture("terrain-atlas.tga");
    EXPECT_EQ(cache->getLastBound(), atlas);
    const Bytes got = readBack(atlas);
    // Two ticks: one on arrival and one in tick(true), which advances the animation before it
    // uploads the frame.
    const Bytes expected = expectedAtlas(2);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); i += 4) {
        const int x = static_cast<int>(i / 4) % ATLAS, y = static_cast<int>(i / 4) / ATLAS;
        // Compares pixel by pixel, so that a failure names the atlas position and stops there
        // instead of reporting thousands of bytes.
        ASSERT_EQ(Bytes(got.begin() + i, got.begin() + i + 4), Bytes(expected.begin() + i, expected.begin() + i + 4))
            << "atlas pixel " << x << "," << y;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(AnimatedAtlasTest, TickingWithoutUploadChangesNoGLState) {
    add(16, 0, 1);
    cache->tick(true);
    const unsigned int atlas = cache->loadTexture("terrain-atlas.tga");
    // Binding a texture other than the atlas means that a tick which bound the atlas would show in
    // both the binding and the count.
    const unsigned int other = cache->loadAndBindTexture("a.png");
    // readBack goes past the cache's counter and restores its binding, so it does not disturb the
    // values compared below.
    const Bytes before = readBack(atlas);
    const int changes = Textures::textureChanges;
    cache->tick(false);
    EXPECT_EQ(bound(), other);
    EXPECT_EQ(Textures::textureChanges, changes);
    EXPECT_EQ(readBack(atlas), before);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(AnimatedAtlasTest, AMipmappedAtlasGetsTheFrameInItsSmallerLevels) {
    // The atlas with a full chain of plain levels down to one pixel.
    TextureData atlas = image(ATLAS, ATLAS, filled(ATLAS, ATLAS, 0x11));
    // Runs through levels 1 to 6, with sides 32, 16, 8, 4, 2 and 1; 64 >> 7 is 0 and ends the
    // loop.
    for (int level = 1; (ATLAS >> level) >= 1; level++)
        atlas.mips.push_back(image(ATLAS >> level, ATLAS >> level, filled(ATLAS >> level, ATLAS >> level, 0x11), level));
    // Assigned before the first upload of a frame, so the cache finds this mipmapped atlas under
    // the name and does not decode the plain picture.
    const unsigned int name = cache->assignTexture("terrain-atlas.tga", atlas, false);
    add(16, 0, 1);
    cache->tick(true);
    // Level 1: the 16 x 16 frame halved into 8 x 8 at (8, 0).
    const Bytes level1 = readBack(name, 1);
    ASSERT_EQ(level1.size(), 32u * 32u * 4u);
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++) {
            // Level 1 is 32 pixels wide and the frame starts at column 8 there. For x = 3 the red
            // byte averages columns 6 and 7: (96 + 112 + 1) / 2 = 104. The row does not matter, as
            // red depends on the column alone.
            const unsigned char* p = &level1[static_cast<size_t>(y * 32 + 8 + x) * 4];
            // The mean of columns 2x and 2x + 1 (times 16), rounded.
            ASSERT_EQ(p[0], (16 * (2 * x) + 16 * (2 * x + 1) + 1) / 2) << x << "," << y;
            ASSERT_EQ(p[2], 2) << x << "," << y;
        }
    }
    // Left of the rectangle the level is untouched.
    EXPECT_EQ(level1[0], 0x11);
    // Level 4: the whole frame is one pixel at (1, 0).
    const Bytes level4 = readBack(name, 4);
    ASSERT_EQ(level4.size(), 4u * 4u * 4u);
    // Byte 4 + 2 is the blue of pixel 1, the tick count, which averages to itself; pixel 0 beside
    // it keeps the plain 0x11.
    EXPECT_EQ(level4[4 + 2], 2);
    EXPECT_EQ(level4[0 + 2], 0x11);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The extruded body of a cached image becomes a GPU mesh; an image that did
// not decode gives an empty one.
TEST_F(TextureCacheTest, AnExtrudedImageIsAMeshAndAMissingOneNone) {
    // One opaque pixel and one fully transparent one. The expected mesh is a single box, 6 faces
    // of 4 vertices and 6 indices each, so the transparent pixel adds nothing.
    platform.pictures["item.png"] = {2, 1, {9, 9, 9, 255, 0, 0, 0, 0}};
    testing::internal::CaptureStdout();
    TextureData* item = cache->loadAndGetTextureData("item.png");
    TextureData* gone = cache->loadAndGetTextureData("gone.png");
    testing::internal::GetCapturedStdout();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(gone, nullptr);
    MeshBuffer body = TextureTesselator(item, 0, 0, 1, 0, Vec3(0, 0, 0), Color4(), Color4(1, 1, 1, 1)).tesselate();
    EXPECT_TRUE(body.isValid());
    EXPECT_EQ(body.getVertexCount(), 6 * 4);
    EXPECT_EQ(body.getIndexCount(), 6u * 6u);
    // The area asked for goes up to 15, 15, while this record has width 0 and no pixels, so the
    // mesh has to come out empty without reading any.
    MeshBuffer none = TextureTesselator(gone, 0, 0, 15, 15, Vec3(0, 0, 0), Color4(), Color4(1, 1, 1, 1)).tesselate();
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.getVertexCount(), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
