#pragma once

class Material;

// A class of mobs that spawn together under one cap: monsters, creatures
// (animals) and water creatures. Categories are told apart by address.
class MobCategory {
public:
    MobCategory(int baseType, int secondCount, int maxInstances, bool friendly);

    // Sets the spawn materials; needs the materials to exist.
    static void initMobCategories();

    int getBaseType() const { return baseType; }
    int getMaxInstancesPerLevel() const { return maxInstances; }
    const Material* getSpawnPositionMaterial() const { return spawnMaterial; }
    bool isFriendly() const { return friendly; }

    static MobCategory monster;
    static MobCategory creature;
    static MobCategory waterCreature;
    static constexpr int numValues = 3;
    static MobCategory* const values[numValues];

private:
    int baseType;
    int maxInstances;
    const Material* spawnMaterial = nullptr;
    bool friendly;
};
