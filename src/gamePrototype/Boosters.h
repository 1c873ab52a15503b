#pragma once

#include "models/EnumNames.h"

namespace vavar::match3 {

/// What a tap on the board means: a swap, or the use of the selected booster. `ADD_COUNTER` and
/// `TURNS` need no tap and act at once. Before the first level the regime is `UNSET`.
enum class Regime { UNSET, NONE, ADD_COUNTER, REMOVE_ITEM, MAGNIT, TURNS, REMOVE_LINE };
[[nodiscard]] EnumNames namesOf(Regime);

/// The boosters of this game, by the idents that the platform knows them by.
struct Boosters {
    static constexpr std::string_view ADD_COUNTER_ID = "11";
    static constexpr std::string_view REMOVE_ITEM_ID = "12";
    static constexpr std::string_view MAGNIT_ID = "13";
    static constexpr std::string_view TURNS_ID = "14";
    static constexpr std::array boostersList{ADD_COUNTER_ID, REMOVE_ITEM_ID, MAGNIT_ID, TURNS_ID};

    static constexpr int EXTRA_TURNS = 5;

    /// `NONE` for an unknown ident.
    [[nodiscard]] static Regime GetRegtimeFromID(std::string_view ident);
    /// Empty for a regime that no booster selects.
    [[nodiscard]] static std::string_view GetIDFromRegtime(Regime regime);
    /// The sounds of picking a booster up and of spending it; empty where there is none.
    [[nodiscard]] static std::string_view selectSound(Regime regime);
    [[nodiscard]] static std::string_view useSound(Regime regime);
};

/// The order of the booster buttons.
struct BoosterObject {
    static constexpr std::string_view TYPE_BOOSTER1 = Boosters::REMOVE_ITEM_ID;
    static constexpr std::string_view TYPE_BOOSTER2 = Boosters::ADD_COUNTER_ID;
    static constexpr std::string_view TYPE_BOOSTER3 = Boosters::MAGNIT_ID;
    static constexpr std::string_view TYPE_BOOSTER4 = Boosters::TURNS_ID;
    static constexpr std::array ORDER{TYPE_BOOSTER1, TYPE_BOOSTER2, TYPE_BOOSTER3, TYPE_BOOSTER4};
};

} // namespace vavar::match3
