/*
 * Holds the rules by which an item matches, spoils or takes a booster, along with its field table.
 * The id is not in that table: `init` reads it from the store key.
 */
#include "gamePrototype/modules/level/model/vo/Item.h"

#include <charconv>

namespace vavar::match3 {

EnumNames namesOf(ItemType) {
    static constexpr std::string_view NAMES[] = {"normal", "ingredient"};
    return NAMES;
}

const FieldTable& Item::fields() const {
    static const FieldTable TABLE{
        field<&Item::graphicId>("graphicId"),
        field<&Item::type>("type"),
        field<&Item::action>("action"),
        field<&Item::x>("x"),
        field<&Item::y>("y"),
        field<&Item::count>("count"),
        field<&Item::grade>("grade"),
        field<&Item::value>("value"),
        field<&Item::frozen>("frozen"),
        field<&Item::grayed>("grayed"),
        field<&Item::changed>("changed"),
        field<&Item::countJust>("countJust"),
    };
    return TABLE;
}

// If the key does not start with a number, `from_chars` leaves `id` as it was.
void Item::init() {
    std::from_chars(prefix().data(), prefix().data() + prefix().size(), id);
}

// Graders are settled before the last test, so equal grades are enough whatever the sign of their
// shared `graphicId`. Other items need a kind of 0 or more.
bool Item::compare(const Item& other) const {
    if (grayed || other.grayed || isSpider() || graphicId != other.graphicId) {
        return false;
    }
    if (isGrader() || other.isGrader()) {
        return isGrader() && other.isGrader() && grade == other.grade;
    }
    return graphicId >= 0;
}

// `exchange` sets the new state and hands back the old one, which tells whether this call made the
// change. The counter is cleared even if the item was spoilt before.
bool Item::spoil() {
    count = 0;
    return isColorer() ? std::exchange(graphicId, NO_COLOR) != NO_COLOR : !std::exchange(grayed, true);
}

// A colorer qualifies only once it has taken on a colour.
bool Item::canUseBooster() const {
    return !grayed && !isSpider() && !isGrader() && !(isColorer() && graphicId <= 0);
}

} // namespace vavar::match3
