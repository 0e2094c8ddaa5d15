/*
 * Covers the platform layer: the order of suspend listeners and App start-up, the default answers
 * of AppPlatform, the loading of textures and asset files from a temporary folder, and the choice
 * of data, settings and asset folders. The asset cases share a fixture that writes small images
 * and loads them through DesktopAppPlatform. It also sets the static TEXTURE_MAX_LEVEL and keeps
 * stdout captured from SetUp to TearDown, so a case that reads the output itself has to end that
 * capture and leave a new one running.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "platform/App.h"
#include "platform/DesktopAppPlatform.h"
#include "platform/PlatformPaths.h"
#include "TempFolderTest.h"

namespace {

// Appends its tag to a log that several listeners share, so the log shows the order of the calls
// and any repeats. The log is held by reference and has to outlive the listener.
class RecordingListener : public AppPlatform::Listener {
public:
    RecordingListener(std::vector<int>& log, int id) : calls(log), tag(id) {}
    void onAppSuspended() override { calls.push_back(tag); }

private:
    std::vector<int>& calls;
    int tag;
};

// Clears the log first, so the returned copy holds the calls of this one event alone.
std::vector<int> fire(AppPlatform& platform, std::vector<int>& log) {
    log.clear();
    platform._fireAppSuspended();
    return log;
}

TEST(AppPlatformListenerTest, RegistryOrderAndRemoval) {
    DesktopAppPlatform platform("unused");
    std::vector<int> log;
    RecordingListener a(log, 1), b(log, 2), c(log, 3), never(log, 9);

    platform.addListener(&b, 1.0f);
    platform.addListener(&a, 0.0f);
    platform.addListener(&c, 1.0f);  // same priority as b: after it
    platform.addListener(&a, 2.0f);  // a second registration
    // Lower priorities are called first: a at 0, then b and c at 1 in the order they were added,
    // then a again at 2.
    EXPECT_EQ(fire(platform, log), (std::vector<int>{1, 2, 3, 1}));

    // Removing a listener that was never added changes nothing.
    platform.removeListener(&never);
    EXPECT_EQ(fire(platform, log), (std::vector<int>{1, 2, 3, 1}));

    platform.removeListener(&a);  // the first registration goes, the other stays
    EXPECT_EQ(fire(platform, log), (std::vector<int>{2, 3, 1}));
    platform.removeListener(&a);
    platform.removeListener(&b);
    EXPECT_EQ(fire(platform, log), (std::vector<int>{3}));
}

// Counts the calls of the init() without arguments, which App's init(context) has to make once.
class TestApp : public App {
public:
    void onAppSuspended() override {}
    void init() override { ++inits; }
    int inits = 0;
};

TEST(AppPlatformListenerTest, AppInitCopiesContextAndRegisters) {
    DesktopAppPlatform platform("unused");
    TestApp app;
    int h0 = 0, h1 = 0, h2 = 0, extra = 0;
    AppContext context;
    context.handles[0] = &h0;
    context.handles[1] = &h1;
    context.handles[2] = &h2;
    context.platform = &platform;
    context.extra = &extra;
    // The init() declared in TestApp hides the overload that takes a context, so the call goes
    // through App.
    static_cast<App&>(app).init(context);
    EXPECT_EQ(app.inits, 1);
    EXPECT_EQ(app.platform(), &platform);
    EXPECT_EQ(app.contextHandles[1], &h1);
    EXPECT_EQ(app.contextExtra, &extra);
    ASSERT_EQ(platform.getListeners().size(), 1u);
    EXPECT_EQ(platform.getListeners().begin()->second, &app);
    EXPECT_FALSE(app.wantToQuit());
    EXPECT_TRUE(app.useTouchscreen());
    EXPECT_FALSE(app.handleBack(true));
}

TEST(AppPlatformDefaultsTest, NeutralDefaultsAndDesktopOverrides) {
    DesktopAppPlatform platform("unused");
    // The calls go through the base type, so the checks see what code holding a plain AppPlatform
    // gets, desktop overrides included.
    AppPlatform& base = platform;
    EXPECT_EQ(AppPlatform::_singleton, &platform);
    EXPECT_EQ(base.getScreenWidth(), 854);
    EXPECT_EQ(base.getScreenHeight(), 480);
    EXPECT_FLOAT_EQ(base.getPixelsPerMillimeter(), 10.0f);
    EXPECT_TRUE(base.isNetworkEnabled(false));
    EXPECT_FALSE(base.isPowerVR());
    EXPECT_FALSE(base.supportsTouchscreen());
    EXPECT_TRUE(base.supportsVibration());
    EXPECT_EQ(base.getUserInputStatus(), 0);
    EXPECT_TRUE(base.getUserInput().empty());
    EXPECT_EQ(base.getKeyFromKeyCode(1, 2, 3), 0);
    EXPECT_EQ(base.getPlatformStringVar(0), "<getPlatformStringVar NotImplemented>");
    EXPECT_TRUE(base.getLoginInformation().accessToken.empty());
    EXPECT_EQ(base.getPreloadingHTMLLength(), static_cast<int>(AppPlatform::preloadingHTML.size()));

    EXPECT_FALSE(base.isKeyboardVisible());
    base.showKeyboard(nullptr, 0, false);
    EXPECT_TRUE(base.isKeyboardVisible());
    base.hideKeyboard();
    EXPECT_FALSE(base.isKeyboardVisible());
}

// Places the platform on the assets folder below the temporary root, so a test can also put files
// beside that folder, outside the platform's reach.
class AssetFolderTest : public TempFolderTest {
protected:
    void SetUp() override {
        // Has to run first, because the next line builds a path from root.
        TempFolderTest::SetUp();
        platformHolder = std::make_unique<DesktopAppPlatform>(root + "/assets");
        // A value other than 0 turns the mip search on. The member is static, so TearDown sets it
        // back to 0 to keep it out of later tests.
        AppPlatform::TEXTURE_MAX_LEVEL = 0x813D;
        testing::internal::CaptureStdout();
    }
    void TearDown() override {
        AppPlatform::TEXTURE_MAX_LEVEL = 0;
        // Ends the capture begun in SetUp, or the one a case started in its place, and drops the
        // text. One has to be running at this point.
        testing::internal::GetCapturedStdout();
        platformHolder.reset();
        TempFolderTest::TearDown();
    }

    std::string images() const { return root + "/assets/images/"; }
    // Writes a file below the folder, creating its parent folders.
    void put(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(at(name)).parent_path());
        writeFile(at(name), text);
    }

    // A w x h image with c channels, every byte `fill`.
    void writePng(const std::string& name, int w, int h, int c = 4, unsigned char fill = 200) {
        std::filesystem::create_directories(images());
        std::vector<unsigned char> px(static_cast<size_t>(w * h * c), fill);
        // The last argument is the length of a row in bytes, w * c, as the rows lie without
        // padding. The writer returns 0 on failure.
        ASSERT_NE(stbi_write_png((images() + name).c_str(), w, h, c, px.data(), w * c), 0);
    }
    void writeTga(const std::string& name, int w, int h, int c, unsigned char fill = 90) {
        std::filesystem::create_directories(images());
        std::vector<unsigned char> px(static_cast<size_t>(w * h * c), fill);
        ASSERT_NE(stbi_write_tga((images() + name).c_str(), w, h, c, px.data()), 0);
    }

    std::unique_ptr<DesktopAppPlatform> platformHolder;
    DesktopAppPlatform& platform() { return *platformHolder; }
};

// The file _mipN is loaded as level N + 1 and has to measure the base size halved N + 1 times,
// though never less than 1. For the 16 pixel base, _mip0 must be 8 wide and _mip1 4, while both
// _mip3 and _mip4 are 1. The search ends at the first file that is missing or has another size, so
// in the row with a 3 pixel _mip1 the fitting _mip2 is not reached.
TEST_F(AssetFolderTest, TextureMipSearch) {
    struct Row {
        const char* name;
        std::vector<std::pair<std::string, int>> mips;  // file, size
        int maxLevel;
        std::vector<int> expectLevels;
    };
    const std::vector<Row> rows = {
        {"no mip files", {}, 0x813D, {}},
        {"two levels", {{"_mip0", 8}, {"_mip1", 4}}, 0x813D, {1, 2}},
        {"gap stops the search", {{"_mip0", 8}, {"_mip2", 2}}, 0x813D, {1}},
        {"wrong size stops the search", {{"_mip0", 8}, {"_mip1", 3}, {"_mip2", 2}}, 0x813D, {1}},
        {"wrong first size loads none", {{"_mip0", 16}}, 0x813D, {}},
        {"mips switched off", {{"_mip0", 8}}, 0, {}},
        {"down to one pixel", {{"_mip0", 8}, {"_mip1", 4}, {"_mip2", 2}, {"_mip3", 1}, {"_mip4", 1}}, 0x813D,
         {1, 2, 3, 4, 5}},
    };
    int n = 0;
    for (const Row& r : rows) {
        // A stem of its own for each row keeps the mip files of earlier rows from being found
        // again.
        const std::string stem = "tex" + std::to_string(n++);
        writePng(stem + ".png", 16, 16);
        for (const auto& [suffix, size] : r.mips) writePng(stem + suffix + ".png", size, size);
        AppPlatform::TEXTURE_MAX_LEVEL = r.maxLevel;
        const TextureData t = platform().loadTexture(stem + ".png", true);
        ASSERT_TRUE(t.pixels) << r.name;
        EXPECT_EQ(t.width, 16) << r.name;
        EXPECT_EQ(t.format, ImageData::FORMAT_RGBA8) << r.name;
        EXPECT_FALSE(t.keepPixels) << r.name;
        EXPECT_EQ(t.mipLevel, 0) << r.name;
        std::vector<int> levels;
        for (const ImageData& m : t.mips) {
            levels.push_back(m.mipLevel);
            EXPECT_TRUE(m.pixels) << r.name;
        }
        EXPECT_EQ(levels, r.expectLevels) << r.name;
    }
}

TEST_F(AssetFolderTest, MipSearchEndsAtTheDeepestLevel) {
    // A 2^14 wide strip has room for more than twelve levels.
    const int width = 1 << 14;
    writePng("strip.png", width, 1, 1);
    // Writes 14 levels of fitting size, two more than may load, so only the limit can end the
    // search. The suffix is one character counted up from '0', so after '9' come ':' and ';'. The
    // loader has to form its names the same way to reach levels 11 and 12.
    for (int d = 0; d < 14; ++d) {
        writePng(std::string("strip_mip") + static_cast<char>('0' + d) + ".png", std::max(1, width >> (d + 1)), 1, 1);
    }
    const TextureData t = platform().loadTexture("strip.png", false);
    ASSERT_EQ(t.mips.size(), static_cast<size_t>(AppPlatform::MAX_MIP_LEVEL));
    EXPECT_EQ(t.mips.back().mipLevel, 12);
    // 16384 halved twelve times is 4, so the last level is still wider than one pixel when the
    // search ends.
    EXPECT_EQ(t.mips.back().width, width >> 12);
}

TEST_F(AssetFolderTest, ImageKindsByExtension) {
    writePng("rgb.png", 2, 3, 3);
    writeTga("grey.tga", 4, 2, 1, 77);
    writeTga("greyalpha.tga", 2, 2, 2);
    writeTga("rgb.tga", 3, 3, 3);
    writeTga("rgba.tga", 3, 1, 4);
    // This file and the next hold valid PNG data under other names, so their refusal shows that
    // the extension decides and not the content.
    writePng("other.bmp", 2, 2);
    writePng("noext", 2, 2);
    struct Row {
        const char* name;
        bool loads;
        int width, height;
    };
    // The name "../images/rgb.png" leads to a file that exists and loads under its plain name, so
    // it is the path that gets refused.
    const std::vector<Row> rows = {
        {"rgb.png", true, 2, 3},   {"grey.tga", true, 4, 2}, {"greyalpha.tga", true, 2, 2}, {"rgb.tga", true, 3, 3},
        {"rgba.tga", true, 3, 1},  {"other.bmp", false, 0, 0}, {"noext", false, 0, 0},    {"missing.png", false, 0, 0},
        {"missing.tga", false, 0, 0}, {"../images/rgb.png", false, 0, 0}, {"/etc/passwd.png", false, 0, 0},
    };
    for (const Row& r : rows) {
        const TextureData t = platform().loadTexture(r.name, false);
        EXPECT_EQ(static_cast<bool>(t.pixels), r.loads) << r.name;
        EXPECT_EQ(t.width, r.width) << r.name;
        EXPECT_EQ(t.height, r.height) << r.name;
        EXPECT_TRUE(t.mips.empty()) << r.name;
        if (r.loads) {
            // The format is the same for files with one, two, three or four channels.
            EXPECT_EQ(t.format, ImageData::FORMAT_RGBA8) << r.name;
        }
    }
    // A grey TGA is widened to RGBA: every pixel carries its grey in r, g, b
    // and full alpha, and the buffer holds four bytes per pixel.
    const TextureData grey = platform().loadTexture("grey.tga", false);
    ASSERT_TRUE(grey.pixels);
    for (int i = 0; i < 4 * 2; ++i) {
        EXPECT_EQ(grey.pixels[i * 4 + 0], 77);
        // The file has no alpha channel, so the 255 has to come from the widening.
        EXPECT_EQ(grey.pixels[i * 4 + 3], 255);
    }
}

// Mip images are optional: looking for one that is not there is no failure
// and prints nothing; a missing base image still says so.
TEST_F(AssetFolderTest, MipSearchIsQuietAboutMissingLevels) {
    struct Row {
        const char* name;
        std::vector<std::string> mipFiles;
        const char* load;
        std::string expected;
    };
    // Each PNG that loads prints one line with its channel count, so a base image with one mip
    // level gives two lines.
    const std::vector<Row> rows = {
        {"no mip files at all", {}, "quiet.png", "4 channels\n"},
        {"the search ends after one level", {"quiet_mip0.png"}, "quiet.png", "4 channels\n4 channels\n"},
        {"a missing base image", {}, "absent.png", "failed to load " + images() + "absent.png.\n"},
    };
    writePng("quiet.png", 16, 16);
    // The rows share one folder and nothing is deleted between them, so the row without mip files
    // has to come before the one that writes quiet_mip0.png.
    for (const Row& r : rows) {
        // 8 x 8 is half the 16 pixel base, the size that level 1 needs.
        for (const std::string& f : r.mipFiles) writePng(f, 8, 8);
        // Drops what the fixture's capture has gathered and starts a new one, so only the output
        // of this load is compared. The capture started at the end of the loop serves the next row
        // or TearDown.
        testing::internal::GetCapturedStdout();
        testing::internal::CaptureStdout();
        platform().loadTexture(r.load, false);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), r.expected) << r.name;
        testing::internal::CaptureStdout();
    }
}

TEST_F(AssetFolderTest, PngOutputLines) {
    testing::internal::GetCapturedStdout();
    writePng("three.png", 1, 1, 3);
    testing::internal::CaptureStdout();
    ImageData ok, bad;
    platform().loadPNG(ok, images() + "three.png", false);
    platform().loadPNG(bad, images() + "none.png", false);
    const std::string out = testing::internal::GetCapturedStdout();
    // The count is that of the file, 3, and a failed load names the full path.
    EXPECT_EQ(out, "3 channels\nfailed to load " + images() + "none.png.\n");
    EXPECT_FALSE(bad.pixels);
    // TearDown ends a capture, so one has to be running again.
    testing::internal::CaptureStdout();
}

TEST_F(AssetFolderTest, ReadAssetFile) {
    put("assets/lang/empty.lang", "");
    // The explicit length keeps the zero byte and the "y" after it; without it the text would end
    // at "x=1". The loader therefore has to go by the file's size and not by a terminator.
    put("assets/lang/a.lang", std::string("x=1\0y", 5));
    // The file really exists, so the -1 for the two paths that lead to it comes from refusing the
    // path.
    put("outside.txt", "secret");
    struct Row {
        const char* path;
        int size;
    };
    const std::vector<Row> rows = {
        {"lang/a.lang", 5}, {"lang/empty.lang", 0}, {"lang/missing.lang", -1},
        {"../outside.txt", -1}, {"lang/../../outside.txt", -1}, {"/etc/hostname", -1}, {"", -1},
    };
    for (const Row& r : rows) {
        AssetFile f = platform().readAssetFile(r.path);
        EXPECT_EQ(f.size, r.size) << r.path;
        // An empty file gives size 0 with a buffer that is not null, while a failure gives -1 and
        // null, so callers can tell the two apart.
        EXPECT_EQ(f.data != nullptr, r.size >= 0) << r.path;
        if (r.size == 5) {
            EXPECT_EQ(std::string(reinterpret_cast<char*>(f.data), 5), std::string("x=1\0y", 5));
        }
        // The caller owns the buffer. Deleting null does nothing, so the failed rows need no
        // check.
        delete[] f.data;
    }
}

TEST(PlatformPathsTest, SafeAssetNames) {
    struct Row {
        const char* name;
        bool safe;
    };
    // Two dots are refused only when they form a whole path segment: "a..b.png" and "..a/b" pass,
    // "a/.." and "a/../b" do not. Absolute and empty names are refused too.
    const std::vector<Row> rows = {
        {"terrain.png", true}, {"lang/en_US.lang", true}, {"a..b.png", true}, {"..a/b", true},
        {"..", false},         {"../x", false},           {"a/../b", false},  {"a/..", false},
        {"/abs", false},       {"", false},
    };
    for (const Row& r : rows) EXPECT_EQ(PlatformPaths::isSafeAssetName(r.name), r.safe) << r.name;
}

class PlatformFoldersTest : public TempFolderTest {};

TEST_F(PlatformFoldersTest, DataAndSettingsFolders) {
    const std::string cwd = std::filesystem::current_path().string();
    struct Row {
        const char* name;
        const char* xdg;  // null: unset
        const char* home;
        std::string expected;
    };
    // XDG_DATA_HOME comes before HOME, and the working directory is the last resort. A variable
    // that is set but empty counts as unset, which is why both forms have rows.
    const std::vector<Row> rows = {
        {"xdg wins", "/x/data", "/h", "/x/data/cubeshirese"},
        {"home when xdg unset", nullptr, "/h", "/h/.local/share/cubeshirese"},
        {"home when xdg empty", "", "/h", "/h/.local/share/cubeshirese"},
        {"working directory last", nullptr, "", cwd},
        {"working directory when both unset", nullptr, nullptr, cwd},
    };
    for (const Row& r : rows) {
        // Each row sets or unsets both variables, so nothing carries over from the row before or
        // from the environment the tests were started in.
        if (r.xdg) setenv("XDG_DATA_HOME", r.xdg, 1); else unsetenv("XDG_DATA_HOME");
        if (r.home) setenv("HOME", r.home, 1); else unsetenv("HOME");
        EXPECT_EQ(PlatformPaths::findDataFolder(), r.expected) << r.name;
    }
    EXPECT_EQ(PlatformPaths::getSettingsFolder("/d"), "/d/games/com.tarvok/cubeshirese");
    const std::string root = PlatformPaths::findAssetRoot();
    // /proc/self/exe links to the running program, so the assets are expected beside the test
    // binary, whatever the working directory is.
    EXPECT_EQ(root, std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/assets");
}

}  // namespace
