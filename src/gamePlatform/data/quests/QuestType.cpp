/*
 * Holds the table that gives quest type numbers their names and modes. It starts with the built-in
 * types, and registerType() can add to it or replace entries. The mode found here is copied into a
 * report when QuestType::progress() makes it, so a later registration does not change reports that
 * already exist.
 */
#include "gamePlatform/data/quests/QuestType.h"

#include <map>

namespace vavar {

namespace {

// What is known of a type. Entries in the table that give only a name get the increment mode,
// where counts add up. Those with the set mode report a standing value: 7 and then 9 makes 9, not
// 16.
struct Registration {
    std::string name;
    int mode = QuestProgress::MODE_INCREMENT;
};

// The names of 23 and 25 are not those that their constants suggest; the locales rely on them.
std::map<int, Registration>& registry() {
    // Built on the first call, so types can be registered during static initialisation in other
    // source files, whatever the order in which these run.
    static std::map<int, Registration> types = {
        {QuestType::LVL_COMPLETE, {"lvl_complete", QuestProgress::MODE_SET}},
        {QuestType::STARS_GAIN, {"stars_gain", QuestProgress::MODE_SET}},
        {QuestType::LIFE_SPENT, {"life_spent"}},
        {QuestType::CASH_BUY, {"cash_buy"}},
        {QuestType::COIN_BUY, {"coin_buy"}},
        {QuestType::DAILY_BONUS, {"dailybonus"}},
        {QuestType::MATCH_BUBBLE, {"match_bubble"}},
        {QuestType::DROPPED_BUBBLE, {"dropped_bubble"}},
        {QuestType::BOOSTER_BUY, {"booster_buy"}},
        {QuestType::BOOSTER_USE, {"booster_use"}},
        {QuestType::OBSTACLE_DROPPED, {"obstacle_dropped"}},
        {QuestType::OBSTACLE_KILL, {"obstacle_kill"}},
        {QuestType::OBSTACLE_ENCOUNT, {"obstacle_encounter"}},
        {QuestType::PETS_SAFE, {"pet_safe"}},
        {QuestType::FACEBOOK_SYNC, {"fb_sync"}},
        {QuestType::LOCATION_UNLOCK, {"location_unlock", QuestProgress::MODE_SET}},
        {QuestType::GIFT_SEND, {"send_gift"}},
        {QuestType::FRIENDS_COUNT, {"friends_count", QuestProgress::MODE_SET}},
        {QuestType::INVITE_SEND, {"invites_sent"}},
        {QuestType::OG_SHARE, {"og_share"}},
        {QuestType::CROSSPROMO, {"crosspromo"}},
        {QuestType::SHOOTBOOST_DROPPED_BUBBLE, {"shootboost_dropped_bubble"}},
        {QuestType::COLORBOOST_DROPPED_BUBBLE, {"shootboost_obstacles_dropped"}},
        {QuestType::AIMBOOST_DROPPED_BUBBLE, {"aimboost_dropped_bubble"}},
        {QuestType::SHOOTBOOST_DROPPED_OBSTACLE, {"colorboost_dropped_bubble"}},
        {QuestType::COLLECT_AMULET, {"collect_amulet"}},
        {QuestType::RECHARGE_AMULET, {"recharge_amulet"}},
        {QuestType::TOP_LEVEL, {"top_level"}},
        {QuestType::LIFE_RECEIVE, {"life_receive"}},
        {QuestType::WIN_SEQUENCE, {"win_sequence", QuestProgress::MODE_SET}},
        {QuestType::THAW_SEQUENCE, {"thaw_bubble"}},
        {QuestType::MAKE_BOUNCE, {"make_bounce"}},
        {QuestType::QUEST_COMPLETE, {"quest_complete"}},
        {QuestType::DROPPED_BUBBLES_SESSION, {"dropped_bubble_session"}},
        {QuestType::BOOSTERS_USE_SESSION, {"booster_use_session"}},
        {QuestType::MAKE_BOUNCE_SESSION, {"make_bounce_session"}},
        {QuestType::COIN_SPEND, {"coin_spend"}},
        {QuestType::BEAT_FRIEND, {"beat_friend"}},
        {QuestType::ACCURATE_SHOTS_SEQUENCE, {"accurate_shots_sequence", QuestProgress::MODE_MAX}},
    };
    return types;
}

} // namespace

int QuestType::registerType(int type, std::string_view name, int mode) {
    // Name and mode are replaced together; leaving out the mode in a new registration sets it back
    // to increment.
    registry()[type] = {std::string(name), mode};
    // Returning the number lets a constant be defined and registered in one statement.
    return type;
}

std::optional<std::string> QuestType::getTypeName(int type) {
    // Looked up with find(), since the index operator would add an unknown number with an empty
    // name.
    const auto found = registry().find(type);
    return found == registry().end() ? std::nullopt : std::optional(found->second.name);
}

int QuestType::getTypeMode(int type) {
    const auto found = registry().find(type);
    // 0 is none of the modes, so QuestProgress::push() throws for such a report and names its
    // type.
    return found == registry().end() ? 0 : found->second.mode;
}

} // namespace vavar
