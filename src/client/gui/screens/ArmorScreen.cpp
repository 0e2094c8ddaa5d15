/*
 * Moves armour between the player's storage and the worn slots. updateItems gathers pointers to
 * the stored armour stacks, the pane shows them through getItems, and addItem wears the stack
 * behind a cell index, while takeOff sends a worn piece back to storage. Both record a change in
 * the changed flag, and the next tick rebuilds the list and the pane together, because the pane's
 * cell count is fixed when it is made. Rendering borrows the live player object for the preview
 * and puts its pose back afterwards.
 */
#include "client/gui/screens/ArmorScreen.h"

#include <cmath>

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/gui/components/touch/InventoryPane.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/ItemRenderer.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/entity/MobRenderer.h"
#include "client/renderer/texture/Textures.h"
#include "math/Mth.h"
#include "util/Clock.h"
#include "world/inventory/Inventory.h"
#include "world/item/ArmorItem.h"

namespace {

const char* const Spritesheet = "gui/spritesheet.png";

// Moves the shared tesselator's depth for one draw and back.
void drawAtDepth(NinePatchLayer& layer, float x, float y, float depth) {
    Tesselator& t = Tesselator::instance;
    // The tesselator is shared by all drawing, so the offset has to be cancelled by its exact
    // opposite, or later draws would land at the wrong depth.
    t.addOffset(0.0f, 0.0f, depth);
    layer.draw(t, x, y);
    t.addOffset(0.0f, 0.0f, -depth);
}

} // namespace

// The slot buttons take ids 0 to 3, equal to their armour slot numbers, so the other two ids start
// at 4.
ArmorScreen::ArmorScreen()
    : backButton(BACK_ID, "Back"),
      armorSlots{BlankButton(0), BlankButton(1), BlankButton(2), BlankButton(3)},
      header(HEADER_ID, "Armor") {}

// Defined here because the unique_ptr members need the complete pane and layer types, which the
// header only declares.
ArmorScreen::~ArmorScreen() = default;

Inventory* ArmorScreen::inventory() const {
    return player != nullptr ? player->inventory.get() : nullptr;
}

void ArmorScreen::init() {
    Screen::init();
    backButton.width = 38;
    backButton.height = 18;
    backButton.init(cubeshire);
    player = cubeshire != nullptr ? cubeshire->player : nullptr;
    // The list holds plain pointers to member widgets and is emptied first, so a repeated init
    // does not list them twice.
    buttons.clear();
    buttons.push_back(&header);
    buttons.push_back(&backButton);
    for (int k = 0; k < NUM_ARMOR_SLOTS; ++k) {
        armorButtons[k] = &armorSlots[k];
        buttons.push_back(armorButtons[k]);
    }
    NinePatchFactory factory(cubeshire != nullptr ? cubeshire->textures.get() : nullptr, Spritesheet);
    background = factory.createSymmetrical(IntRectangle{0, 0, 16, 16}, 4, 4, 32.0f, 32.0f);
    slotBackground = factory.createSymmetrical(IntRectangle{0, 32, 8, 8}, 3, 3, 20.0f, 20.0f);
    gridFrame = factory.createSymmetrical(IntRectangle{28, 42, 4, 4}, 1, 1, 32.0f, 32.0f);
    // A border only: the centre quad is left out.
    gridFrame->setExcluded(0x10);
    previewPanel = factory.createSymmetrical(IntRectangle{0, 20, 8, 8}, 3, 3, 32.0f, 32.0f);
    updateItems();
}

// Lays out grid, slots and preview from left to right, each from the one before. The grid is cut
// to whole 32-pixel columns: a width of 320 gives w18 = 177, then (177 - 20) / 32 = 4 columns and
// a gridWidth of 128. The slots then start at x 148 and end at 168, leaving 152, so the preview
// starts at 168 + 15 = 183 and is 152 - 30 = 122 wide.
void ArmorScreen::setupPositions() {
    header.x = 0;
    header.y = 0;
    header.width = width;
    backButton.x = 4;
    backButton.y = 4;
    const int w18 = static_cast<int>(static_cast<float>(width) / 1.8f);
    const int gridWidth = 32 * ((w18 - 20) / 32);
    gridArea = IntRectangle{10, 32, gridWidth, height - 40};
    for (int k = 0; k < NUM_ARMOR_SLOTS; ++k) {
        armorSlots[k].x = gridWidth + 20;
        armorSlots[k].y = 32 + 24 * k;
        armorSlots[k].width = 20;
        armorSlots[k].height = 20;
    }
    const int left = armorSlots[0].x + armorSlots[0].width;
    const int rest = width - left;
    previewArea = IntRectangle{left + rest / 10, 32, rest - 2 * (rest / 10), height - 40};
    // Two pixels larger than the grid each way, because render draws it one pixel up and to the
    // left of the grid.
    if (gridFrame) gridFrame->setSize(static_cast<float>(gridWidth + 2), static_cast<float>(height - 40 + 2));
    if (previewPanel) previewPanel->setSize(static_cast<float>(previewArea.w), static_cast<float>(previewArea.h));
    if (background) background->setSize(static_cast<float>(width), static_cast<float>(height));
    updateItems();
    // Comes last, since the pane is built from gridArea and the size of items.
    setupInventoryPane();
}

void ArmorScreen::updateItems() {
    items.clear();
    Inventory* inv = inventory();
    if (inv == nullptr) return;
    // Slots below SELECTION_SIZE are passed over. The list borrows the inventory's own stacks, so
    // its pointers are good only while those stacks stay where they are.
    for (int s = Inventory::SELECTION_SIZE; s < inv->getContainerSize(); ++s) {
        const ItemInstance* stack = inv->getItem(s);
        if (ItemInstance::isArmorItem(stack)) items.push_back(stack);
    }
}

std::vector<const ItemInstance*> ArmorScreen::getItems(const Touch::InventoryPane*) {
    // A stack that left its slot since the list was built (a peer's change
    // between two ticks) shows as an empty cell rather than a freed one.
    std::vector<const ItemInstance*> shown = items;
    Inventory* inv = inventory();
    // Only addresses are compared, so a stack that may be gone is not read. Missing entries become
    // null instead of being erased, which keeps every cell index in step with items, as addItem
    // requires.
    for (const ItemInstance*& stack : shown) {
        bool held = false;
        for (int s = Inventory::SELECTION_SIZE; inv != nullptr && s < inv->getContainerSize() && !held; ++s) {
            held = inv->getItem(s) == stack;
        }
        if (!held) stack = nullptr;
    }
    return shown;
}

void ArmorScreen::setupInventoryPane() {
    pane = std::make_unique<Touch::InventoryPane>(this, cubeshire, gridArea, gridArea.w, 4.0f,
                                                  static_cast<int>(items.size()), 32, 4, true);
    pane->borderX = 0;
    pane->borderY = 0;
}

void ArmorScreen::tick() {
    // The pane ticks before it may be replaced, so it is not destroyed while its own tick is still
    // running.
    if (pane) pane->tick();
    if (!changed) return;
    updateItems();
    setupInventoryPane();
    changed = false;
}

bool ArmorScreen::handleBackEvent(bool down) {
    // Acts on the release only; the press is still reported as handled.
    if (!down && cubeshire != nullptr) cubeshire->screenChooser.setScreen(ScreenChooser::INVENTORY);
    return true;
}

void ArmorScreen::buttonClicked(Button* b) {
    if (b == nullptr || cubeshire == nullptr) return;
    if (b == &backButton) {
        cubeshire->screenChooser.setScreen(ScreenChooser::INVENTORY);
        return;
    }
    for (int k = 0; k < NUM_ARMOR_SLOTS; ++k) {
        if (b == armorButtons[k]) takeOff(k);
    }
}

bool ArmorScreen::addItem(const Touch::InventoryPane*, int index) {
    Inventory* inv = inventory();
    if (inv == nullptr || index < 0 || index >= static_cast<int>(items.size())) return false;
    // Looked up through getItems instead of items, so a stack that has left the storage is not
    // followed through its old pointer.
    const ItemInstance* stack = getItems(pane.get())[static_cast<size_t>(index)];
    if (!ItemInstance::isArmorItem(stack)) return false;
    const int k = static_cast<const ArmorItem*>(stack->item)->slot;
    if (k < 0 || k >= NUM_ARMOR_SLOTS) return false;
    const ItemInstance* worn = player->getArmor(k);
    // Copied before setArmor changes the slot that worn was read from.
    ItemInstance old = ItemInstance::isArmorItem(worn) ? *worn : ItemInstance();
    player->setArmor(k, stack);
    // The new piece is put on while its stack is still in storage; after this line the pointer
    // should not be read again.
    inv->removeItemInstance(stack);
    // Blanks the cell until the next tick without shifting the other indexes.
    items[static_cast<size_t>(index)] = nullptr;
    // Added after the removal, so the old piece can use the room the new one left. If it still
    // does not fit, it is dropped.
    if (!old.isNull() && !inv->add(&old)) player->drop(&old, false);
    changed = true;
    return true;
}

void ArmorScreen::takeOff(int slot) {
    Inventory* inv = inventory();
    if (inv == nullptr) return;
    const ItemInstance* worn = player->getArmor(slot);
    if (worn == nullptr) return;
    ItemInstance piece = *worn;
    // Compared again after the add: 5 empty slots before and 4 after ask for a rebuild, while
    // equal counts leave the flag as it was.
    const int emptyBefore = inv->getEmptySlotsCount();
    if (!inv->add(&piece)) player->drop(&piece, false);
    player->setArmor(slot, nullptr);
    // Only a piece that took an empty slot changes the grid.
    changed = changed || emptyBefore != inv->getEmptySlotsCount();
}

void ArmorScreen::render(int mouseX, int mouseY, float partialTick) {
    Tesselator& t = Tesselator::instance;
    if (background) drawAtDepth(*background, 0.0f, 0.0f, -500.0f);
    Screen::render(mouseX, mouseY, partialTick);
    if (pane) {
        pane->render(mouseX, mouseY, partialTick);
        if (gridFrame) gridFrame->draw(t, static_cast<float>(gridArea.x - 1), static_cast<float>(gridArea.y - 1));
    }
    t.color(-1);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (previewPanel) {
        drawAtDepth(*previewPanel, static_cast<float>(previewArea.x), static_cast<float>(previewArea.y), -490.0f);
    }
    // Forgets the depths written so far, so the model, drawn with depth testing, is not hidden by
    // the panels behind it.
    glClear(GL_DEPTH_BUFFER_BIT);
    renderPlayer(static_cast<float>(previewArea.x + previewArea.w / 2), 0.85f * static_cast<float>(height));
    for (int k = 0; k < NUM_ARMOR_SLOTS; ++k) {
        drawSlotItemAt(t, k, player != nullptr ? player->getArmor(k) : nullptr, armorSlots[k].x, armorSlots[k].y);
    }
}

void ArmorScreen::drawSlotItemAt(Tesselator& t, int slot, const ItemInstance* stack, int x, int y) {
    if (slotBackground) slotBackground->draw(t, static_cast<float>(x), static_cast<float>(y));
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    if (stack == nullptr || stack->isNull()) {
        if (textures != nullptr) textures->loadAndBindTexture("items-opaque.png");
        // Each empty slot has its own picture, 16 pixels below the previous one: slot 2 uses
        // offset 32.
        blit(x + 2, y, 240, 16 * slot, 16, 16, 16, 16);
        return;
    }
    ItemRenderer::renderGuiItemNew(textures, stack, 0, static_cast<float>(x + 3), static_cast<float>(y), 1.0f, 1.0f,
                                   1.0f);
    glDisable(GL_TEXTURE_2D);
    ItemRenderer::renderGuiItemDecorations(stack, static_cast<float>(x + 2), static_cast<float>(y + 3));
    glEnable(GL_TEXTURE_2D);
}

// Draws the real player in a made-up pose: the pose fields are saved, overwritten, used for one
// render and restored, so an early return added in between would leave the game's player altered.
// The GL state is set for a lit or plain model first and returned to what flat GUI drawing uses at
// the end.
void ArmorScreen::renderPlayer(float x, float y) {
    if (player == nullptr) return;
    // Read once, so the enables here and the disables at the end follow the same choice.
    const bool fancy = cubeshire != nullptr && cubeshire->options.fancyGraphics;
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (fancy) {
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        // The scale below also changes the length of normals; without renormalising, the lighting
        // would be off.
        glEnable(GL_NORMALIZE);
        glEnableClientState(GL_NORMAL_ARRAY);
        const float diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        const float ambient[4] = {3.4f, 3.7f, 4.0f, 1.0f};
        const float position[4] = {-0.2f, -0.7f, 0.6f, 0.0f};
        glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
        glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
        // Set before the model transforms, because GL transforms a light position by the matrix
        // current at this call. The last component of 0 makes it a direction.
        glLightfv(GL_LIGHT0, GL_POSITION, position);
    } else {
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
    glPushMatrix();
    glTranslatef(x, y, -200.0f);
    // Together with the half turn below this keeps x and flips y: a model point (1, 2, 0) lands at
    // (45, -90, 0), upright on a screen whose y runs down.
    glScalef(-45.0f, 45.0f, 45.0f);
    glRotatef(180.0f, 0.0f, 0.0f, 1.0f);

    const float time = static_cast<float>(getTimeS());
    const float bodyYaw = player->yBodyRot, yaw = player->yaw, pitch = player->pitch, headYaw = player->yHeadRot;
    // The arctangent's argument stays within 0.25 of zero, so the body sways by at most about 4.9
    // degrees and the head by twice that. The pitch below has the same limit but moves at a
    // twentieth of the rate.
    const float body = 20.0f * std::atan(10.0f * Mth::sin(time) / 40.0f);
    player->yBodyRot = body;
    player->yaw = 2.0f * body;
    player->yHeadRot = 2.0f * body;
    const float p = -20.0f * std::atan(10.0f * Mth::cos(0.05f * time) / 40.0f);
    player->pitch = p;
    glRotatef(p, 1.0f, 0.0f, 0.0f);
    glTranslatef(0.0f, player->positionHeight, 0.0f);

    const float swingO = player->walkAnimSpeedO, swing = player->walkAnimSpeed, swingPos = player->walkAnimPos;
    // Previous and current speed are equal, so blending between them gives a steady walk.
    player->walkAnimSpeedO = 0.25f;
    player->walkAnimSpeed = 0.25f;
    player->walkAnimPos = 0.25f * time * 20.0f;

    EntityRenderDispatcher* dispatcher = EntityRenderDispatcher::getInstance();
    dispatcher->playerRotY = 180.0f;
    // A static flag shared by all mob renderers, so it is raised for this one render and cleared
    // again below.
    MobRenderer::menuMode = true;
    dispatcher->render(player, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);

    player->yBodyRot = bodyYaw;
    player->yaw = yaw;
    player->pitch = pitch;
    player->yHeadRot = headYaw;
    player->walkAnimSpeedO = swingO;
    player->walkAnimSpeed = swing;
    player->walkAnimPos = swingPos;
    MobRenderer::menuMode = false;
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glPopMatrix();

    if (fancy) {
        glDisable(GL_NORMALIZE);
        glDisable(GL_LIGHT0);
        glDisable(GL_LIGHTING);
        glDisableClientState(GL_NORMAL_ARRAY);
    }
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}
