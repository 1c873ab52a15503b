#include "gallery/Exhibits.h"
#include "gamePlatform/display/windows/brag/BragDialog.h"
#include "harness/SampleRecords.h"
#include "runtime/base/Json.h"
#include "runtime/base/Strings.h"
#include "sandbox/Sandbox.h"

namespace vavar {

namespace {

using Keys = DialogBindings;

/// With friends whose names are hard to show, in every script, and without the mail that greets a first connection.
/// The guests are 1013 to 1018, and the players 1019 (Chinese), 1020 (Arabic), 1021 (Korean), 1022 (emoji),
/// 1023 to 1027 (Telugu, Gujarati, Khmer, Ethiopic, Myanmar) and 1028 to 1032, whose names must be cut
/// short or mended: two lines, seven flags, three families, eleven of the widest ligature and of wide letters.
/// After them come the names in styled letters and symbols, and those that are one huge cluster.
constexpr int SCRIPTS_LEVEL = 160;
constexpr int HARD_NAMES_LEVEL = 170;
constexpr int STYLED_LEVEL = 180;
constexpr int PILES_LEVEL = 190;

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int time = 0; time < times; ++time) {
        text += piece;
    }
    return text;
}

void connect(BootedGame& game) {
    for (const std::string& name : {std::string("שרה כהן"), std::string(200, 'w'), std::string("🦄 Zoë"),
                                    std::string("さくら"), std::string("T_Rex"), std::string("Василиса")}) {
        Sandbox::installed()->neighbours.add(name, "Guest", 0);
    }
    for (const auto& [name, level] :
         {std::pair{"李小龙", 150},
          {"محمد علي", 120},
          {"김민준", 110},
          {"👩‍🚀 Ana", 130},
          {"రామకృష్ణ", SCRIPTS_LEVEL + 1},
          {"ગીતા", SCRIPTS_LEVEL + 2},
          {"សុខា", SCRIPTS_LEVEL + 3},
          {"አበበ", SCRIPTS_LEVEL + 4},
          {"မောင်", SCRIPTS_LEVEL + 5},
          {"Two\nLines", HARD_NAMES_LEVEL + 1},
          {"A🇯🇵🇰🇷🇺🇸🇫🇷🇩🇪🇧🇷", HARD_NAMES_LEVEL + 2},
          {"👨‍👩‍👧👨‍👩‍👧‍👦👩‍👩‍👦", HARD_NAMES_LEVEL + 3},
          {"ﷺﷺﷺﷺﷺﷺﷺﷺﷺﷺﷺ", HARD_NAMES_LEVEL + 4},
          {"ＷＷＷＷＷＷＷＷＷＷＷ", HARD_NAMES_LEVEL + 5}}) {
        Sandbox::installed()->neighbours.add(name, "Player", level);
    }
    const std::pair<std::string, int> styled[] = {
        {"𝐉𝐨𝐡𝐧 𝔍𝔬𝔥𝔫", STYLED_LEVEL + 1},
        {"𝕁𝕠𝕙𝕟 𝓙𝓸𝓱𝓷", STYLED_LEVEL + 2},
        {"Ⓙⓞⓗⓝ 🄹🄾🄷🄽", STYLED_LEVEL + 3},
        {"🅹🅾🅷🅽 (◕‿◕)", STYLED_LEVEL + 4},
        {"♛☆★♡ Ann", STYLED_LEVEL + 5},
        {"∀∈ℝ ╔═╗ ⠃⠗⠇", STYLED_LEVEL + 6},
        {"ᚠᚢᚦ ᚁᚂ ⲁⲃ 𐌰𐌱", STYLED_LEVEL + 7},
        {"𠀋𠀍𠀧 𓀀𓁐 𗀀𗀁", STYLED_LEVEL + 8},
        {"bad\xff\xc0\xaf"
         "end \uE000\U000F0000",
         STYLED_LEVEL + 9},
        {repeated("👨\u200D", 200), PILES_LEVEL + 1},
        {repeated("\u1100", 300), PILES_LEVEL + 2},
        {repeated("क्", 200) + "क", PILES_LEVEL + 3},
        {"ก" + repeated("\u0E48", 200), PILES_LEVEL + 4},
        {"ཀ" + repeated("\u0F90", 200), PILES_LEVEL + 5},
    };
    for (const auto& [name, level] : styled) {
        Sandbox::installed()->neighbours.add(name, "Player", level);
    }
    game.connect();
    game.run(1);
    DialogManager::discardAll();
}

void showRanking(BootedGame& game) {
    connect(game);
    DialogManager::open(Keys::START_LEVEL_DIALOG, false, game.level(8));
}

/// Only the friends whose names are in Chinese, Arabic, Korean and emoji, who have all passed the level.
void showRankingOfNames(BootedGame& game) {
    connect(game);
    game.player().readExternal(Value::object({{"appFriends", Value::array({"1019", "1020", "1021", "1022"})}}));
    DialogManager::open(Keys::START_LEVEL_DIALOG, false, game.level(105));
}

/// Only the friends whose names are in the scripts added last.
void showRankingOfScripts(BootedGame& game) {
    connect(game);
    game.player().readExternal(Value::object({{"appFriends", Value::array({"1023", "1024", "1025", "1026", "1027"})}}));
    DialogManager::open(Keys::START_LEVEL_DIALOG, false, game.level(SCRIPTS_LEVEL));
}

/// A level that only the friends with names that must be cut short or mended have passed.
void showRankingOfHardNames(BootedGame& game) {
    connect(game);
    DialogManager::open(Keys::START_LEVEL_DIALOG, false, game.level(HARD_NAMES_LEVEL));
}

/// Names in styled letters and symbols, and what no face has.
void showRankingOfStyles(BootedGame& game) {
    connect(game);
    DialogManager::open(Keys::START_LEVEL_DIALOG, false, game.level(STYLED_LEVEL));
}

/// Names that are one huge cluster each: joined emoji, jamo, a conjunct, and letters under piles of marks.
void showRankingOfPiles(BootedGame& game) {
    connect(game);
    DialogManager::open(Keys::START_LEVEL_DIALOG, false, game.level(PILES_LEVEL));
}

void showRankingToFill(BootedGame& game) {
    connect(game);
    game.player().readExternal(Value::object({{"appFriends", Value::array({"1008"})}}));
    DialogManager::open(Keys::START_LEVEL_DIALOG, false, game.level(10));
}

void showInvitation(BootedGame& game) {
    connect(game);
    DialogManager::open(Keys::INVITE_FRIENDS_DIALOG);
}

void showGiftOffer(BootedGame& game) {
    connect(game);
    game.player().readExternal(Value::object({{"windowsConfig", 1}}));
    DialogManager::open(Keys::SEND_GIFT_DIALOG);
}

void showMail(BootedGame& game) {
    connect(game);
    // The newest are at the top: names in the scripts added last, and names that must be cut short or mended.
    deliverMail(game, *parseJson(R"([{"from": "1005", "boosters": "12|3"}, {"from": "0", "godminute": 2880},
        {"from": "1022", "unlockKey": true, "isRequest": true}, {"from": "1019", "lives": 1, "isRequest": true},
        {"from": "0", "cash": 25}, {"from": "1020", "lives": 1}, {"from": "1029", "lives": 1},
        {"from": "1027", "lives": 1}, {"from": "1023", "lives": 1, "isRequest": true}, {"from": "1028", "unlockKey": true},
        {"from": "1031", "lives": 1}])"));
    DialogManager::open(Keys::MAILBOX_DIALOG);
}

void showReward(BootedGame& game, std::string_view mail) {
    deliverMail(game, Value::array({*parseJson(mail)}));
    DialogManager::open(Keys::REWARD_DIALOG, false, game.player().gifts()->toArray().front().get());
}

void showBrag(BootedGame& game, const std::string& mode) {
    connect(game);
    DialogManager::open(Keys::BRAG_DIALOG, false, mode, game.world().getUserById("1020"), game.level(8)->proto());
}

/// The game binds its own brag to the key, so this one is made directly.
void showPlatformBrag(BootedGame& game) {
    connect(game);
    make<BragDialog>("level", game.world().getUserById("1022"), game.level(8)->proto())->open(false);
}

void showDailyBonus(BootedGame& game) {
    game.world().dailyBonus()->readExternal(*parseJson(R"({"messid": "3", "dailyPrototypes": [
        {"id": "1", "reward": {"coin": 50}}, {"id": "2", "reward": {"cash": 2}}, {"id": "3", "reward": {"boosters": "12|1"}},
        {"id": "4", "reward": {"cash": 5}}, {"id": "5", "reward": {"cash": 10, "boosters": "13|2"}}]})"));
    DialogManager::open(Keys::DAILY_DIALOG);
}

void showQuests(BootedGame& game, const std::string& mode, const Value& changes) {
    const Value quests = Value::array({
        sampleQuest(1, 2, 10, *parseJson(R"([{"type": 1, "count": 5}])"), changes),
        sampleQuest(2, 1, 6, *parseJson(R"([{"type": 3, "itemId": 13, "count": 2}])"), changes),
        sampleQuest(3, 3, 10, *parseJson(R"([{"type": 5, "count": 120}])"), changes),
        sampleQuest(4, 3, 10, *parseJson(R"([{"type": 4, "count": 1}])"), changes),
    });
    game.player().quests()->readExternal(Value::object({{"quests", quests}}));
    DialogManager::open(Keys::QUESTS_DIALOG, false, mode);
}

void showOwnQuests(BootedGame& game) {
    showQuests(game, "quests", Value::object({{"flags", R"({"npc": "tuft"})"}}));
}

void showCrossQuests(BootedGame& game) {
    showQuests(game, "crossQuests", *parseJson(R"({"gameServer": {"serverId": "garden"},
                                                   "targetGameServer": {"serverId": "pond"}})"));
}

void showPromotion(BootedGame& /*game*/) {
    const auto promotion = make<UserCrossPromoData>();
    promotion->readExternal(Value::object({{"item_id", "android_level_end"}}));
    DialogManager::open(Keys::CROSSPROMO_DIALOG, false, promotion.get());
}

constexpr Exhibit EXHIBITS[]{
    {"leaderboard", showRanking, goOnline},
    {"leaderboard_filled", showRankingToFill, goOnline},
    {"leaderboard_names", showRankingOfNames, goOnline},
    {"leaderboard_scripts", showRankingOfScripts, goOnline},
    {"leaderboard_hard_names", showRankingOfHardNames, goOnline},
    {"leaderboard_styles", showRankingOfStyles, goOnline},
    {"leaderboard_piles", showRankingOfPiles, goOnline},
    {"inviteFriendsDialog", showInvitation, goOnline},
    {"sendGiftDialog", showGiftOffer, goOnline},
    {"mailboxDialog", showMail, goOnline},
    {"mailboxDialog_empty", [](BootedGame&) { DialogManager::open(Keys::MAILBOX_DIALOG); }},
    {"rewardDialog", [](BootedGame& game) { showReward(game, R"({"cash": 5})"); }},
    {"rewardDialog_quest", [](BootedGame& game) { showReward(game, R"({"boosters": "13|2", "questid": 4})"); }},
    {"bonusDialog", [](BootedGame&) { DialogManager::open(Keys::BONUS_DIALOG, false, "forReturn"); }},
    {"bonusDialog_newbie", [](BootedGame&) { DialogManager::open(Keys::BONUS_DIALOG, false, "newbie"); }},
    {"bonusDialog_no_lives", [](BootedGame&) { DialogManager::open(Keys::BONUS_DIALOG, false, "no_lives"); }},
    {"dailyDialog", showDailyBonus},
    {"bragDialog_level", [](BootedGame& game) { showBrag(game, "level"); }, goOnline},
    {"bragDialog_score", [](BootedGame& game) { showBrag(game, "score"); }, goOnline},
    {"bragDialog_platform", showPlatformBrag, goOnline},
    {"questsDialog", showOwnQuests},
    {"questsDialog_cross", showCrossQuests},
    {"crossPormoDialog", showPromotion, goOnline},
};

} // namespace

std::span<const Exhibit> friendsExhibits() {
    return EXHIBITS;
}

} // namespace vavar
