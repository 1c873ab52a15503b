/*
 * Binds the members of two record types to string keys, through tables built on the first call and
 * then shared by every instance.
 */
#include "gamePrototype/balance/ServerModel.h"

namespace vavar::match3 {

const FieldTable& User::fields() const {
    // An entry is made from a member pointer, not from a value, so one static table can serve
    // every User.
    static const FieldTable TABLE{
        field<&User::time_visit>("time_visit"),
        field<&User::time_reg>("time_reg"),
        field<&User::level_current>("level_current"),
        field<&User::level_open>("level_open"),
        field<&User::life>("life"),
        field<&User::life_time>("life_time"),
        field<&User::coins>("coins"),
        field<&User::first_name>("first_name"),
        field<&User::last_name>("last_name"),
        field<&User::booster>("booster"),
        field<&User::level>("level"),
    };
    return TABLE;
}

const FieldTable& ServerModel::fields() const {
    static const FieldTable TABLE{
        field<&ServerModel::user>("user"),
    };
    return TABLE;
}

} // namespace vavar::match3
