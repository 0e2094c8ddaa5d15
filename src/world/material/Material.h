#pragma once

// The physical kind of a tile. The 27 materials are shared, immutable
// instances made once at start-up; code compares them by address.
class Material {
public:
    Material();
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    virtual bool isLiquid() const;
    virtual bool letsWaterThrough() const;
    virtual bool isSolid() const;
    virtual bool blocksLight() const;
    virtual bool isSolidBlocking() const;
    virtual bool isAlwaysDestroyable() const;
    virtual bool blocksMotion() const;
    virtual bool isFlammable() const;
    virtual bool isReplaceable() const;

    static void initMaterials();
    static void teardownMaterials();

    static const Material* air;
    static const Material* dirt;
    static const Material* wood;
    static const Material* stone;
    static const Material* metal;
    static const Material* water;
    static const Material* lava;
    static const Material* leaves;
    static const Material* plant;
    static const Material* replaceable_plant;
    static const Material* sponge;
    static const Material* cloth;
    static const Material* fire;
    static const Material* sand;
    static const Material* decoration;
    static const Material* glass;
    static const Material* explosive;
    static const Material* coral;
    static const Material* ice;
    static const Material* topSnow;
    static const Material* snow;
    static const Material* cactus;
    static const Material* clay;
    static const Material* vegetable;
    static const Material* portal;
    static const Material* cake;
    static const Material* web;

    bool flammable = false;
    bool notSolidBlocking = false;
    bool alwaysDestroyable = true;
    bool replaceable = false;

protected:
    // Only teardownMaterials deletes materials; the destructor is virtual so
    // that the subclasses are deleted through the shared pointers soundly.
    virtual ~Material();
};
