/*
 * Checks the quest list, the posting of quest progress and the cross-promotion dialog. Quest tests
 * open the dialog first and then answer the refresh that is waiting, or load the quests straight
 * into the player's collection. Promotion tests replace the web with a client that gives every
 * request the same description, then tap a point on the banner and read the outcome from events,
 * server calls and opened addresses. The progress test runs a connected game of its own and counts
 * posts in the sandbox's journal.
 */
#include "FriendsTest.h"
#include "gamePlatform/data/quests/QuestType.h"
#include "sandbox/Sandbox.h"
#include "statistic/StatisticManager.h"

namespace vavar {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class QuestList : public FriendsTest {
protected:
    /// Answers the refresh that is waiting.
    void serve(const Value& quests) {
        // One body answers both calls, the list of available quests and then their details, so the
        // quests given here have to be complete.
        const std::string answer = toJson(Value::object({{"quests", quests}}));
        server->answer("questGetAvailable", answer);
        server->answer("questGetInfos", answer);
        game.run(0.1);
    }

    // `changes` is the text of a JSON object holding the fields in which this quest differs from
    // the sample. The default changes nothing, and the quest carries no rewards.
    static Value quest(int id, int state, std::string_view changes = "{}") {
        return sampleQuest(id, state, 0, Value::array(), json(changes));
    }
};

TEST_F(QuestList, ClaimableOnesComeFirstAndAClaimedOneKeepsItsPlace) {
    DialogManager::open(Keys::QUESTS_DIALOG, false, "quests");
    // The one in state 2 can be claimed and comes first although its level is the lowest. Those in
    // state 1 follow with the higher level first, 9 before 7, and the one in state 3 is last. They
    // are served in another order, so the list has to sort them.
    Value quests = Value::array({quest(1, 3, R"({"level": 5})"), quest(2, 1, R"({"level": 7})"),
                                 quest(3, 2, R"({"level": 1, "flags": "{\"npc\": \"stranger\"}"})"),
                                 quest(4, 1, R"({"level": 9})")});
    serve(quests);
    // The leading "Quests" is the dialog's own title, which has the same element name as the
    // titles of the rows.
    const Lines order{"Quests", "Quest 3", "Quest 4", "Quest 2", "Quest 1"};
    EXPECT_EQ(textsOf("tfTitle"), order);

    game.tap("accept:quest");
    EXPECT_THAT(server->calls, Contains("questComplete 3"));
    server->answer("questComplete");
    // Index 2 is quest 3, counted in the order served and not in the order shown. Its state is now
    // the same as that of quest 1, so a fresh sort would move it down; the unchanged order shows
    // that the open list keeps its place.
    quests.editItems()[2].set("state", 3);
    serve(quests);
    EXPECT_EQ(textsOf("tfTitle"), order);
    EXPECT_FALSE(game.shows("uiStateCompleted"));

    // Starts another refresh, because `serve` can only answer one that is waiting. The quest it
    // brings is marked as new until the dialog closes, and closing is what clears the mark.
    game.game().questsController()->refresh(true);
    serve(Value::array({quest(5, 1)}));
    ASSERT_EQ(game.player().quests()->toArray({&UserQuestCollection::isNew}).size(), 1);
    game.tap("close:root");
    EXPECT_THAT(game.player().quests()->toArray({&UserQuestCollection::isNew}), IsEmpty());
}

TEST_F(QuestList, ARowShowsProgressAndReward) {
    struct Case {
        int progress;
        std::string_view rewards;
        double fill;
        std::string_view amount;
    };
    // Progress of 1 in 100 fills 0.08 of the bar and not 0.01, while none at all leaves it empty.
    // At 150 the bar stops at full, though the text still reads 150/100. Durations are given in
    // minutes, so 2880 becomes x2d and 45 becomes x45m. With two rewards the row shows the 50 of
    // the second.
    constexpr Case CASES[]{
        {0, R"([{"type": 5, "count": 2880}])", 0, "x2d"},
        {1, R"([{"type": 5, "count": 45}])", 0.08, "x45m"},
        {50, R"([{"type": 3, "itemId": 11, "count": 3}])", 0.5, "x3"},
        {150, R"([{"type": 3, "itemId": 11, "count": 3}, {"type": 2, "count": 50}])", 1, "x50"},
    };
    for (const Case& expected : CASES) {
        DialogManager::open(Keys::QUESTS_DIALOG, false, "quests");
        const Value goal = Value::object({{"type", 1}, {"count", 100}, {"currentCount", expected.progress}});
        serve(Value::array(
            {sampleQuest(1, 1, 0, json(expected.rewards), Value::object({{"items", Value::array({goal})}}))}));

        EXPECT_EQ(game.textOf("tfProgress"), fmt::format("{}/100", expected.progress));
        EXPECT_EQ(game.textOf("tfRewardAmount"), expected.amount);
        const UIComponent& filler = *element<UIComponent>("uiProgress").child("imgFiller");
        // The bar grows upwards: the clip's lower edge stays at the filler's bottom and only its
        // height changes. With a filler 40 high and a fill of 0.5, the clip reaches from 20 to 40.
        EXPECT_DOUBLE_EQ(filler.clipRect()->height, filler.height() * expected.fill);
        EXPECT_DOUBLE_EQ(filler.clipRect()->bottom(), filler.height());
        game.tap("close:root");
    }
}

// The three links are tried in turn on the same open dialog, and only the https one may open
// anything or be recorded as a click.
TEST_F(QuestList, OneInAnotherGameLeadsThereIfItHasASafeLink) {
    DialogManager::open(Keys::QUESTS_DIALOG, false, "crossQuests");
    for (const char* link : {"", "file:///etc/passwd", "https://pond.invalid/"}) {
        Value cross =
            quest(2, 1, R"({"gameServer": {"serverId": "garden"}, "targetGameServer": {"serverId": "pond"}})");
        // `flags` is a string that itself contains JSON, so the link object is turned into text
        // before it is set.
        cross.set("flags", toJson(Value::object({{"link", link}})));
        game.player().quests()->readExternal(Value::object({{"quests", Value::array({quest(1, 1), cross})}}));
        game.tap("imgMoveToGame");
    }
    // Two quests were loaded, but only the one whose target server differs from its own is listed
    // under "crossQuests".
    EXPECT_EQ(textsOf("tfDescription").size(), 1);
    EXPECT_THAT(game.phone().window().openedUrls(), ElementsAre("https://pond.invalid/"));
    EXPECT_THAT(network->events, Contains("pond_link_click 10 nan Monitoring Crosspromo offer").Times(1));
}

TEST(QuestProgressOnTheWire, TenItemsWithinASecondMakeOnePost) {
    BootedGame game({.stop = BootSettings::Stop::atStartScreen, .online = true});
    game.connect();
    game.run(2);
    const Journal& journal = Sandbox::installed()->journal;
    // Starting and connecting may already have posted some progress, so only the increase is
    // judged.
    const std::size_t before = journal.lines({"POST", "itemType"}).size();

    for (int item = 0; item < 10; ++item) {
        game.game().questsController()->trackProgressRaw(QuestType::BOOSTER_USE, item, 1);
        // Ten steps of 0.08 seconds take 0.8 in all, which keeps every item within the same
        // second.
        game.run(0.08);
    }
    game.run(2);
    const auto posts = journal.lines({"POST", "itemType"});
    ASSERT_EQ(posts.size(), before + 1);
    // The last item is number 9. Finding it in the only new post shows that the post waited for
    // the later items and did not go out with the first.
    EXPECT_THAT(posts.back(), testing::HasSubstr(" 9="));
}

/// Describes every banner with the same text.
class BannerWeb final : public HttpClient {
public:
    std::string description;

    [[nodiscard]] bool isOnline() const override { return true; }

    // The completion is posted to the scheduler and not called from here, so a caller sees its
    // answer only after `send` has returned. The response is captured by value, so changing
    // `description` later does not alter an answer already on its way.
    void send(const HttpRequest& /*request*/, Completion completion) override {
        HttpResponse response{.status = 200, .body = description};
        Scheduler::current().post(Callback<>::unowned([completion, response]() mutable { completion(response); }));
    }
};

class Promotion : public FriendsTest {
protected:
    void open(std::string_view description) {
        web.description = description;
        const auto promotion = make<UserCrossPromoData>();
        promotion->readExternal(json(R"({"item_id": "ios_level_end"})"));
        // Drops the events of earlier openings, so a test can compare the whole list with what
        // this one caused.
        network->events.clear();
        DialogManager::open(Keys::CROSSPROMO_DIALOG, false, promotion.get());
        game.run(0.2);
    }

    // `share` is the distance from the banner's left edge as a part of its width. On a banner at x
    // 100 that is 400 wide, 0.45 taps at 280 in the left half and 0.55 at 320 in the right half.
    // The bounds are taken in window coordinates because that is what the tap uses.
    void tapBanner(double share) {
        const Rectangle banner = Simulator::windowBounds(&element<DisplayObject>("backgroundPlaceholder"));
        game.phone().tap({banner.x + banner.width * share, banner.center().y});
    }

    BannerWeb web;
};

TEST_F(Promotion, EachHalfLeadsToItsStoreOrElseToTheCommonLink) {
    game.system().socialData()->statisticApiKey = "KEY";
    // Only the left half has a store link of its own. The iOS link is blank, so the right half
    // falls back to the common link.
    constexpr std::string_view BANNER =
        R"({"project": "pond", "androidLink": "market://details?id=pond", "iosLink": "", "link": "https://pond.invalid"})";
    open(BANNER);
    tapBanner(0.45);
    EXPECT_THAT(network->events,
                ElementsAre("pond 10 nan Monitoring Crosspromo ios_level_end", StartsWith("pondandroid_link_click ")));
    open(BANNER);
    tapBanner(0.55);
    EXPECT_THAT(network->events.back(), StartsWith("pond_link_click "));
    // The key is joined with "&" where the link already has a query and with "?" where it has
    // none.
    EXPECT_THAT(game.phone().window().openedUrls(), ElementsAre(StartsWith("market://details?id=pond&promo_app=KEY"),
                                                                StartsWith("https://pond.invalid?promo_app=KEY")));
    game.run(1);
    EXPECT_THAT(server->calls, Contains(testing::HasSubstr("21:0x1,21:0x1")));
}

TEST_F(Promotion, TheAddressCarriesTheAnalyticsKeyAndTheUserIdWhenThereAreAny) {
    struct Case {
        std::string_view key;
        std::string_view uid;
        std::string_view link;
        std::string_view opened;
    };
    // The first parameter added takes "?" on a plain link, and those after it take "&". A link
    // that already ends in "?x=1" gets "&" from the start. With neither key nor user id the link
    // is opened exactly as it came.
    constexpr Case CASES[]{
        {"KEY", "U7", "https://pond.invalid", "https://pond.invalid?promo_app=KEY&promo_id=U7"},
        {"", "U7", "https://pond.invalid/p?x=1", "https://pond.invalid/p?x=1&promo_id=U7"},
        {"", "", "https://pond.invalid/p?x=1", "https://pond.invalid/p?x=1"},
    };
    for (const Case& expected : CASES) {
        SCOPED_TRACE(expected.opened);
        game.system().socialData()->statisticApiKey = expected.key;
        // Tracking is reset before it is set up again, so the user id of the previous round cannot
        // find its way into this address.
        StatisticManager::reset();
        StatisticManager::initBaseTracking({.uid = std::string(expected.uid)});
        open(toJson(Value::object({{"project", "pond"}, {"link", expected.link}})));
        // No store links are given here, so either half of the banner leads to the common link and
        // the exact middle will do.
        tapBanner(0.5);
        EXPECT_EQ(game.phone().window().openedUrls().back(), expected.opened);
    }
}

TEST_F(Promotion, ClosedBeforeItsDescriptionHasComeItOpensAndTracksNothing) {
    web.description = R"({"project": "pond", "banner": "https://pond.invalid/b.png", "link": "https://pond.invalid"})";
    const auto promotion = make<UserCrossPromoData>();
    network->events.clear();
    DialogManager::open(Keys::CROSSPROMO_DIALOG, false, promotion.get());
    // No time passes between opening and closing, so the answer cannot have arrived yet. It comes
    // during the run below and finds its dialog already closed.
    DialogManager::closeAllDialogsByClass(Keys::CROSSPROMO_DIALOG);
    game.run(1);
    EXPECT_THAT(network->events, IsEmpty());
    EXPECT_THAT(game.phone().window().openedUrls(), IsEmpty());
}

TEST_F(Promotion, ABadAnswerOrLinkOpensNothing) {
    // None of these is a usable description: one is not JSON, two are not objects and one reports
    // an error. The dialog must close by itself, without a tap.
    for (const std::string_view answer : {"<html>", "[]", "null", R"({"error": "none today"})"}) {
        open(answer);
        EXPECT_FALSE(game.shows("crossPormoDialog")) << answer;
        EXPECT_THAT(network->events, IsEmpty());
    }
    // These two still give a banner that can be tapped, since an error of 0 does not count as a
    // failure and the unsuitable link is only judged at the tap. The tap closes the dialog and
    // opens no address.
    for (const std::string_view answer : {R"({"error": 0})", R"({"link": "file:///etc/passwd"})"}) {
        open(answer);
        tapBanner(0.3);
        EXPECT_FALSE(game.shows("crossPormoDialog")) << answer;
    }
    EXPECT_THAT(game.phone().window().openedUrls(), IsEmpty());
}

} // namespace

} // namespace vavar
