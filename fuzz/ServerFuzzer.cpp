// The game server's answers outside a synchronisation, as one JSON object with a member for each. An
// answer given as a string is the text that came over the network, read as the game reads it.

#include "Harness.h"
#include "World.h"

#include <tuple>

namespace vavar {

namespace {

/// A record may refuse an answer, which the loop reports. It must still be sound afterwards.
void offer(IExternalizableObject& record, const Value& answer) {
    try {
        record.readExternal(answer);
    } catch (const Error&) {
    }
}

void useQuests(const UserData& player) {
    for (const auto& quest : player.quests()->toArray({})) {
        std::ignore = std::tuple(quest->order(), quest->ogDescription(), quest->isCrossQuest());
    }
}

} // namespace

void fuzz(std::string_view input) {
    const Value answers = jsonIn(input);
    if (!answers.isObject()) {
        return;
    }
    const World world;
    UserData& player = *world.player;
    player.readExternal(newPlayer());

    offer(*player.gifts(), Value::object({{"gifts", answerIn(answers["mail"])}}));
    offer(*player.crossPromo(), Value::object({{"cross_promo_config", answerIn(answers["promotions"])}}));
    offer(*player.quests(), answerIn(answers["quests"]));
    offer(*world.data->dailyBonus(), answerIn(answers["daily"]));
    offer(*world.data->boosterPrototypes(), answerIn(answers["boosters"]));
    offer(*world.data->sharingRewardData(), answerIn(answers["rewards"]));
    offer(player, answerIn(answers["offers"]));

    useQuests(player);
    world.usePlayer();
}

} // namespace vavar
