/*
 * Fills the lookup tables of game pieces from configuration sections. Each parse empties its table
 * and reads the section anew, so entries do not pile up over repeated loads. The tables are
 * thread_local: a thread sees only what was parsed on that same thread.
 */
#include "gamePrototype/settings/Catalogues.h"

#include "runtime/base/Strings.h"

namespace vavar::match3 {
namespace {

// Stores two copies, so an entry with id 3 and name "ice" is found under "3" and "ice". Both kinds
// of key share one table, and a later entry replaces an earlier one with the same key.
template <class Entry>
void addByIdAndName(Catalogue<Entry>& catalogue, const Entry& entry, const std::string& name) {
    catalogue[std::to_string(entry.id)] = entry;
    catalogue[name] = entry;
}

} // namespace

thread_local Catalogue<GemVO> GemVO::GEMS;
thread_local int GemVO::amount = 0;
thread_local Catalogue<BlockVO> BlockVO::BLOCKS;
thread_local Catalogue<IngredientVO> IngredientVO::INGREDIENTS;
thread_local Catalogue<DecorVO> DecorVO::DECORS;
thread_local std::map<int, MultiplierVO> MultiplierVO::MULTIPLIERS;
thread_local int MultiplierVO::count = 0;
thread_local Catalogue<BonusVO> BonusVO::BONUSES;

void GemVO::parse(const Value& section) {
    GEMS.clear();
    // Counted from the section, because GEMS holds an id key and a type key for each gem.
    amount = static_cast<int>(section.items().size());
    for (const Value& entry : section.items()) {
        const GemVO gem{entry["id"].toInt(), entry["type"].toString(), entry["points"].toInt()};
        addByIdAndName(GEMS, gem, gem.type);
    }
}

void BlockVO::parse(const Value& section) {
    BLOCKS.clear();
    for (const Value& entry : section.items()) {
        const BlockVO block{entry["id"].toInt(), entry["name"].toString(), entry["type"].toString(),
                            entry["layers"].toInt()};
        addByIdAndName(BLOCKS, block, block.name);
    }
}

void IngredientVO::parse(const Value& section) {
    INGREDIENTS.clear();
    for (const Value& entry : section.items()) {
        const IngredientVO ingredient{entry["id"].toInt(), entry["name"].toString()};
        addByIdAndName(INGREDIENTS, ingredient, ingredient.name);
    }
}

void DecorVO::parse(const Value& section) {
    DECORS.clear();
    for (const Value& entry : section.items()) {
        const DecorVO decor{entry["id"].toInt(), entry["name"].toString(), split(entry["size"].toString(), ",")};
        // Decors are found by name only; their id is not a key.
        DECORS[decor.name] = decor;
    }
}

void MultiplierVO::parse(const Value& section) {
    MULTIPLIERS.clear();
    count = static_cast<int>(section.items().size());
    for (const Value& entry : section.items()) {
        const MultiplierVO multiplier{entry["id"].toInt(), entry["amount"].toInt(), entry["multiplier"].numberOr(0)};
        // Keyed by amount, not by id, as getMultiplier searches by amount.
        MULTIPLIERS[multiplier.amount] = multiplier;
    }
}

const MultiplierVO* MultiplierVO::getMultiplier(int value) {
    // Values above the number of entries use the entry at that number: with amounts 1 to 5, a
    // value of 9 looks up 5. This relies on amounts running from 1 without gaps. A value of 0 then
    // finds nothing and gives null, and a returned pointer is valid only until the next parse.
    const auto found = MULTIPLIERS.find(std::min(value, count));
    return found == MULTIPLIERS.end() ? nullptr : &found->second;
}

void BonusVO::parse(const Value& section) {
    BONUSES.clear();
    for (const Value& entry : section.items()) {
        const BonusVO bonus{entry["id"].toInt(), entry["name"].toString(), entry["instant"].toBool(),
                            entry["counter"].toInt()};
        addByIdAndName(BONUSES, bonus, bonus.name);
    }
}

} // namespace vavar::match3
