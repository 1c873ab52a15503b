/*
 * Builds a world and its players from JSON. The constructor attaches the local player and then has
 * the world read a small base configuration, merged with the caller's. The other helpers work on
 * the tree that this leaves.
 */
#include "support/data/TestWorld.h"

#include "gamePlatform/data/user/SavedState.h"
#include "runtime/base/Json.h"
#include "runtime/io/Files.h"
#include "support/Folders.h"

namespace vavar {

TestWorld::TestWorld(std::string_view configuration) {
    god->readExternal(Value::object({{"id", "me"}}));
    world->addChild(god);

    Value config = json(R"({"energy_settings": {"max_energy_after_levels": {"1": 5}, "legacy_level_cost": 1,
                            "energy_regeneration_time": 1200000, "energy_regeneration_amount": 1}})");
    config.set("map_protos", Value::array({mapWithLevels("garden", 1, 30)}));
    const Value additions = json(configuration);
    for (const auto& [key, value] : additions.members()) {
        // Keys merge at the top level only: an "energy_settings" from the caller takes the place
        // of the whole record, not of single fields in it.
        config.set(key, value);
    }
    world->readExternal(config);
}

TestWorld TestWorld::packaged() {
    TestWorld fixture(*readFile(builtPackage() / "data/main_config.json"));
    // Read after the configuration, so the saved state meets a world that is already set up.
    fixture.god->readExternal(*parseSavedState(*readFile(builtPackage() / "data/state.json")));
    return fixture;
}

void TestWorld::passLevels(int last) const {
    // Each number has to be a level of the configured maps.
    for (int number = 1; number <= last; ++number) {
        level(number)->writePass(1000, 1);
    }
}

UserData* TestWorld::addUser(std::string_view id, std::string_view state) const {
    const auto user = make<UserData>(false);
    user->readExternal(Value::object({{"id", id}}));
    world->addChild(user);
    // The id was read before the user joined the world; the state follows when it already belongs
    // to it.
    user->readExternal(json(state));
    return user;
}

Value json(std::string_view text) {
    return *parseJson(text);
}

Value mapWithLevels(std::string_view ident, int first, int last) {
    Value elements = Value::array();
    // Both ends count: 1 and 30 give thirty levels, and a first above the last gives none.
    for (int number = first; number <= last; ++number) {
        elements.push(Value::object({{"type", "level"}, {"ident", std::to_string(number)}}));
    }
    return Value::object({{"ident", ident}, {"bounds", Value::array({0, -100, 3000, 900})}, {"elements", elements}});
}

} // namespace vavar
