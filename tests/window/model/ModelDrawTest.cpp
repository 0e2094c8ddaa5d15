#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/model/ChestModel.h"
#include "client/model/ChickenModel.h"
#include "client/model/CowModel.h"
#include "client/model/HumanoidModel.h"
#include "client/model/MinecartModel.h"
#include "client/model/PigModel.h"
#include "client/model/Model.h"
#include "client/model/ModelPart.h"
#include "client/model/SignModel.h"
#include "client/model/ZombieModel.h"
#include "math/Mth.h"
#include "world/entity/Mob.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "platform/AppPlatform.h"
#include "platform/ImageData.h"
#include "window/support/PixelDrawTest.h"

// Box models drawn into a real GL context: meshes compiled on the first
// draw, the probe texture's face rectangles on screen, and every mesh built
// again after the platform reports a suspension.
namespace {

class SuspendingPlatform : public AppPlatform {
public:
    std::string getImagePath(const std::string& name, bool) override { return name; }
    void loadPNG(ImageData&, const std::string&, bool) override {}
};

// One 8 × 8 × 8 box at texel origin (0, 0) of a 64 × 32 texture.
class CubeModel : public Model {
public:
    CubeModel() {
        makePart(box, 0, 0, 64, 32).addBox(-4, -4, -4, 8, 8, 8);
        makePart(lid, 0, 0, 64, 32).addBox(-4, -8, -4, 8, 2, 8);
    }
    ModelPart box, lid;
};

// Face colours of the probe texture, one per rectangle of the box's unwrap.
constexpr unsigned FRONT = 0xFF8000FFu; // −z: texels (8, 8)–(16, 16)
constexpr unsigned BACK = 0x00FFFFFFu;  // +z: texels (24, 8)–(32, 16)
constexpr unsigned OTHER = 0x808080FFu; // the other faces
constexpr unsigned WHITE = 0xFFFFFFFFu;

class ModelDrawTest : public PixelDrawTest {
protected:
    void SetUp() override {
        PixelDrawTest::SetUp();
        Mth::init();
        setUpView();
    }
    void TearDown() override {
        if (texture != 0) glDeleteTextures(1, &texture);
        PixelDrawTest::TearDown();
    }

    // Window pixels with y down, deep enough for boxes scaled up to pixels;
    // the viewer looks along −z, so the +z faces are the near ones.
    void setUpView() {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, gl.width, gl.height, 0, -1000, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        uploadProbeTexture();
    }

    void uploadProbeTexture() {
        std::vector<unsigned char> pixels(64 * 32 * 4);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                unsigned c = OTHER;
                if (y >= 8 && y < 16 && x >= 8 && x < 16) c = FRONT;
                if (y >= 8 && y < 16 && x >= 24 && x < 32) c = BACK;
                for (int k = 0; k < 4; ++k) pixels[(y * 64 + x) * 4 + k] = (c >> (24 - 8 * k)) & 0xFF;
            }
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 32, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glEnable(GL_TEXTURE_2D);
        glColor4f(1, 1, 1, 1);
    }

    // The part drawn 20 pixels per model unit with its pivot at the window's middle.
    void drawAtMiddle(ModelPart& part) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glPushMatrix();
        glTranslatef(gl.width / 2.0f, gl.height / 2.0f, 0.0f);
        part.render(20.0f);
        glPopMatrix();
    }
    unsigned middle() const { return gl.pixelFromTop(gl.width / 2, gl.height / 2); }

    // The x extent of a compiled part's mesh, read back from its vertex buffer.
    static float meshWidth(const ModelPart& part) {
        const MeshBuffer& mesh = part.getMesh();
        const int stride = mesh.getFormat()->stride;
        std::vector<unsigned char> bytes(size_t(mesh.getVertexCount()) * stride);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.getVertexBuffer());
        glGetBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes.size()), bytes.data());
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < mesh.getVertexCount(); ++i) {
            float x;
            std::memcpy(&x, bytes.data() + i * stride + mesh.getFormat()->offset(MeshBuffer::VertexFormat::POSITION),
                        sizeof x);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        return hi - lo;
    }

    GLuint texture = 0;
};

TEST_F(ModelDrawTest, APartCompilesOnceAndShowsTheFaceRectanglesOfItsTexture) {
    CubeModel model;
    EXPECT_FALSE(model.box.getMesh().isValid()); // nothing compiled before the first draw
    drawAtMiddle(model.box);
    ASSERT_TRUE(model.box.getMesh().isValid());
    EXPECT_EQ(model.box.getMesh().getVertexCount(), 24);
    EXPECT_EQ(middle(), BACK);
    // 8 units of 20 pixels: the box's edges at ±80 pixels.
    EXPECT_EQ(gl.pixelFromTop(gl.width / 2 + 78, gl.height / 2), BACK);
    EXPECT_EQ(gl.pixelFromTop(gl.width / 2 + 82, gl.height / 2), CLEAR);

    const unsigned name = model.box.getMesh().getVertexBuffer();
    model.box.yRot = 3.1416f; // turned round, the front faces the viewer
    drawAtMiddle(model.box);
    EXPECT_EQ(model.box.getMesh().getVertexBuffer(), name); // drawn from the same mesh
    EXPECT_EQ(middle(), FRONT);

    model.box.visible = false;
    drawAtMiddle(model.box);
    EXPECT_EQ(middle(), CLEAR);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ModelDrawTest, ChildrenMoveWithTheirParentsTransform) {
    CubeModel model;
    model.box.addChild(&model.lid);
    model.box.setPos(0, 6, 0); // 120 pixels down
    drawAtMiddle(model.box);
    // The box spans y 2..10 units, the lid (−8..−6 in the box's frame) −2..0.
    const int mid = gl.height / 2;
    EXPECT_EQ(gl.pixelFromTop(gl.width / 2, mid - 50), CLEAR);
    EXPECT_EQ(gl.pixelFromTop(gl.width / 2, mid - 30), BACK);
    EXPECT_EQ(gl.pixelFromTop(gl.width / 2, mid + 20), CLEAR);
    EXPECT_EQ(gl.pixelFromTop(gl.width / 2, mid + 100), BACK);
}

TEST_F(ModelDrawTest, ASuspensionDropsEveryRegisteredMeshAndTheNextDrawRebuildsIt) {
    SuspendingPlatform platform;
    CubeModel model;
    drawAtMiddle(model.box);
    drawAtMiddle(model.lid);
    ASSERT_TRUE(model.box.getMesh().isValid());
    ASSERT_TRUE(model.lid.getMesh().isValid());

    platform._fireAppSuspended();
    EXPECT_FALSE(model.box.getMesh().isValid());
    EXPECT_FALSE(model.lid.getMesh().isValid());
    EXPECT_EQ(model.box.getMesh().getVertexBuffer(), 0u);

    drawAtMiddle(model.box);
    EXPECT_TRUE(model.box.getMesh().isValid());
    EXPECT_EQ(middle(), BACK);
    EXPECT_FALSE(model.lid.getMesh().isValid()); // only what is drawn is built
}

TEST_F(ModelDrawTest, ModelsDrawAgainInANewContextAfterTheOldOneWasLost) {
    SuspendingPlatform platform;
    CubeModel cube;
    MinecartModel cart;
    drawAtMiddle(cube.box);
    ASSERT_EQ(middle(), BACK);
    cart.render(nullptr, 0, 0, -0.1f, 0, 0, 1.0f);

    // The platform reports the suspension, then the context goes away.
    platform._fireAppSuspended();
    for (const ModelPart* part : cart.getParts()) EXPECT_FALSE(part->getMesh().isValid());
    glDeleteTextures(1, &texture);
    texture = 0;
    gl.close();
    ASSERT_TRUE(gl.open());
    setUpView();

    drawAtMiddle(cube.box);
    EXPECT_TRUE(cube.box.getMesh().isValid());
    EXPECT_EQ(middle(), BACK);
    cart.render(nullptr, 0, 0, -0.1f, 0, 0, 1.0f);
    for (const ModelPart* part : cart.getParts()) EXPECT_TRUE(part->getMesh().isValid());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ModelDrawTest, AZombiesSilhouetteIsThirtyTwoUnitsTall) {
    ZombieModel zombie;
    glDisable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    glTranslatef(gl.width / 2.0f, 100.0f, 0.0f);
    zombie.render(nullptr, 0, 0, 0, 0, 0, 10.0f);
    glPopMatrix();
    // The column through the right leg runs from the head's top to the feet.
    const int x = gl.width / 2 - 20;
    int top = -1, bottom = -1;
    for (int y = 0; y < gl.height; ++y) {
        if (gl.pixelFromTop(x, y) != WHITE) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    EXPECT_EQ(top, 100 - 80);
    EXPECT_EQ(bottom - top + 1, 320);
}

TEST_F(ModelDrawTest, BabiesKeepAFullSizeHeadOverAHalfSizeBody) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Model>()> make;
        bool baby;
        int top; // model units; the feet are at 24 either way
    };
    const Case cases[] = {
        {"cow (the horns' tips)", [] { return std::make_unique<CowModel>(); }, false, -1},
        {"baby cow: head down by 8", [] { return std::make_unique<CowModel>(); }, true, 7},
        {"pig", [] { return std::make_unique<PigModel>(0.0f); }, false, 8},
        {"baby pig: head down by 4", [] { return std::make_unique<PigModel>(0.0f); }, true, 12},
        {"chicken", [] { return std::make_unique<ChickenModel>(); }, false, 9},
        {"baby chicken: head down by 5", [] { return std::make_unique<ChickenModel>(); }, true, 14},
    };
    glDisable(GL_TEXTURE_2D);
    for (const Case& c : cases) {
        const std::unique_ptr<Model> m = c.make();
        m->baby = c.baby;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glPushMatrix();
        glTranslatef(gl.width / 2.0f, 100.0f, 0.0f);
        glScalef(160.0f, 160.0f, 160.0f); // ten pixels per model unit at 0.0625
        m->render(nullptr, 0, 0, 0, 0, 0, 0.0625f);
        glPopMatrix();
        const std::vector<unsigned char> px = gl.readPixels(0, 0, gl.width, gl.height);
        int top = gl.height, bottom = -1;
        for (int row = 0; row < gl.height; ++row)
            for (int x = 0; x < gl.width; ++x) {
                const unsigned char* p = &px[(size_t(row) * gl.width + x) * 4];
                if (p[0] != 255 || p[1] != 255) continue;
                const int y = gl.height - 1 - row;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        EXPECT_NEAR(top, 100 + 10 * c.top, 1) << c.name;
        EXPECT_NEAR(bottom, 100 + 240 - 1, 1) << c.name;
    }
}

// An unregistered item drawn like a bow, or eaten like food.
class UsedItem : public Item {
public:
    explicit UsedItem(int animation) : Item(-1000), animation(animation) {}
    int getUseAnimation() const override { return animation; }
    int animation;
};

// A mob that carries a stack and may be using it.
class Carrier : public Mob {
public:
    ItemInstance* getCarriedItem() override { return carried.item != nullptr ? &carried : nullptr; }
    int getUseItemDuration() const override { return useLeft; }
    ItemInstance carried;
    int useLeft = 0;
};

TEST_F(ModelDrawTest, AHumanoidAimsWhileItsMobDrawsABowAndOnlyThen) {
    UsedItem bow(4), food(1);
    struct Case {
        const char* name;
        Item* item;
        int useLeft;
        bool aims;
    };
    const Case cases[] = {{"drawing a bow", &bow, 20, true},
                          {"carrying a bow", &bow, 0, false},
                          {"eating", &food, 20, false},
                          {"empty-handed", nullptr, 20, false}};
    for (const Case& c : cases) {
        HumanoidModel m;
        Carrier mob;
        mob.carried = c.item != nullptr ? ItemInstance(c.item) : ItemInstance();
        mob.carried.item = c.item;
        mob.useLeft = c.useLeft;
        m.render(&mob, 0, 1, 0, 0, 0, 0.0625f);
        // The bow pose raises the right arm level; the walk leaves it back at cos(π).
        EXPECT_NEAR(m.rightArm.xRot, c.aims ? -1.5708f : -1.0f, 1e-3) << c.name;
        EXPECT_FALSE(m.aimingBow) << c.name; // cleared after the draw
    }
    HumanoidModel m;
    m.render(nullptr, 0, 1, 0, 0, 0, 0.0625f);
    EXPECT_NEAR(m.rightArm.xRot, -1.0f, 1e-3) << "no entity";
}

TEST_F(ModelDrawTest, TheChestsLockTurnsWithItsLid) {
    ChestModel chest(false);
    chest.lid.xRot = -0.8f;
    chest.render();
    EXPECT_EQ(chest.lock.xRot, -0.8f);
    chest.lid.xRot = 0.0f;
    chest.render();
    EXPECT_EQ(chest.lock.xRot, 0.0f);
    for (const ModelPart* part : {&chest.lid, &chest.lock, &chest.bottom}) EXPECT_TRUE(part->getMesh().isValid());
}

TEST_F(ModelDrawTest, TheSignBoardIsBuiltAtItsOwnSmallerScale) {
    SignModel sign;
    sign.render();
    EXPECT_NEAR(meshWidth(sign.board), 24 * 0.060606f, 1e-4); // about 1.45 blocks
    EXPECT_NEAR(meshWidth(sign.stick), 2 * 0.0625f, 1e-5);
    sign.stick.visible = false;
    sign.stick.resetMesh();
    sign.render();
    EXPECT_FALSE(sign.stick.getMesh().isValid()); // a hidden post is not even built
}

TEST_F(ModelDrawTest, TheMinecartsInnerPanelRisesByTheBob) {
    MinecartModel cart;
    cart.render(nullptr, 0, 0, -0.1f, 0, 0, 0.0625f);
    EXPECT_FLOAT_EQ(cart.inner.y, 4.1f);
    EXPECT_FLOAT_EQ(cart.bottom.y, 4.0f);
}

} // namespace
