// A language file from the assets (players may replace it): every line it
// defines reads back by its key, and item descriptions built from its texts
// come out for every item.
#include <cstddef>
#include <cstdint>
#include <string>

#include "client/I18n.h"
#include "support/FuzzCheck.h"
#include "support/FuzzRegistry.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    I18n::_strings.clear();
    I18n::fillTranslationsFromText(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& [key, text] : I18n::_strings) {
        std::string found;
        FUZZ_CHECK(I18n::get(key, found) && found == text);
    }
    for (Item* item : Item::items) {
        if (item != nullptr) I18n::getDescriptionString(ItemInstance(item, 1));
    }
    return 0;
}
