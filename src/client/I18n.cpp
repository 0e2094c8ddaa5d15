/*
 * Fills one static table from a language file and answers text lookups from it. The table must be
 * filled before the first lookup, which would otherwise miss. Item descriptions try several keys
 * in turn, from the exact one to a shared one.
 */
#include "client/I18n.h"

#include <iterator>

#include "platform/AppPlatform.h"
#include "util/Util.h"
#include "world/item/ItemInstance.h"
#include "world/tile/Tile.h"

std::map<std::string, std::string> I18n::_strings;

namespace {

const char* const BASE_LANGUAGE_FILE = "lang/en_US.lang";
const char* const DESCRIPTION_PREFIX = "desc.";

// Material words dropped from a description key when the full key has no text,
// so that an iron sword falls back to the text of every sword.
const char* const MATERIAL_WORDS[] = {"wood", "iron", "stone", "diamond", "gold", "brick", "emerald", "lapis", "cloth"};

}  // namespace

void I18n::loadLanguage(AppPlatform* platform, const std::string&) {
    // Needed on a reload: filling never replaces a key, so the old texts would win.
    _strings.clear();
    fillTranslations(platform, BASE_LANGUAGE_FILE, false);
}

void I18n::fillTranslations(AppPlatform* platform, const std::string& path, bool) {
    if (platform == nullptr) return;
    AssetFile file = platform->readAssetFile(path);
    if (file.data == nullptr || file.size < 0) {
        // Frees the data when only the size is bad; delete[] on null does nothing.
        delete[] file.data;
        return;
    }
    const std::string text(reinterpret_cast<const char*>(file.data), static_cast<size_t>(file.size));
    delete[] file.data;
    fillTranslationsFromText(text);
}

void I18n::fillTranslationsFromText(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // Splits at the first '=', so a text may hold more of them: a = b=c gives key a and text
        // b=c. Lines without one are skipped.
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        _strings.emplace(Util::stringTrim(line.substr(0, equals)), Util::stringTrim(line.substr(equals + 1)));
    }
}

std::string I18n::get(const std::string& key) {
    std::string text;
    if (lookup(key, text)) return text;
    return key + "<";
}

bool I18n::get(const std::string& key, std::string& out) { return lookup(key, out); }

bool I18n::lookup(const std::string& key, std::string& out) {
    const auto it = _strings.find(key);
    if (it == _strings.end()) return false;
    out = it->second;
    return true;
}

std::string I18n::getDescriptionString(const ItemInstance& stack) {
    const Tile* tile = stack.tile;
    // The null test comes first, so a stack without a tile cannot match a tile that is not
    // registered yet.
    if (tile != nullptr && tile == Tile::cloth) {
        return get(stack.getAuxValue() != 0 ? "desc.wool" : "desc.woolstring");
    }
    if (tile != nullptr && tile == Tile::fenceGate) return get("desc.fence");
    if (tile != nullptr && tile == Tile::stoneSlabHalf) return get("desc.slab");

    const std::string id = stack.getDescriptionId();
    // An id such as item.swordIron becomes desc.swordiron here and desc.sword once the material
    // words are removed.
    std::string key = Util::toLower(id);
    if (!key.empty() && key[0] == 't') Util::stringReplace(key, "tile.", DESCRIPTION_PREFIX);
    if (!key.empty() && key[0] == 'i') Util::stringReplace(key, "item.", DESCRIPTION_PREFIX);
    std::string text;
    if (lookup(key, text)) return text;

    Util::removeAll(key, MATERIAL_WORDS, static_cast<int>(std::size(MATERIAL_WORDS)));
    if (lookup(key, text)) return text;

    std::string special;
    // These compare the id in its original case, as key is lower case by now and could not find
    // the mixed-case quartz texts.
    if (id == "tile.workbench") {
        special = std::string(DESCRIPTION_PREFIX) + "craftingtable";
    } else if (id == "tile.quartzBlockChiseled") {
        special = std::string(DESCRIPTION_PREFIX) + "quartzBlockChiseled";
    } else if (id == "tile.quartzBlockPillar") {
        special = std::string(DESCRIPTION_PREFIX) + "quartzBlockPillar";
    }
    if (!special.empty() && lookup(special, text)) return text;
    return id + " : couldn't find desc";
}
