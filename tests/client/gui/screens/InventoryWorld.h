#pragma once

#include <climits>
#include <map>
#include <string>

#include "client/gui/Gui.h"
#include "client/support/ModeWorld.h"
#include "world/entity/item/ItemEntity.h"
#include "world/inventory/Inventory.h"
#include "world/item/ItemInstance.h"

// A survival player with an empty inventory in a stone world, the game's
// screens given to it, and a 427 × 240 unit screen (854 × 480 pixels at two
// pixels a unit). Counts cover the player's storage slots, the stacks lying
// in the level and, through `extra`, whatever a test adds (a chest, a
// furnace), so that a test can show that nothing appeared or vanished.
class InventoryWorldTest : public ModeWorldTest {
protected:
    void SetUp() override {
        ModeWorldTest::SetUp();
        game.width = 854;
        game.height = 480;
        savedScale = Gui::GuiScale;
        Gui::GuiScale = 2.0f;
        Gui::InvGuiScale = 0.5f;
        player->setScreens(&game.playerScreens);
        inventory().clearInventory(-1);
    }
    void TearDown() override {
        game.setScreen(nullptr);
        if (player) player->setScreens(nullptr);
        Gui::GuiScale = savedScale;
        Gui::InvGuiScale = 1.0f / savedScale;
        ModeWorldTest::TearDown();
    }

    Inventory& inventory() { return *player->inventory; }

    // Into the first storage slots that take it.
    void give(const ItemInstance& stack) {
        ItemInstance copy = stack;
        ASSERT_TRUE(inventory().add(&copy));
    }
    // Fills every storage slot with a full stack of the tile.
    void fillInventory(Tile* tile) {
        for (int i = inventory().getLinkedSlotsCount(); i < inventory().getContainerSize(); ++i) {
            ItemInstance full(tile, 64);
            inventory().setItem(i, &full);
        }
    }

    static std::string key(const ItemInstance& s) {
        return std::to_string(s.getId()) + ":" + std::to_string(s.getAuxValue());
    }
    static void countInto(std::map<std::string, int>& out, const ItemInstance* s) {
        if (s != nullptr && !s->isNull() && s->count > 0) out[key(*s)] += s->count;
    }
    // Items of every kind held by the player (storage slots) and lying in
    // the level.
    std::map<std::string, int> everything() {
        std::map<std::string, int> out;
        for (int i = inventory().getLinkedSlotsCount(); i < inventory().getContainerSize(); ++i)
            countInto(out, inventory().getItem(i));
        for (Entity* e : level->entities) {
            if (e->isItemEntity()) countInto(out, &static_cast<ItemEntity*>(e)->item);
        }
        return out;
    }
    int held(int id, int aux = -1) {
        int n = 0;
        for (int i = inventory().getLinkedSlotsCount(); i < inventory().getContainerSize(); ++i) {
            const ItemInstance* s = inventory().getItem(i);
            if (s != nullptr && s->getId() == id && (aux < 0 || s->getAuxValue() == aux)) n += s->count;
        }
        return n;
    }
    int dropped(int id) {
        int n = 0;
        for (Entity* e : level->entities) {
            if (!e->isItemEntity()) continue;
            const ItemInstance& s = static_cast<ItemEntity*>(e)->item;
            if (s.getId() == id) n += s.count;
        }
        return n;
    }

    float savedScale = 1.0f;
};
