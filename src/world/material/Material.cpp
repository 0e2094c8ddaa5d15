/*
 * Creates the shared material objects and answers the questions asked about them. A subclass
 * overrides what differs by kind, such as being liquid, while plain flags set by make() cover what
 * differs between materials of the same class. initMaterials() has to run before anything copies
 * one of the static pointers, as the BaseRailTile constructor does with decoration, because they
 * are null until then. teardownMaterials() ends their life and leaves the pointers null again.
 */
#include "world/material/Material.h"

#include "world/material/DecorationMaterial.h"
#include "world/material/GasMaterial.h"
#include "world/material/LiquidMaterial.h"
#include "world/material/WebMaterial.h"

const Material* Material::air = nullptr;
const Material* Material::dirt = nullptr;
const Material* Material::wood = nullptr;
const Material* Material::stone = nullptr;
const Material* Material::metal = nullptr;
const Material* Material::water = nullptr;
const Material* Material::lava = nullptr;
const Material* Material::leaves = nullptr;
const Material* Material::plant = nullptr;
const Material* Material::replaceable_plant = nullptr;
const Material* Material::sponge = nullptr;
const Material* Material::cloth = nullptr;
const Material* Material::fire = nullptr;
const Material* Material::sand = nullptr;
const Material* Material::decoration = nullptr;
const Material* Material::glass = nullptr;
const Material* Material::explosive = nullptr;
const Material* Material::coral = nullptr;
const Material* Material::ice = nullptr;
const Material* Material::topSnow = nullptr;
const Material* Material::snow = nullptr;
const Material* Material::cactus = nullptr;
const Material* Material::clay = nullptr;
const Material* Material::vegetable = nullptr;
const Material* Material::portal = nullptr;
const Material* Material::cake = nullptr;
const Material* Material::web = nullptr;

namespace {

// The statics in creation order; init and teardown walk the same list.
const Material** const ALL_MATERIALS[] = {
    &Material::air,       &Material::dirt,    &Material::wood,       &Material::stone,
    &Material::metal,     &Material::water,   &Material::lava,       &Material::leaves,
    &Material::plant,     &Material::replaceable_plant, &Material::sponge, &Material::cloth,
    &Material::fire,      &Material::sand,    &Material::decoration, &Material::glass,
    &Material::explosive, &Material::coral,   &Material::ice,        &Material::topSnow,
    &Material::snow,      &Material::cactus,  &Material::clay,       &Material::vegetable,
    &Material::portal,    &Material::cake,    &Material::web,
};

// Every flag defaults to false, so {} means an ordinary material. Designated initializers have to
// name the fields in the order declared here.
struct Flags {
    bool flammable = false;
    bool notSolidBlocking = false;
    bool notAlwaysDestroyable = false;
    bool replaceable = false;
};

template <class M>
const Material* make(Flags f) {
    // The object is changed through this non-const pointer and handed out as const, so later code
    // sees it as fixed.
    M* m = new M();
    if (f.flammable) m->flammable = true;
    if (f.notSolidBlocking) m->notSolidBlocking = true;
    // Flags move a field away from its default but do not put it back, so a value set by a
    // subclass constructor survives an empty Flags.
    if (f.notAlwaysDestroyable) m->alwaysDestroyable = false;
    if (f.replaceable) m->replaceable = true;
    return m;
}

} // namespace

Material::Material() = default;
Material::~Material() = default;

bool Material::isLiquid() const { return false; }
// Built on two virtual calls, so subclasses get it without an override: a plant lets water
// through, water does not because it is liquid, and stone does not because it is solid.
bool Material::letsWaterThrough() const { return !isLiquid() && !isSolid(); }
bool Material::isSolid() const { return true; }
bool Material::blocksLight() const { return true; }
// The flag can only turn this off. Glass still blocks motion but is not solid blocking; water has
// no flag and gives false through blocksMotion().
bool Material::isSolidBlocking() const { return notSolidBlocking ? false : blocksMotion(); }
bool Material::isAlwaysDestroyable() const { return alwaysDestroyable; }
bool Material::blocksMotion() const { return true; }
bool Material::isFlammable() const { return flammable; }
bool Material::isReplaceable() const { return replaceable; }

void Material::initMaterials() {
    // air is the first one assigned, so it stands for the whole set.
    if (air != nullptr) return; // built once per process
    air = make<GasMaterial>({.replaceable = true});
    dirt = make<Material>({});
    wood = make<Material>({.flammable = true});
    stone = make<Material>({.notAlwaysDestroyable = true});
    metal = make<Material>({.notAlwaysDestroyable = true});
    // Water and lava have the same class and flags; their addresses are what tells them apart.
    water = make<LiquidMaterial>({.replaceable = true});
    lava = make<LiquidMaterial>({.replaceable = true});
    leaves = make<Material>({.flammable = true, .notSolidBlocking = true});
    plant = make<DecorationMaterial>({});
    replaceable_plant = make<DecorationMaterial>({.flammable = true, .replaceable = true});
    sponge = make<Material>({});
    cloth = make<Material>({.flammable = true});
    fire = make<GasMaterial>({.replaceable = true});
    sand = make<Material>({});
    decoration = make<DecorationMaterial>({});
    glass = make<Material>({.notSolidBlocking = true});
    explosive = make<Material>({.flammable = true, .notSolidBlocking = true});
    coral = make<Material>({});
    ice = make<Material>({.notSolidBlocking = true});
    topSnow = make<DecorationMaterial>({.notSolidBlocking = true, .notAlwaysDestroyable = true,
                                        .replaceable = true});
    snow = make<Material>({.notAlwaysDestroyable = true});
    cactus = make<Material>({.notSolidBlocking = true});
    clay = make<Material>({});
    vegetable = make<Material>({});
    portal = make<Material>({});
    cake = make<Material>({});
    // No flag is needed here, since the WebMaterial constructor has already cleared
    // alwaysDestroyable.
    web = make<WebMaterial>({});
}

// Works through ALL_MATERIALS, so a material missing from that list would stay allocated. Deleting
// null does nothing, which allows a call before initMaterials() or a second one in a row. With air
// null again a later initMaterials() builds new objects, and any address copied earlier is
// dangling.
void Material::teardownMaterials() {
    for (const Material** slot : ALL_MATERIALS) {
        delete *slot;
        *slot = nullptr;
    }
}
