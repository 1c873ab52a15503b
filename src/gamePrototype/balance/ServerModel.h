#pragma once

#include "models/Store.h"
#include "models/Unit.h"

namespace vavar::match3 {

struct User final : Unit {
    [[nodiscard]] const FieldTable& fields() const override;

    int time_visit = 0;
    int time_reg = 0;
    int level_current = 0;
    int level_open = 0;
    int life = 0;
    int life_time = 0;
    int coins = 0;
    std::string first_name;
    std::string last_name;
    Value booster = Value::object();
    Value level = Value::object();
};

using UserStore = Store<User>;

/// The module's own records of players. The platform keeps the real ones, so these stay empty.
struct ServerModel final : Unit {
    [[nodiscard]] const FieldTable& fields() const override;

    UserStore user{"user"};
};

} // namespace vavar::match3
