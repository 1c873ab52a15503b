#include "harness/BootedGame.h"
#include "sandbox/Sandbox.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using Keys = DialogBindings;

TEST(LivesDialog, ChargesNothingForFullLivesOrWhenCashIsShort) {
    BootedGame game({.player = playerAtLevel(10, Value::object({{"cash", 10}})), .online = true});
    DialogManager::open(Keys::GET_MORE_LIVES_DIALOG);
    game.tap("buyLife");
    EXPECT_FALSE(DialogManager::isDialogOpen("bankDialog")) << "the button is disabled";
    game.tap("close:root");

    Owner owner;
    // With one life missing the button works, and the 10 cash is now what prevents the purchase.
    // The bank opens above the dialog, which stays open, and neither cash nor lives may change.
    game.player().setLives(4);
    DialogManager::open(Keys::GET_MORE_LIVES_DIALOG, false, Callback<>{&owner, [] { FAIL() << "nothing was bought"; }});
    game.tap("buyLife");
    EXPECT_TRUE(DialogManager::isDialogOpen("bankDialog"));
    EXPECT_TRUE(DialogManager::isDialogOpen("getMoreLivesDialog"));
    EXPECT_EQ(game.cash(), 10);
    EXPECT_EQ(game.player().lives(), 4);
}

/// Notes whom the player is offered, and lets the test make the choice.
struct FriendChoice final : Dialog {
    FriendChoice(const std::string&, const std::string&, const std::string&, Keys::UserIds ids,
                 Callback<const Keys::UserIds&> onChoice)
        : candidates(std::move(ids)), choose(std::move(onChoice)) {
        latest = this;
    }

    // The weak reference does not keep the dialog alive, so a test has to lock it while the dialog
    // is still open.
    static inline Weak<FriendChoice> latest;
    Keys::UserIds candidates;
    Callback<const Keys::UserIds&> choose;
};

TEST(LivesDialog, AsksFriendsOnlyOnceConnectedAndAfterItHasClosed) {
    BootedGame game({.online = true});
    // Has to come before the tap that opens the selection, or the game's own dialog would be
    // created.
    CustomizationController::registerDialog<FriendChoice>(Keys::FRIENDS_SELECT_DIALOG);
    DialogManager::open(Keys::GET_MORE_LIVES_DIALOG);
    game.tap("askFriends");
    EXPECT_TRUE(DialogManager::isDialogOpen("fbSyncMotivationDialog"));
    EXPECT_TRUE(DialogManager::isDialogOpen("getMoreLivesDialog"));

    game.connect();
    DialogManager::discardAll();
    DialogManager::open(Keys::GET_MORE_LIVES_DIALOG);
    game.tap("askFriends");
    EXPECT_FALSE(DialogManager::isDialogOpen("getMoreLivesDialog"));

    const Ref choice = FriendChoice::latest.lock();
    ASSERT_FALSE(choice->candidates.empty());
    // An empty choice must send nothing. The journal below may hold only the one request, with
    // count=1, that the second choice makes.
    choice->choose({});
    choice->choose({choice->candidates.front()});
    game.run(0.5);
    if (game.shows("sandboxConfirm")) {
        game.tap("sandboxConfirm");
    }
    EXPECT_THAT(Sandbox::installed()->journal.lines({"social request", "action=askfor"}),
                testing::ElementsAre(testing::HasSubstr("count=1")));
}

TEST(UnlimitedLives, TheLongPeriodHasItsOwnPriceAndSticker) {
    BootedGame game;
    DialogManager::open(Keys::BUY_UNLIM_LIVES_DIALOG, false, "long");
    EXPECT_EQ(game.textOf("tfBuy"), "Buy for 60");
    EXPECT_TRUE(game.shows("unlimIconLong"));
    EXPECT_FALSE(game.shows("unlimIconShort"));

    game.tap("buy");
    // The new player starts with 100 cash, of which the price of 60 leaves 40.
    EXPECT_EQ(game.cash(), 40);
    EXPECT_EQ(game.textOf("tfTitle"), "Endless lives for 2 days!");
}

TEST(UnlimitedLives, TheAnnouncementNamesItsLengthAndSurvivesALostPicture) {
    BootedGame game({.files = {{"/img/icons/reward_unlimited_lives.png", std::nullopt}}});
    // Lengths are cut down to whole units: 3599 seconds are 59 full minutes and 86'399 are 23 full
    // hours. One second more reaches the next unit and gives 1 hour and 1 day.
    constexpr std::pair<int, std::string_view> CASES[] = {
        {90, "1 minute"}, {3599, "59 minutes"}, {3600, "1 hour"}, {86'399, "23 hours"}, {86'400, "1 day"}};
    for (const auto& [seconds, length] : CASES) {
        DialogManager::open(Keys::GOD_MOD_ACTIVATION_SHOWOFF, false, seconds);
        // The picture cannot be loaded, so this wait ends only if the failure releases the
        // preloader too.
        game.gone("preloader");
        EXPECT_EQ(game.textOf("tfTitle"), fmt::format("Endless lives for {}!", length));
        game.phone().tap(Point{270, 480});
        EXPECT_TRUE(DialogManager::isEmpty());
    }
}

} // namespace
} // namespace vavar
