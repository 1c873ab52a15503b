/*
 * Builds sample mail and quests for a booted game. deliverMail hands its mails straight to the
 * player's gifts, while sampleQuest only returns a record, which the caller has to pass on.
 */
#include "harness/SampleRecords.h"
#include "harness/BootedGame.h"

namespace vavar {

void deliverMail(BootedGame& game, Value mails) {
    // Mails are numbered from 501, over any "mid" they came with. Each call starts afresh, so two
    // deliveries share ids.
    int id = 500;
    for (Value& mail : mails.editItems()) {
        mail.set("mid", std::to_string(++id));
    }
    game.player().gifts()->readExternal(Value::object({{"gifts", mails}}));
}

Value sampleQuest(int id, int state, int progress, const Value& rewards, const Value& changes) {
    const Value goal = Value::object({{"type", 1}, {"itemId", 0}, {"count", 10}, {"currentCount", progress}});
    Value quest = Value::object({{"id", id},
                                 {"state", state},
                                 {"title", "Quest " + std::to_string(id)},
                                 {"description", "Win ten levels without using a booster."},
                                 {"icon", "/img/icons/avatar_" + std::to_string(id) + ".png"},
                                 {"items", Value::array({goal})},
                                 {"questRewards", rewards}});
    // Laid on last, so changes win over the arguments; a new "items" replaces the goal of ten as a
    // whole.
    for (const auto& [key, value] : changes.members()) {
        quest.set(key, value);
    }
    return quest;
}

} // namespace vavar
