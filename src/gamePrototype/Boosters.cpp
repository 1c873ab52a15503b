/*
 * Maps boosters between ident, regime and sounds through one constant table. Each public lookup
 * searches a different column or returns a different field of the row found.
 */
#include "gamePrototype/Boosters.h"

namespace vavar::match3 {
namespace {

// The default values are also the answer for a key that is not found: regime `NONE`, an empty
// ident and no sounds.
struct Booster {
    std::string_view ident;
    Regime regime = Regime::NONE;
    std::string_view selectSound;
    std::string_view useSound;
};

constexpr Booster BOOSTERS[] = {
    {Boosters::ADD_COUNTER_ID, Regime::ADD_COUNTER, "SunUse", ""},
    {Boosters::REMOVE_ITEM_ID, Regime::REMOVE_ITEM, "KrotTake", "KrotUse"},
    {Boosters::MAGNIT_ID, Regime::MAGNIT, "BirdTake", "BirdUse"},
    {Boosters::TURNS_ID, Regime::TURNS, "", ""},
};

// The member pointer picks the column to search: "13" in `ident` finds the `MAGNIT` row, while
// `REMOVE_LINE` in `regime` finds none.
template <class Key>
Booster find(Key Booster::*key, Key wanted) {
    const auto* found = std::ranges::find(BOOSTERS, wanted, key);
    return found == std::end(BOOSTERS) ? Booster{} : *found;
}

} // namespace

EnumNames namesOf(Regime) {
    // Must stay in the order of the `Regime` values, beginning with the empty name for `UNSET`.
    static constexpr std::string_view NAMES[] = {"",       "none",  "addCounter", "removeItem",
                                                 "magnit", "turns", "removeLine"};
    return NAMES;
}

Regime Boosters::GetRegtimeFromID(std::string_view ident) {
    return find(&Booster::ident, ident).regime;
}

std::string_view Boosters::GetIDFromRegtime(Regime regime) {
    return find(&Booster::regime, regime).ident;
}

std::string_view Boosters::selectSound(Regime regime) {
    return find(&Booster::regime, regime).selectSound;
}

std::string_view Boosters::useSound(Regime regime) {
    return find(&Booster::regime, regime).useSound;
}

} // namespace vavar::match3
