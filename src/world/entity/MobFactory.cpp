#include "world/entity/MobFactory.h"

#include "world/entity/Mob.h"

MobFactory::Maker& MobFactory::maker() {
    static Maker current;
    return current;
}

std::map<int, std::unique_ptr<Mob>>& MobFactory::samples() {
    static std::map<int, std::unique_ptr<Mob>> kept;
    return kept;
}

Mob* MobFactory::CreateMob(int typeId, Level* level) {
    return maker() ? maker()(typeId, level) : nullptr;
}

Mob* MobFactory::getStaticTestMob(int typeId, Level* level) {
    auto& kept = samples();
    auto found = kept.find(typeId);
    if (found == kept.end()) {
        Mob* made = CreateMob(typeId, level);
        if (made == nullptr) return nullptr;
        found = kept.emplace(typeId, std::unique_ptr<Mob>(made)).first;
    }
    found->second->level = level;
    return found->second.get();
}

void MobFactory::setMaker(Maker m) {
    samples().clear();
    maker() = std::move(m);
}
