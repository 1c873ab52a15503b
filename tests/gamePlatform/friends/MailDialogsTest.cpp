/*
 * Drives the mailbox, reward, bonus and brag dialogs in a running game and checks what they show,
 * credit, post and track. Mail comes in either by loading the gift collection directly or by
 * answering a `checkGifts` call, and `game.run` then gives the dialogs time to react. Taps go by
 * action or element name, and their effects are read from the cash, the recorded server calls and
 * the social network's events and posts. The order of answers matters: a quest story is posted
 * only once its quest details have been answered, and tracked only once the post has been
 * answered.
 */
#include "FriendsTest.h"
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/controls/List.h"
#include "sandbox/Sandbox.h"

namespace vavar {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

using Mailbox = FriendsTest;

// The dialog is opened once and stays open while the gift collection is reloaded with a single
// letter per round, so the row has to follow the data and not just the state at opening. Sender
// "100" is the added friend, while "999" and "0" both end up under the name Twig.
TEST_F(Mailbox, ARowSaysWhatItsMailIs) {
    struct Case {
        std::string_view mail;
        std::string_view sender;
        std::string_view info;
        std::string_view icon;
        std::string_view amount;
    };
    // A count of one leaves the amount blank: "14|1" expects nothing where "12|3" expects x3.
    // Minutes are shown in whole larger units, rounded down, so 2880 / 1440 gives 2d and 90 / 60
    // gives 1h. A letter with both cash 7 and coin 9 shows the cash alone.
    constexpr Case CASES[]{
        {R"({"from": "100", "lives": 1})", "Fern", "sent you a life", "imgLive", ""},
        {R"({"from": "100", "lives": 2, "isRequest": true})", "Fern", "asks you for a life", "imgLifeRequest", "x2"},
        {R"({"from": "100", "unlockKey": true})", "Fern", "brought you a key for the gate", "imgKey", ""},
        {R"({"from": "100", "boosters": "12|3"})", "Fern", "sent you a mole", "imgMole", "x3"},
        {R"({"from": "100", "boosters": "14|1"})", "Fern", "has a present for you", "imgMoves", ""},
        {R"({"from": "999", "cash": 7, "coin": 9})", "Twig", "has a present for you", "imgCash", "x7"},
        {R"({"from": "0", "godminute": 2880})", "Twig", "has a present for you", "imgLifeUnlimited", "2d"},
        {R"({"from": "0", "godminute": 90})", "Twig", "has a present for you", "imgLifeUnlimited", "1h"},
    };
    addFriend("Fern", 5);
    DialogManager::open(Keys::MAILBOX_DIALOG);
    int id = 0;
    for (const Case& expected : CASES) {
        SCOPED_TRACE(expected.mail);
        Value mail = json(expected.mail);
        // A new id each round keeps a letter from being taken for the one before it.
        mail.set("mid", std::to_string(++id));
        game.player().gifts()->readExternal(Value::object({{"gifts", Value::array({mail})}}));

        EXPECT_THAT(textsOf("tfSenderName"), ElementsAre(expected.sender));
        EXPECT_THAT(textsOf("tfInfo"), ElementsAre(expected.info));
        // A lone `tfAmount` is not the row's own, so it counts as no amount; the row's amount is
        // the last entry when there are several.
        const Lines amounts = textsOf("tfAmount");
        EXPECT_EQ(amounts.size() > 1 ? amounts.back() : "", expected.amount);
        // Goes through the icons of the whole table, so a row that draws a second picture fails
        // just like one that draws the wrong picture. Comparing names rather than positions lets
        // two cases share `imgLifeUnlimited`.
        for (const Case& other : CASES) {
            EXPECT_EQ(game.shows(other.icon), other.icon == expected.icon) << other.icon;
        }
    }
}

// The amounts are the largest signed 32-bit value, 2147483647, which makes the longest positive
// text such a number can give.
TEST_F(Mailbox, AnAmountFromOutsideIsShownWholeClearOfTheAcceptButton) {
    addFriend("Fern", 5);
    deliverMail(game, json(R"([{"from": "100", "cash": 2147483647}, {"from": "100", "boosters": "12|2147483647"},
        {"from": "0", "godminute": 2147483647}])"));
    // The window is resized before the dialog opens, so each round measures a dialog laid out for
    // that window from the start, first upright and then on its side.
    for (const Size window : {Size{540, 960}, Size{960, 540}}) {
        SCOPED_TRACE(window.width);
        game.phone().resize(window);
        DialogManager::open(Keys::MAILBOX_DIALOG);
        game.run(2);
        EXPECT_THAT(textsOf("tfAmount"), Contains("x2147483647"));
        const auto buttons = drive::elementsNamed(game.phone(), "mailAcceptBtn");
        ASSERT_EQ(buttons.size(), 3U);
        // Two rectangles overlap only if they cross on both axes. The comparisons are strict, so
        // touching edges pass: an amount that ends at x 300 beside a button that starts at 300 is
        // still clear of it. Each amount is held against all three buttons, not just the one in
        // its own row.
        for (const drive::Element& amount : drive::elementsNamed(game.phone(), "tfAmount")) {
            for (const drive::Element& button : buttons) {
                const Rectangle& a = amount.bounds;
                const Rectangle& b = button.bounds;
                EXPECT_FALSE(a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom())
                    << "an amount [" << a.x << " " << a.y << " " << a.width << " " << a.height
                    << "] under a button at " << b.x;
            }
        }
        // Without this the next round could find elements of the old dialog by the same names and
        // measure those.
        DialogManager::closeAllDialogsByClass(Keys::MAILBOX_DIALOG);
        game.run(1);
    }
}

// What closes the mailbox is the step from having mail to having none, not emptiness as such. The
// test therefore sees an empty box twice: at the opening, where it must stay, and after the last
// letter is accepted, where it must go.
TEST_F(Mailbox, ItStaysOpenWhenOpenedEmptyAndClosesWithTheLastMail) {
    DialogManager::open(Keys::MAILBOX_DIALOG);
    game.run(1);
    EXPECT_TRUE(game.shows("sadAnimation"));
    EXPECT_TRUE(game.shows("connectBtn"));
    EXPECT_FALSE(game.shows("acceptBtn"));

    // Checks that find the box as empty as it was leave it open.
    for (int check = 0; check < 3; ++check) {
        server->answer("checkGifts", "[]");
        game.run(1);
        EXPECT_TRUE(game.shows("sadAnimation")) << check;
    }
    const int cash = game.cash();
    // The letters are worth 1 and 10, so the total tells which was taken first: a gain of 1 means
    // mid "1", while a gain of 10 would mean the rows are in the opposite order.
    server->answer("checkGifts", R"([{"mid": "1", "from": "0", "cash": 1}, {"mid": "2", "from": "0", "cash": 10}])");
    game.run(1);
    EXPECT_FALSE(game.shows("sadAnimation"));
    game.tap("accept");
    EXPECT_EQ(game.cash(), cash + 1) << "the lowest row is the oldest mail";
    // This accept empties the box, and the dialog closes without a tap on any close button.
    game.tap("accept");
    EXPECT_EQ(game.cash(), cash + 11);
    EXPECT_FALSE(game.shows("mailboxDialog"));
}

// Boots its own connected game in place of the fixture, and so can look for the invitation in the
// sandbox's journal.
TEST(MailboxConnected, EmptyItInvitesTheChosenFriendsAndCloses) {
    BootedGame game({.stop = BootSettings::Stop::atStartScreen, .online = true});
    game.connect();
    game.run(2);
    // Clears whatever starting up and connecting left open, so that the names looked up below
    // belong to the mailbox.
    DialogManager::discardAll();
    game.player().gifts()->readExternal(*parseJson(R"({"gifts": []})"));
    DialogManager::open(DialogBindings::MAILBOX_DIALOG);
    game.run(1);
    EXPECT_TRUE(game.shows("inviteBtn"));
    EXPECT_FALSE(game.shows("connectBtn"));
    EXPECT_EQ(game.textOf("noMailTf2"), translate("mail_window", "no_mail_text_2"));

    game.tap("open:invite");
    game.until("friendsSelectDialog");
    // The mailbox stays open beneath the friend selection and closes only after the choice has
    // been completed.
    EXPECT_TRUE(game.shows("mailboxDialog"));
    game.tap("btnComplete");
    game.run(1);
    // The confirmation is answered only when it appears, so the test holds with or without it.
    if (game.shows("sandboxConfirm")) {
        game.tap("sandboxConfirm");
        game.run(1);
    }
    EXPECT_FALSE(game.shows("mailboxDialog"));
    const auto invitations = Sandbox::installed()->journal.lines({"st1=invite", "st2=direct", "st3=mail"});
    // Exactly one match is wanted, so an invitation sent twice fails as well as one not sent.
    EXPECT_EQ(invitations.size(), 1);
}

// One press moves the list by 200. The press upwards at the very start must leave it at 0, and the
// last press downwards must stop at the list's own maximum.
TEST_F(Mailbox, TheArrowsScrollItWithinItsEndsAndNewMailKeepsThePlace) {
    const Value sixLives = Value(ValueArray(6, json(R"({"from": "0", "lives": 1})")));
    deliverMail(game, sixLives);
    DialogManager::open(Keys::MAILBOX_DIALOG);
    game.run(1);
    auto& list = *as<List>(element<Sprite>("list").getChildAt(0));
    // The action is dispatched straight to the list, as an arrow button's event would be, and the
    // 0.6 seconds give the movement time to finish before the position is read.
    const auto press = [&](const char* action) {
        list.dispatchEvent(UIButtonEvent(action));
        game.run(0.6);
        return list.verticalScrollPosition();
    };
    EXPECT_EQ(press("scrollUp"), 0);
    EXPECT_EQ(press("scrollDown"), 200);

    // The list stands at 200 when six more letters arrive. Had that sent it back to the top, the
    // next press would end at 200 and not at 400.
    deliverMail(game, sixLives);
    EXPECT_EQ(press("scrollDown"), 400);
    EXPECT_EQ(press("scrollDown"), list.maxVerticalScrollPosition());
}

class Presents : public FriendsTest {
protected:
    // Answers the waiting mail check with a single letter. `fields` is pasted in as raw JSON
    // members without outer braces, and the doubled braces are how fmt writes literal ones: the
    // first call with `"coin": 1` sends `[{"mid": "1", "from": "0", "coin": 1}]`. The id goes up
    // with each call, so sending the same reward again still makes a new letter.
    void receive(const std::string& fields) {
        server->answer("checkGifts", fmt::format(R"([{{"mid": "{}", "from": "0", {}}}])", ++_lastId, fields));
        game.run(0.2);
    }

private:
    int _lastId = 0;
};

TEST_F(Presents, ARewardIsNamedAndPictured) {
    // Cash goes before coin when a letter has both, and only an amount above one is written as
    // "x2". A reward of lives gets neither a subtitle nor a picture. The case with a quest id and
    // `passOG` must still not offer sharing.
    constexpr std::pair<const char*, std::string_view> CASES[]{
        {R"("cash": 3, "coin": 9)", "You got 3 cash!"},
        {R"("coin": 1)", "You got 1 coin!"},
        {R"("boosters": "13|2")", "You got: Bird x2"},
        {R"("cash": 4, "questid": 7, "passOG": true)", "You got 4 cash!"},
        {R"("lives": 1)", ""},
    };
    for (const auto& [fields, subtitle] : CASES) {
        SCOPED_TRACE(fields);
        receive(std::string(R"("messid": "100", )") + fields);
        EXPECT_EQ(game.textOf("tfSubtitle"), subtitle);
        EXPECT_EQ(element<Sprite>("imagePlaceholder").numChildren(), subtitle.empty() ? 0 : 1);
        EXPECT_FALSE(game.shows("btnShare"));
        game.tap("claim");
    }
}

TEST_F(Presents, AQuestsStoryIsPostedOnlyWhenSharedAndOnceItsDetailsHaveCome) {
    const std::string reward = R"("messid": "100", "cash": 5, "questid": 7)";
    const std::string details = R"({"quests": [{"id": 7, "title": "Tidy up", "ogImage": "http://x/a b.png"}]})";
    receive(reward);
    game.tap("btnClose");
    // Closing must not even ask for the quest's details, since their arrival is what sets off a
    // post.
    EXPECT_THAT(server->calls, Not(Contains("questGetInfos 7")));

    receive(reward);
    game.tap("share");
    EXPECT_FALSE(game.shows("rewardDialog"));
    EXPECT_THAT(network->events, Contains("share 10 0 quest 7"));
    // The share event is recorded at the tap, but the post itself exists only after this answer,
    // because its title and picture are taken from the quest details.
    server->answer("questGetInfos", details);
    // Spaces are percent-encoded while the colon and slashes stay as they are: "Tidy up" becomes
    // "Tidy%20up", and "a b.png" becomes "a%20b.png".
    EXPECT_THAT(network->post().values, ElementsAre("Quest%20done:%20Tidy%20up", "http://x/a%20b.png", "%20"));

    network->answer({.id = "p1"});
    EXPECT_THAT(network->postsTracked, ElementsAre("p1 explicit quest 7"));
    // The same details arrive a second time, now through an ordinary refresh. The story was used
    // up by the first arrival, so no second post may be asked for.
    game.game().questsController()->refreshCustom({7});
    server->answer("questGetInfos", details);
    EXPECT_FALSE(network->isAsked());
}

// With `savesHold` off, the tap on share leads to no request for the quest's details, and so to no
// post. Once a save does hold, the waiting story goes on by itself, without another tap.
TEST_F(Presents, AQuestsStoryWaitsUntilItsLettersCreditIsOnDisk) {
    server->savesHold = false;
    receive(R"("messid": "100", "cash": 5, "questid": 7)");
    game.tap("share");
    game.run(0.2);
    EXPECT_THAT(server->calls, Not(Contains("questGetInfos 7")));

    server->savesHold = true;
    game.game().userController()->saveUser();
    game.run(1);
    EXPECT_THAT(server->calls, Contains("questGetInfos 7"));
}

// A letter with messid "101" brings up the dialog with `btnClaim`, unlike the "100" of the reward
// tests. Its showing and its click are two separate events, and both must be there.
TEST_F(Presents, ABonusIsTrackedWhenShownAndWhenClosed) {
    receive(R"("messid": "101", "cash": 5)");
    EXPECT_FALSE(game.shows("preloader"));
    game.tap("btnClaim");
    EXPECT_THAT(network->events, Contains("show 10 nan Monitoring gift old"));
    EXPECT_THAT(network->events, Contains("click 10 nan Monitoring gift old"));
}

TEST(Bonus, APictureThatFailsReleasesThePreloader) {
    // Mapping the path to `std::nullopt` makes the picture impossible to load. The button is
    // hidden while the picture is awaited, so a failure that did not end the wait would leave the
    // dialog without a way to claim.
    BootedGame game(
        {.stop = BootSettings::Stop::atStartScreen, .files = {{"/img/icons/reward_chest.png", std::nullopt}}});
    DialogManager::open(DialogBindings::BONUS_DIALOG, false, "forReturn");
    EXPECT_FALSE(game.shows("btnClaim"));
    game.gone("preloader");
    game.tap("btnClaim");
    EXPECT_FALSE(game.shows("bonusDialog"));
}

using Brag = FriendsTest;

TEST_F(Brag, WithoutAConnectionSharingAsksForOneAndClosingPostsNothing) {
    DialogManager::open(Keys::BRAG_DIALOG, false, "level", addFriend("T_Rex", 0), game.level(7)->proto());
    game.run(1.1);
    EXPECT_EQ(game.textOf("uiWinner"), "You Level 8");
    EXPECT_EQ(game.textOf("uiLoser"), "T_Rex Level 7");
    EXPECT_EQ(element<Sprite>("uiWinner").x(), 210);

    game.tap("share");
    EXPECT_TRUE(game.shows("fbSyncMotivationDialog"));
    // The first tap closes the connection dialog lying on top, the second the brag dialog beneath
    // it.
    game.tap("close:root");
    game.tap("close:root");
    EXPECT_FALSE(game.shows("bragDialog"));
    EXPECT_FALSE(network->isAsked());
}

TEST_F(Brag, OnTheWebClosingPostsTheScoresAndOnlyASuccessIsTracked) {
    UserData* beaten = addFriend("Fern Frog", 980);
    ApplicationProperties::IS_MOBILE = false;
    // The first post is refused and the second succeeds. Both answers carry the id "p2", so a
    // single tracked entry shows that the refused one was left out.
    for (const char* error : {"refused", ""}) {
        DialogManager::open(Keys::BRAG_DIALOG, false, "score", beaten, game.level(1)->proto());
        game.tap("close:root");
        EXPECT_THAT(network->post().values.at(0), StartsWith("Fern%20Frog"));
        EXPECT_THAT(network->post().values.at(2), testing::HasSubstr("the%20980%20of%20Fern"));
        network->answer({.error = error, .id = "p2"});
    }
    EXPECT_THAT(network->postsTracked, ElementsAre("p2 implicit beat 1"));
}

} // namespace

} // namespace vavar
