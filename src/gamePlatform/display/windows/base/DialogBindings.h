#pragma once

#include "gamePlatform/CustomizationController.h"
#include "runtime/base/Callback.h"
#include "runtime/base/Value.h"

namespace vavar {

class BoosterPrototype;
class LevelPrototypeData;
class MoneyData;
class UserCrossPromoData;
class UserData;
class UserGiftData;
class UserLevelData;
struct EndLevelInfo;
struct GoalsData;

/// The keys by which dialogs are opened, each with the arguments of its dialog's constructor.
struct DialogBindings {
    using Text = std::string;
    using UserIds = std::vector<std::string>;

    // Messages

    /// The message; the accept button's label and callback; the cancel button's.
    static constexpr DialogKey<Text, Text, Callback<>, Text, Callback<>> MESSAGE_DIALOG{"messageDialog"};
    /// One of `InfoIconDialogConstants`.
    static constexpr DialogKey<std::string_view> INFO_ICON_DIALOG{"infoIconDialog"};
    /// The layout's key.
    static constexpr DialogKey<Text> SETTINGS_PANEL_MOBILE{"settingsPanelDialog"};

    // Before a level

    static constexpr DialogKey<UserLevelData*> START_LEVEL_DIALOG{"startLevelDialog"};
    /// The level behind the gate, the milliseconds left, and the price.
    static constexpr DialogKey<UserLevelData*, std::int64_t, int> LOCK_DIALOG{"lockDialog"};
    /// The type and value of what was unlocked; title, upper and lower text; fireworks, present.
    static constexpr DialogKey<Text, Text, Text, Text, Text, bool, bool> UNLOCK_DIALOG{"unlockDialog"};

    // Within a level

    static constexpr DialogKey<Text> TUTORIAL_DIALOG{"tutorialDialog"};
    /// The moves, their cost, a callback that hears whether they were bought, and more to show.
    static constexpr DialogKey<int, MoneyData*, Callback<bool>, const GoalsData&> BUY_MORE_TURNS_DIALOG{
        "buyMoreTurnsDialog"};
    /// An obstacle's ident, the cost, and what to do on reviving and on leaving.
    static constexpr DialogKey<Text, MoneyData*, Callback<>, Callback<>> REVIVE_DIALOG{"reviveDialog"};
    static constexpr DialogKey<const EndLevelInfo&> END_LEVEL_DIALOG{"endLevelDialog"};

    // Boosters

    static constexpr DialogKey<BoosterPrototype*, Callback<>> BOOSTER_BUY_DIALOG{"boosterBuyDialog"};
    /// The level, the booster, the offer's mode, and who hears the last two and whether it was bought.
    static constexpr DialogKey<UserLevelData*, BoosterPrototype*, Text, Callback<BoosterPrototype*, const Text&, bool>>
        BOOSTER_PROPOSE_DIALOG{"boosterProposeDialog"};

    // Money

    /// The currency.
    static constexpr DialogKey<Text> BANK_DIALOG{"bankDialog"};
    static constexpr DialogKey<> OFFER_DIALOG{"offerDialog"};

    // Lives

    static constexpr DialogKey<Callback<>> GET_MORE_LIVES_DIALOG{"getMoreLivesDialog"};
    /// "short" or "long".
    static constexpr DialogKey<Text> BUY_UNLIM_LIVES_DIALOG{"buyUnlimLivesDialog"};
    /// The seconds gained.
    static constexpr DialogKey<int> GOD_MOD_ACTIVATION_SHOWOFF{"godModeActivationShowoff"};

    // Presents and quests

    /// "newbie", "no_lives" or "forReturn".
    static constexpr DialogKey<Text> BONUS_DIALOG{"bonusDialog"};
    static constexpr DialogKey<> DAILY_DIALOG{"dailyDialog"};
    static constexpr DialogKey<> MAILBOX_DIALOG{"mailboxDialog"};
    static constexpr DialogKey<UserGiftData*> REWARD_DIALOG{"rewardDialog"};
    /// "quests" or "crossQuests".
    static constexpr DialogKey<Text> QUESTS_DIALOG{"questsDialog"};
    static constexpr DialogKey<UserCrossPromoData*> CROSSPROMO_DIALOG{"crossPormoDialog"};

    // Connecting

    static constexpr DialogKey<> FACEBOOK_SYNC_MOTIVATION_DIALOG{"fbSyncMotivationDialog"};
    static constexpr DialogKey<> FACEBOOK_CONNECT_LOADING_DIALOG{"fbConnectLoadginDialog"};

    // Friends

    /// The header, the labels of the action and of "select all", the candidates, and who hears the choice.
    static constexpr DialogKey<Text, Text, Text, UserIds, Callback<const UserIds&>> FRIENDS_SELECT_DIALOG{
        "friendsSelectDialog"};
    /// What analytics is told about the occasion.
    static constexpr DialogKey<Value> INVITE_FRIENDS_DIALOG{"inviteFriendsDialog"};
    static constexpr DialogKey<> SEND_GIFT_DIALOG{"sendGiftDialog"};
    /// "level" or "score", the friend who was beaten, and where.
    static constexpr DialogKey<Text, UserData*, LevelPrototypeData*> BRAG_DIALOG{"bragDialog"};

    // No class is bound to these two.

    static constexpr DialogKey<> COMING_SOON{"comingSoon"};
    static constexpr DialogKey<> NPC_DIALOG{"npcDialog"};
};

/// What the unlock dialog can announce.
struct UnlockDialogConstants {
    static constexpr std::string_view LOCATION = "location";
    static constexpr std::string_view OBSTACLE = "obstacle";
    static constexpr std::string_view BOOSTER = "booster";
    static constexpr std::string_view AMULET = "amulet";
    static constexpr std::string_view BOSS = "boss";
};

/// What the information dialog can report.
struct InfoIconDialogConstants {
    static constexpr std::string_view NO_CONNECTION = "checkConnection";
    static constexpr std::string_view FB_CONNECTED = "fbConnected";
    static constexpr std::string_view FB_DISCONNECTED = "fbDisconnected";
};

} // namespace vavar
