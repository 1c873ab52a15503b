#pragma once

#include "gamePlatform/data/quests/QuestProgress.h"

#include <functional>
#include <optional>

namespace vavar {

/// The things that a quest can ask for. The quest service knows them by these numbers, and the
/// locale by their names.
class QuestType {
public:
    enum : int {
        LVL_COMPLETE = 1,
        STARS_GAIN = 2,
        LIFE_SPENT = 3,
        CASH_BUY = 4,
        COIN_BUY = 5,
        DAILY_BONUS = 6,
        MATCH_BUBBLE = 7,
        DROPPED_BUBBLE = 8,
        BOOSTER_BUY = 9,
        BOOSTER_USE = 10,
        OBSTACLE_DROPPED = 11,
        OBSTACLE_KILL = 12,
        OBSTACLE_ENCOUNT = 13,
        PETS_SAFE = 14,
        FACEBOOK_SYNC = 15,
        LOCATION_UNLOCK = 16,
        GIFT_SEND = 17,
        FRIENDS_COUNT = 18,
        INVITE_SEND = 19,
        OG_SHARE = 20,
        CROSSPROMO = 21,
        SHOOTBOOST_DROPPED_BUBBLE = 22,
        COLORBOOST_DROPPED_BUBBLE = 23,
        AIMBOOST_DROPPED_BUBBLE = 24,
        SHOOTBOOST_DROPPED_OBSTACLE = 25,
        COLLECT_AMULET = 26,
        RECHARGE_AMULET = 27,
        TOP_LEVEL = 28,
        LIFE_RECEIVE = 29,
        WIN_SEQUENCE = 30,
        THAW_SEQUENCE = 31,
        MAKE_BOUNCE = 32,
        QUEST_COMPLETE = 33,
        DROPPED_BUBBLES_SESSION = 34,
        BOOSTERS_USE_SESSION = 35,
        MAKE_BOUNCE_SESSION = 36,
        COIN_SPEND = 37,
        BEAT_FRIEND = 38,
        ACCURATE_SHOTS_SEQUENCE = 39,
    };

    /// True for progress on something that the player earned: a win, its stars and its sequence, what
    /// a credit brings, what a first pass unlocks. The quest service counts what it hears, and a run
    /// that loses such a credit makes it again, so this news goes only through the player's
    /// `CreditJournal` (`tellProgress`), once the credit's write has held. The rest is what the player
    /// did or spent, and may be told at once.
    [[nodiscard]] static constexpr bool isEarned(int type) {
        constexpr int EARNED[]{LVL_COMPLETE,     STARS_GAIN,    CASH_BUY,         COIN_BUY,        DAILY_BONUS,
                               OBSTACLE_DROPPED, OBSTACLE_KILL, OBSTACLE_ENCOUNT, LOCATION_UNLOCK, TOP_LEVEL,
                               LIFE_RECEIVE,     WIN_SEQUENCE,  QUEST_COMPLETE,   BEAT_FRIEND};
        for (const int earned : EARNED) {
            if (earned == type) {
                return true;
            }
        }
        return false;
    }

    /// Turns an obstacle's name into its quest id, in games that have such quests.
    static inline std::function<int(std::string_view)> getObstacleCallback;

    /// Replaces an earlier registration of the number, and returns it.
    static int registerType(int type, std::string_view name, int mode = QuestProgress::MODE_INCREMENT);

    /// A report of that type, with its mode.
    [[nodiscard]] static QuestProgress progress(int type, int itemId, int count, int area = 0) {
        return {type, itemId, count, getTypeMode(type), area};
    }

    [[nodiscard]] static std::optional<std::string> getTypeName(int type);
    /// 0 for a number that is not registered.
    [[nodiscard]] static int getTypeMode(int type);
    [[nodiscard]] static int getObstacle(std::string_view name) {
        return getObstacleCallback ? getObstacleCallback(name) : 0;
    }
};

} // namespace vavar
