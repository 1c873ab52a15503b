/*
 * Sets up the game data and player that several fuzzers share, and puts a loaded player through
 * its paces. The constructor reads the packaged configuration; the fuzzer then loads a state into
 * the player and calls usePlayer, which queries it, records play, and saves and reloads it.
 */
#include "World.h"

#include "Harness.h"
#include "gamePlatform/data/user/SavedState.h"

#include <tuple>

namespace vavar {

namespace {

constexpr int FRIENDS_TO_SUGGEST = 5;

void useLevels(const UserData& player) {
    // Walks a copy of the list, so that the calls inside cannot disturb the iteration.
    for (const auto& level : std::vector(player.levels()->unlocked())) {
        std::ignore = std::tuple(level->gateStatus(), level->isCrowned(), level->getFriendsPassThisLevel(),
                                 level->getFriendsStuckOnThisLevel());
    }
    // Both outcomes are written to the last level, so the state saved later holds fresh play as
    // well as what was loaded.
    player.levels()->last()->writeLose();
    player.levels()->last()->writePass(1000, 3);
}

void useMail(const UserData& player) {
    for (const auto& mail : player.gifts()->toArray()) {
        std::ignore = std::tuple(mail->isResendable(), mail->attachmentType(), mail->attachedMoney());
    }
}

} // namespace

World::World() {
    // Parsed once per process and kept for later inputs.
    static const Value CONFIGURATION = jsonIn(packagedFile("data/main_config.json"));
    data->addChild(player);
    data->readExternal(CONFIGURATION);
}

// The player changes despite the const, which covers the World's own members and not the object
// they refer to.
void World::usePlayer() const {
    useLevels(*player);
    useMail(*player);
    std::ignore = std::tuple(player->stars(), player->godModeSeconds(), player->getSecondsFromLastLogin(),
                             player->getFriendsByRelevance(FRIENDS_TO_SUGGEST));
    require(player->lives() <= player->maximumLives(), "lives stay within their maximum");

    const Result<Value> saved = parseSavedState(formatSavedState(player->toExternal()));
    // Aborts on a failed parse, so the dereference below is reached only with a value.
    require(static_cast<bool>(saved), "a saved state can be read");
    player->readExternal(*saved);
}

const Value& newPlayer() {
    static const Value STATE = *parseSavedState(packagedFile("data/state.json"));
    return STATE;
}

} // namespace vavar
