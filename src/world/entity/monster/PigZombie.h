#pragma once

#include "world/entity/monster/Zombie.h"
#include "world/item/ItemInstance.h"

// A zombie that is neutral until provoked: hurting one angers every other
// within 12 blocks. It waits 60 ticks before seeking anyone, without anger
// picks only a player closer than 5 blocks, and takes no harm from fire.
class PigZombie : public Zombie {
public:
    static constexpr int TYPE_ID = 36;

    explicit PigZombie(Level* level = nullptr);

    int getEntityTypeId() const override { return TYPE_ID; }
    float getBaseSpeed() override { return 0.25f; }
    const char* getAmbientSound() override { return "mob.zombiepig.zpig"; }
    const char* getHurtSound() override { return "mob.zombiepig.zpighurt"; }
    const char* getDeathSound() override { return "mob.zombiepig.zpigdeath"; }
    ItemInstance* getCarriedItem() override { return carriedItem.isNull() ? nullptr : &carriedItem; }
    int getAttackTime() override { return 40; }
    bool interactWithPlayer(Player*) override { return false; }

    void tick() override;
    Entity* findAttackTarget() override;
    bool hurt(Entity* source, int damage) override;
    bool canSpawn() override;
    void dropDeathLoot() override;
    void readAdditionalSaveData(CompoundTag* tag) override;
    void addAdditonalSaveData(CompoundTag* tag) override;

    // Makes the entity its target and gets angry for 400 .. 799 ticks'
    // worth (nothing counts anger down; it only marks the grudge).
    void alert(Entity* entity);

    int anger = 0;
    int playAngrySoundIn = 0;
    int targetDelay = 60;
    ItemInstance carriedItem;

private:
    // A player's hit, or an arrow whose shooter is still a player here.
    bool isPlayerAttack(Entity* source) const;
};
