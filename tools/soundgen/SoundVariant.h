#pragma once

// What a sample block sounds like.
enum class Recipe {
    StepCloth, StepGrass, StepGravel, StepSand, StepStone, StepWood,
    Splash, Explode, Click, Break, Burp, Fire, Ignite,
    DoorOpen, DoorClose, ChestOpen, ChestClosed, Pop, Pop2, Hurt, Glass,
    Sheep, Pig, PigDeath, Cow, CowHurt, Chicken, ChickenHurt,
    Zombie, ZombieDeath, ZombieHurt, Skeleton, SkeletonHurt, SkeletonDeath,
    Spider, SpiderDeath, Zpig, ZpigAngry, ZpigDeath, ZpigHurt,
    FallBig, FallSmall, Bow, BowHit, Creeper, CreeperDeath, Eat, Fuse,
};

// One built-in sample block: its variant name, length, format and recipe.
// `tone` shifts pitch and filter frequencies so the variants of one sound
// are audibly different.
struct SoundVariant {
    const char* name;
    int frames;
    int channels;
    int rate;
    Recipe recipe;
    float tone;
};

extern const SoundVariant SOUND_VARIANTS[];
extern const int SOUND_VARIANT_COUNT;
