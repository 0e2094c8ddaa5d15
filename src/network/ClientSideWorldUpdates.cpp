// What the client's network handler does with the host's world, container
// and chat packets.
#include <algorithm>
#include <cmath>

#include "network/ClientSideGame.h"
#include "network/ClientSideNetworkHandler.h"
#include "network/packet/AdventureSettingsPacket.h"
#include "network/packet/ChatPacket.h"
#include "network/packet/ContainerClosePacket.h"
#include "network/packet/ContainerOpenPacket.h"
#include "network/packet/ContainerSetContentPacket.h"
#include "network/packet/ContainerSetDataPacket.h"
#include "network/packet/ContainerSetSlotPacket.h"
#include "network/packet/EntityDataPacket.h"
#include "network/packet/ExplodePacket.h"
#include "network/packet/LevelEventPacket.h"
#include "network/packet/MessagePacket.h"
#include "network/packet/TileEventPacket.h"
#include "world/entity/player/Player.h"
#include "world/inventory/BaseContainerMenu.h"
#include "world/inventory/Inventory.h"
#include "world/level/Explosion.h"
#include "world/level/Level.h"
#include "world/tile/entity/ChestTileEntity.h"
#include "world/tile/entity/FurnaceTileEntity.h"
#include "world/tile/entity/TileEntity.h"

namespace {
// The kind that isType must confirm before a tile entity is cast to a chest.
constexpr int CHEST_TILE_ENTITY = 2;
// The content handler tests this id and the armour one before it looks for an open menu, so
// content sent for window 0 or 120 never goes to a menu.
constexpr int INVENTORY_WINDOW = 0;
constexpr int ARMOR_WINDOW = 120;
constexpr int ARMOR_SLOTS = 4;
constexpr int MESSAGE_TICKS = 200;

bool on(unsigned int flags, unsigned int bit) { return (flags & bit) != 0; }

// The open container menu when it is the one the host names.
BaseContainerMenu* menuFor(Player* player, int windowId) {
    // One null answer covers no player, no open menu and a different window, so callers need a
    // single test. With window 7 open, a packet for window 6 gives null and is dropped.
    if (player == nullptr || player->containerMenu == nullptr) return nullptr;
    return player->containerMenu->containerId == windowId ? player->containerMenu : nullptr;
}
}  // namespace

// The tiles to blow are taken from the packet instead of being worked out here, and they are all
// added before the explosion is finalised.
void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, ExplodePacket* packet) {
    // isUsable takes three values, so the radius is checked on its own with two zeros as filler.
    // Both checks come before the Explosion is built, so a rejected packet does not touch the
    // level.
    if (level == nullptr || !isUsable(packet->x, packet->y, packet->z) || !isUsable(packet->r, 0, 0)) {
        return;
    }
    Explosion explosion(level, nullptr, packet->x, packet->y, packet->z, packet->r);
    for (const TilePos& pos : packet->toBlow) explosion.addToBlow(pos);
    explosion.finalizeExplosion();
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, TileEventPacket* packet) {
    if (level != nullptr) level->tileEvent(packet->x, packet->y, packet->z, packet->b0, packet->b1);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, LevelEventPacket* packet) {
    if (level == nullptr) return;
    // This event goes to the local player and stops here, so it never reaches levelEvent. With no
    // local player it is dropped.
    if (packet->eventId == LevelEventPacket::ALL_PLAYERS_SLEEPING) {
        if (Player* own = game->getLocalPlayer()) own->setAllPlayersSleeping();
        return;
    }
    level->levelEvent(nullptr, packet->eventId, packet->x, packet->y, packet->z, packet->data);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, EntityDataPacket* packet) {
    if (level == nullptr) return;
    // A position without a tile entity is passed over. The tag is handed on as a pointer into the
    // packet, so it is good only for as long as the packet lives.
    if (TileEntity* te = level->getTileEntity(packet->x, packet->y, packet->z)) te->onUpdatePacket(&packet->tag);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, AdventureSettingsPacket* packet) {
    if (level == nullptr) return;
    AdventureSettings& rules = level->adventureSettings;
    const unsigned int flags = packet->flags;
    // The six rules are assigned whether their bit is set or clear, so a packet replaces the
    // earlier settings instead of adding to them.
    rules.leavesAndPlantsOnly = on(flags, AdventureSettingsPacket::WorldImmutable);
    rules.noPlayerAttack = on(flags, AdventureSettingsPacket::NoPvP);
    rules.noMobAttack = on(flags, AdventureSettingsPacket::NoPvM);
    rules.noMobDamage = on(flags, AdventureSettingsPacket::NoMvP);
    // The one inverted bit: flags of 0 leave time running while the other five rules become false.
    rules.timeRuns = !on(flags, AdventureSettingsPacket::StaticTime);
    rules.spareFlag = on(flags, AdventureSettingsPacket::ShowNameTags);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, ContainerOpenPacket* packet) {
    Player* own = game->getLocalPlayer();
    if (own == nullptr || level == nullptr) return;
    if (packet->type == ContainerOpenPacket::TYPE_FURNACE) {
        // The host's furnace is shown through a copy of no level's; the
        // handler keeps it while a menu may still point at it.
        clientFurnaces.push_back(std::make_unique<FurnaceTileEntity>());
        // clientFurnaces owns the furnace and the player gets a plain pointer. Adding more entries
        // moves only the owning pointers, so earlier furnaces keep their addresses.
        own->openFurnace(clientFurnaces.back().get());
    } else if (packet->type == ContainerOpenPacket::TYPE_CHEST) {
        TileEntity* te = level->getTileEntity(packet->x, packet->y, packet->z);
        // The static_cast below checks nothing itself, so the kind has to be confirmed first. On a
        // mismatch no menu opens and the window id is not recorded.
        if (!TileEntity::isType(te, CHEST_TILE_ENTITY)) return;
        own->openContainer(static_cast<ChestTileEntity*>(te));
    } else {
        return;
    }
    // Comes after the open call so that the id lands on the menu just opened. menuFor compares
    // later slot, data and content packets with this id.
    if (own->containerMenu != nullptr) own->containerMenu->containerId = packet->windowId;
}

// The packet's contents are not looked at: whichever menu is open gets closed.
void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, ContainerClosePacket*) {
    Player* own = game->getLocalPlayer();
    if (own != nullptr && own->containerMenu != nullptr) own->closeContainer();
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, ContainerSetSlotPacket* packet) {
    BaseContainerMenu* menu = menuFor(game->getLocalPlayer(), packet->windowId);
    if (menu == nullptr) return;
    menu->setSlot(packet->slot, &packet->item);
    // Reached only after a slot was set, so packets for other windows cause no refresh.
    game->refreshScreen();
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, ContainerSetDataPacket* packet) {
    if (BaseContainerMenu* menu = menuFor(game->getLocalPlayer(), packet->windowId)) {
        menu->setData(packet->id, packet->value);
    }
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, ContainerSetContentPacket* packet) {
    Player* own = game->getLocalPlayer();
    if (own == nullptr) return;
    std::vector<ItemInstance>& items = packet->items;
    if (packet->windowId == INVENTORY_WINDOW) {
        Inventory* inventory = own->inventory.get();
        if (inventory == nullptr) return;
        // The storage slots after the hotbar's links, then the links.
        inventory->replace(items, -1);
        // The smaller count wins: 12 links sent to an inventory with 9 linked slots give 9 rounds,
        // and 5 links leave the last four unvisited.
        const int links = std::min(static_cast<int>(packet->links.size()), inventory->getLinkedSlotsCount());
        for (int i = 0; i < links; ++i) {
            const int slot = packet->links[static_cast<size_t>(i)];
            // A refused link is cleared unless it already points at the wanted slot. If link 2
            // should show slot 20, linkSlot refuses and the link still holds 12, it is unlinked,
            // so it does not go on showing the wrong slot.
            if (!inventory->linkSlot(i, slot) && inventory->getLinkedSlot(i) != slot) inventory->unlinkSlot(i);
        }
    } else if (packet->windowId == ARMOR_WINDOW) {
        // A list of two items sets pieces 0 and 1 and leaves the others alone; items past the
        // fourth are ignored.
        const int n = std::min(ARMOR_SLOTS, static_cast<int>(items.size()));
        for (int i = 0; i < n; ++i) own->setArmor(i, &items[static_cast<size_t>(i)]);
    } else if (BaseContainerMenu* menu = menuFor(own, packet->windowId)) {
        for (size_t i = 0; i < items.size(); ++i) menu->setSlot(static_cast<int>(i), &items[i]);
    }
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, MessagePacket* packet) {
    game->addMessage(packet->source, packet->message, MESSAGE_TICKS);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, ChatPacket* packet) {
    game->displayClientMessage(packet->message);
}
