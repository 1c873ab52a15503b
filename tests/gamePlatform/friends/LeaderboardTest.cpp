/*
 * Drives the friend ranking of the start-level dialog, and the dialogs for choosing, inviting and
 * gifting friends, through a simulated phone. Most tests add friends first, then open a dialog and
 * read back texts, bounds or opacity by element name. The window's shape picks the presentation:
 * upright gives a strip of the best three, sideways a scrolling list. Answers from the social
 * network are given by hand with network->answer, so the test decides when an invitation or a gift
 * has gone through.
 */
#include "FriendsTest.h"
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/display/extension/ScrollContainer.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/display/windows/askfriends/FriendLeaderboard.h"
#include "gamePlatform/display/windows/askfriends/FriendList.h"
#include "mobile/ServerControllerMobile.h"
#include "mobile/services/mergeSyncData.h"
#include "mobile/social/FacebookSyncData.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/io/HttpClient.h"
#include "runtime/text/TextField.h"

#include <fmt/core.h>

namespace vavar {

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Leaderboard : public FriendsTest {
protected:
    // Resizes before opening, so that the dialog is built for this window, and returns once
    // "level:play" is there, so that callers can look up elements at once.
    void open(Size window) {
        game.phone().resize(window);
        DialogManager::open(Keys::START_LEVEL_DIALOG, false, game.level(1));
        game.until("level:play");
    }

    /// The list's, in a window on its side.
    ScrollContainer& scroller() {
        for (const auto& child : element<UIComponent>("listContainer").children()) {
            if (auto* found = as<ScrollContainer>(child)) {
                return *found;
            }
        }
        throw Error("The list has no scroller");
    }

    static constexpr Size UPRIGHT{540, 960};
    static constexpr Size SIDEWAYS{960, 540};
};

TEST_F(Leaderboard, TheStripRanksTheBestThreeAndLeavesOutThoseWithoutAScore) {
    // The other scores are set relative to the player's own. If that is 5000, the order is 5001,
    // 5000, 4999 and then 1, which is fourth and drops off the strip. It has to be above 2 for
    // "Third" to beat "Last".
    const int own = game.level(1)->points();
    addFriend("Last", 1);
    addFriend("Idle", 0);
    addFriend("Third", own - 1);
    addFriend("$_cash", own + 1);
    addFriend("Stranger");
    open(UPRIGHT);

    EXPECT_THAT(textsOf("nameTf"), ElementsAre("$_cash", "You", "Third"));
    EXPECT_THAT(textsOf("counterTf"), ElementsAre("1", "2", "3"));
    EXPECT_EQ(textsOf("scoreTf").at(1), std::to_string(own));
    // Three players with scores fill the strip, so the stranger gets no place in it.
    EXPECT_FALSE(game.shows("photoHat"));

    auto& strip = element<FriendLeaderboard>("friendListMobile");
    // The strip in view has already been filled for its level, and a second initializeBy on it has
    // to be refused.
    EXPECT_THROW(strip.initializeBy(game.level(1)->proto()), Error);
}

/// A game server that answers every request with one text.
class OneAnswer final : public HttpClient {
public:
    explicit OneAnswer(std::string body) : _body(std::move(body)) {}

    [[nodiscard]] bool isOnline() const override { return true; }

    // The completion is posted to the scheduler, not called from here, so the caller sees the
    // answer only once the game runs. The callback holds its own copy of the response and does not
    // depend on this object after send returns.
    void send(const HttpRequest& /*request*/, Completion completion) override {
        HttpResponse response{.status = 200, .body = _body};
        Scheduler::current().post(Callback<>::unowned([completion, response]() mutable { completion(response); }));
    }

private:
    std::string _body;
};

TEST_F(Leaderboard, AFriendWhoseNameWasCutInsideACharacterCostsTheOthersNothing) {
    // A server that cuts names in UTF-16 leaves half of an emoji behind.
    const std::string names[] = {"Ana \\ud83d", "Bo", "Cy", "Di", "Ed", "Fe", "Gu", "Hu"};
    Idents ids;
    ValueArray profiles;
    std::string states = "[";
    for (std::size_t rank = 0; rank < std::size(names); ++rank) {
        ids.push_back(std::to_string(200 + rank));
        profiles.push_back(Value::object({{"id", ids.back()}, {"installed", true}}));
        // The name is pasted in as it is, so the backslash sequence in the first one reaches the
        // JSON parser as an escape for half a surrogate pair. Points fall from 2,000,000 at rank 0
        // to 1,999,993 at rank 7, which fixes the order.
        states += fmt::format(R"({}{{"id": "{}", "firstName": "{}", "levels": [{{"ident": "1", "points": {}}}]}})",
                              rank == 0 ? "" : ",", ids.back(), names[rank], 2'000'000 - rank);
    }
    // No call below takes this object by name, but it has to exist before loadFriendsInfo sends
    // its request.
    const OneAnswer server(states + "]");
    const Ref<ServerControllerMobile> client = make<ServerControllerMobile>();
    Value records;
    // The listener must be in place before the request goes out; it keeps the parsed answer for
    // the merge below.
    client->addEventListener(ServerControllerEvent::REQUEST_COMPLETE,
                             {client, [&](ServerControllerEvent& answer) { records = answer.data(); }});
    client->loadFriendsInfo(ids);
    // The posted answer is delivered during this run; without it, records would still be empty
    // when they are merged.
    game.run(0.1);

    // The profiles carry only an id and the installed flag, so the names and points that show up
    // later can come only from the server's records.
    mergeSyncData(game.world(), {.godServerState = Value::object(),
                                 .godSocialState = Value::object({{"id", "own"}}),
                                 .appFriendsServerState = records.items(),
                                 .appFriendsSocialState = profiles,
                                 .invitableFriendsSocialState = ValueArray{},
                                 .giftedFriendsId = std::unordered_set<std::string>{}});
    open(UPRIGHT);
    EXPECT_THAT(textsOf("nameTf"), ElementsAre("Ana \uFFFD", "Bo", "Cy"));
    // The strip shows just three of the eight, so the rest are checked in the world itself: one
    // broken name must not cost any friend their points.
    EXPECT_EQ(std::ranges::count_if(ids,
                                    [&](const std::string& id) {
                                        return game.world().getUserById(id)->levels()->getLevelByIdent("1")->points() >
                                               0;
                                    }),
              8);
}

TEST_F(Leaderboard, ANameIsOneLineAndIsCutShortRatherThanShrinkBeyondReading) {
    const int own = game.level(1)->points();
    addFriend("Two\nLines\t", own + 3);
    addFriend("ﷺﷺﷺﷺﷺﷺﷺﷺﷺﷺﷺ", own + 2);
    addFriend("A🇯🇵🇰🇷🇺🇸🇫🇷🇩🇪🇧🇷", own + 1);
    for (const Size window : {UPRIGHT, SIDEWAYS}) {
        SCOPED_TRACE(window.width);
        open(window);
        const Lines names = textsOf("nameTf");
        ASSERT_GE(names.size(), 3U);
        EXPECT_EQ(names[0], "Two Lines");
        // Each of these characters is very wide, so the row does not fit and has to end in an
        // ellipsis after at least one whole character.
        EXPECT_THAT(names[1], testing::MatchesRegex("(ﷺ)+…"));
        // Whole flags only: "A", then pairs of regional indicators of four bytes each.
        EXPECT_THAT(names[2], StartsWith("A🇯🇵"));
        // Takes off one byte for "A" and three for the ellipsis; what is left must be whole flags
        // of eight bytes. Three flags give 28 - 1 - 3 = 24, remainder 0, while half a flag more
        // would leave 4. The uncut name of six flags fails too: 49 - 4 = 45, remainder 5.
        EXPECT_EQ((names[2].size() - 1 - std::string_view("…").size()) % 8, 0U) << names[2];
        for (const drive::Element& name : drive::elementsNamed(game.phone(), "nameTf")) {
            const TextField& field = *dynamic_cast<UITextField&>(*name.object).textField();
            // Text may shrink to three quarters of its nominal size, such as 20 to 15, before it
            // has to be cut; the tiny term absorbs rounding.
            EXPECT_GE(field.layout().fontSize, field.format().size * 0.75 - 1e-9) << field.text();
        }
        // The dialog is closed and given a second to go, so that the next pass does not find this
        // one's names.
        DialogManager::closeAllDialogsByClass(Keys::START_LEVEL_DIALOG);
        game.run(1);
    }
}

TEST_F(Leaderboard, ANameKeepsAboveItsScoreInBothPresentations) {
    // The marks of a name are drawn to the edge of its field, so the fields must not share a line.
    const int own = game.level(1)->points();
    addFriend("Top", own + 2);
    addFriend("Next", own + 1);
    addFriend("Stranger");
    for (const Size window : {UPRIGHT, SIDEWAYS}) {
        SCOPED_TRACE(window.width);
        open(window);
        game.run(2);
        const auto names = drive::elementsNamed(game.phone(), "nameTf");
        // Without enough names the loops below would compare nothing and pass.
        ASSERT_GE(names.size(), 3U);
        for (const char* below : {"scoreTf", "tfNonApp"}) {
            for (const drive::Element& other : drive::elementsNamed(game.phone(), below)) {
                for (const drive::Element& name : names) {
                    const Rectangle& a = name.bounds;
                    const Rectangle& b = other.bounds;
                    // The comparisons are strict, so fields that merely touch do not count as
                    // sharing: a name ending at y 30 and a score starting at y 30 give 30 < 30,
                    // which is false.
                    const bool share = a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
                    EXPECT_FALSE(share) << below << " [" << b.x << " " << b.y << " " << b.width << " " << b.height
                                        << "] under a name [" << a.x << " " << a.y << " " << a.width << " "
                                        << a.height << "]";
                }
            }
        }
        DialogManager::closeAllDialogsByClass(Keys::START_LEVEL_DIALOG);
        game.run(1);
    }
}

TEST_F(Leaderboard, ALetterUnderAFloodOfMarksIsCutShortAsALongNameIs) {
    // ICU counts the accented "o" as one character, yet it is a hundred kilobytes to lay out and draw.
    std::string name = "Zo";
    for (int count = 0; count < 50'000; ++count) {
        name += count % 2 == 0 ? "\u0301" : "\u0300";
    }
    // One point more than the player puts this name first, where at(0) finds it.
    addFriend(name, game.level(1)->points() + 1);
    open(UPRIGHT);
    const std::string shown = textsOf("nameTf").at(0);
    // Only the "Z" is required, because the cut may fall before the "o" that carries the marks.
    // The full name is 100,002 bytes, and at most 1,000 may be left.
    EXPECT_THAT(shown, StartsWith("Z"));
    EXPECT_THAT(shown, testing::EndsWith("…"));
    EXPECT_LE(shown.size(), 1'000U);
}

TEST_F(Leaderboard, TheListIsFilledUpToSevenWithDifferentStrangersAndHidesRowsOutOfView) {
    addFriend("Best", 1'000'000);
    for (int number = 0; number < 30; ++number) {
        addFriend("Stranger " + std::to_string(number));
    }
    open(SIDEWAYS);
    // Only "Best" and the player have a rank; strangers get a row without a number.
    EXPECT_THAT(textsOf("counterTf"), ElementsAre("1", "2"));
    EXPECT_TRUE(game.shows("photoHat"));

    const Lines atTop = textsOf("nameTf");
    const Point middle = Simulator::windowBounds(&element<DisplayObject>("listContainer")).center();
    // Dragging upwards by 250 brings the lower rows into view.
    game.phone().drag(middle, middle - Point{0, 250});
    game.run(2);
    // A set counts rows seen both before and after the drag once. The player, "Best" and five of
    // the thirty strangers make seven; a stranger listed twice would make it fewer.
    std::set<std::string> names(atTop.begin(), atTop.end());
    std::ranges::copy(textsOf("nameTf"), std::inserter(names, names.end()));
    EXPECT_LT(atTop.size(), 7);
    EXPECT_EQ(names.size(), 7);
}

TEST_F(Leaderboard, ACrowdGetsRowsOnlyWhereTheyAreInViewDownToTheLast) {
    constexpr int CROWD = 300;
    for (int number = 1; number <= CROWD; ++number) {
        // Each friend's number is also their score, so "Friend 1" comes last.
        addFriend("Friend " + std::to_string(number), number);
    }
    open(SIDEWAYS);
    EXPECT_EQ(textsOf("counterTf").front(), "1");
    // There are 301 entries but fewer than 15 children, so rows exist only around the visible part
    // of the list.
    EXPECT_LT(scroller().numChildren(), 15);

    scroller().setScrollPercent(1);
    const Lines atEnd = textsOf("counterTf");
    // The last rank is 301: the 300 friends and the player.
    EXPECT_EQ(atEnd.back(), std::to_string(CROWD + 1));
    EXPECT_THAT(textsOf("nameTf"), Contains("Friend 1"));
    EXPECT_LT(scroller().numChildren(), 15);
}

TEST_F(Leaderboard, ARowThatScrollsBackIntoViewOffersNoInvitationThatWasSent) {
    for (int number = 0; number < 10; ++number) {
        addFriend("Stranger " + std::to_string(number));
    }
    open(SIDEWAYS);
    const auto offers = [&] {
        game.run(0.1);
        return drive::elementsNamed(game.phone(), "addFriendBtn");
    };
    // The player's own row is the first, and the next goes out of view at the end of the list.
    const auto first = std::ranges::min(offers(), {}, [](const drive::Element& offer) { return offer.bounds.y; });
    game.phone().tap(first.object);
    // Answering with the recipient of the pending invitation makes it count as sent to that very
    // stranger.
    network->answer({.to = {network->invitation().to}, .request = "r1"});
    const std::size_t left = offers().size();

    scroller().setScrollPercent(1);
    // Seven rows less the player's own leave six strangers. The first has been invited, so the
    // other five still offer a button.
    ASSERT_EQ(offers().size(), 5U) << "five strangers in view at the end";
    scroller().setScrollPercent(0);
    // A row that forgot its invitation on coming back would show its button again and make this
    // one more than before.
    EXPECT_EQ(offers().size(), left);
}

TEST_F(Leaderboard, ItsButtonsSendALifeOrAnInvitationOnce) {
    const std::string playing = addFriend("Fern", 5)->id();
    // With a single playing friend, the strip of three still has room for a stranger, so both
    // kinds of button are on screen.
    const std::string stranger = addFriend("Wren")->id();
    open(UPRIGHT);

    game.tap("heartBtn");
    EXPECT_EQ(network->invitation().to, playing);
    network->answer({.to = {playing}, .request = "r1"});
    // The button goes only after the network has answered, and this waits for that.
    game.gone("heartBtn");
    EXPECT_THAT(server->calls, Contains("sendGift 1 " + playing));

    game.tap("addFriendBtn");
    network->answer({.to = {stranger}, .request = "r2"});
    game.gone("addFriendBtn");
    EXPECT_THAT(network->invitesTracked, Contains("1 r2 invite direct level"));
}

TEST_F(Leaderboard, OnAHostThatAnimatesItItComesToRestInItsPlace) {
    open(UPRIGHT);
    // Where the strip stands when it is not animated; the second opening is measured against it.
    const Rectangle place = Simulator::windowBounds(&element<DisplayObject>("friendListMobile"));
    DialogManager::closeAllDialogsByClass(Keys::START_LEVEL_DIALOG);

    // Clears one bit and keeps the others. It has to happen before the dialog opens again, as that
    // is when the animation starts.
    ApplicationProperties::ENVIRONMENT_CONFIG &= ~128U;
    open(UPRIGHT);
    // Measured right after opening, while the strip is still above its place; y grows downwards.
    EXPECT_LT(Simulator::windowBounds(&element<DisplayObject>("friendListMobile")).y, place.y);
    game.run(1.1);
    EXPECT_EQ(Simulator::windowBounds(&element<DisplayObject>("friendListMobile")), place);
}

TEST_F(Leaderboard, OnAHostThatFadesRowsInARowScrolledToLaterHasFadedInOnTime) {
    for (int number = 1; number <= 40; ++number) {
        addFriend("Friend " + std::to_string(number), number);
    }
    ApplicationProperties::ENVIRONMENT_CONFIG &= ~128U;
    open(SIDEWAYS);
    const auto alphas = [&] {
        game.run(0.1);
        std::vector<double> shown;
        for (const auto& row : scroller().children()) {
            // Rows that are hidden or have no height are left out, since their opacity says
            // nothing about what the player sees.
            if (row->visible() && row->bounds().height > 0) {
                shown.push_back(row->alpha());
            }
        }
        return shown;
    };
    EXPECT_THAT(alphas(), Contains(0.0)) << "the rows wait their turn";

    // The last of forty fades in after 60 + 6 x 40 frames and 30 more, five seconds in all.
    game.run(6);
    // The last rows come into view only now, after their turn to fade in has passed, so they must
    // be fully opaque at once and not start a fade of their own.
    scroller().setScrollPercent(1);
    EXPECT_THAT(alphas(), Each(1.0));
}

TEST(LeaderboardSync, OnlyAVisibleSyncRebuildsItAndGivesConnectingUpForInviting) {
    BootedGame game({.stop = BootSettings::Stop::atStartScreen, .online = true});
    DialogManager::open(DialogBindings::START_LEVEL_DIALOG, false, game.level(10));
    game.until("level:play");
    const auto rows = [&] { return drive::elementsNamed(game.phone(), "nameTf").size(); };
    EXPECT_EQ(rows(), 0) << "no friends, and no points of the player's own";
    EXPECT_TRUE(game.shows("connectBtn"));
    EXPECT_FALSE(game.shows("inviteBtn"));

    game.connect();
    game.until("level:play");
    // Connecting alone leaves the dialog as it was, with no rows and the connect button still
    // there.
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(game.shows("connectBtn"));

    // Announces the end of a successful sync by hand; this is what makes the open dialog rebuild
    // itself and swap its button.
    FacebookSyncManager::instance().BROADCASTER_ON_SYNC_END_SUCCESS.broadcast();
    game.run(0.1);
    EXPECT_EQ(rows(), 3) << "a strip of the best three";
    EXPECT_FALSE(game.shows("connectBtn"));
    EXPECT_TRUE(game.shows("inviteBtn"));
}

class Selection : public FriendsTest {
protected:
    void open(const DialogBindings::UserIds& ids) {
        const auto hear = [this](const DialogBindings::UserIds& choice) { chosen = choice; };
        DialogManager::open(Keys::FRIENDS_SELECT_DIALOG, false, "Header", "Go", "All", ids,
                            Callback<const DialogBindings::UserIds&>::unowned(hear));
        game.until("friends");
    }

    // Has no value until the dialog reports back, so that no answer can be told from an answer
    // with nobody chosen.
    std::optional<Lines> chosen;
};

TEST_F(Selection, TheBoxFollowsTheTilesAndASearchFollowsTheBox) {
    // "nobody" is the id of no user, so the dialog passes over it and shows three tiles.
    const Lines ids{addFriend("Анна")->id(), addFriend("Bo", {}, "ЖАННА")->id(), "nobody", addFriend("Cy")->id()};
    open(ids);
    EXPECT_THAT(textsOf("tfUserName"), ElementsAre("Анна", "Bo", "Cy"));

    // Everyone starts out chosen; taking one tile out also clears the mark of the box that stands
    // for all.
    game.tap("friend_" + ids[0]);
    EXPECT_FALSE(game.shows("imgCheckboxMark"));
    game.tap("tfSearch");
    EXPECT_EQ(textsOf("imgCheckMark").size(), 2) << "the focus alone changes nothing";

    // The mixed case has to match the first name "Анна" and the last name "ЖАННА". As the box is
    // unmarked, the tiles found come up unchosen and the button is disabled.
    game.phone().type("Нн");
    EXPECT_THAT(textsOf("tfUserName"), ElementsAre("Анна", "Bo"));
    EXPECT_THAT(textsOf("imgCheckMark"), IsEmpty());
    EXPECT_FALSE(element<Control>("btnComplete").isEnabled());

    game.tap("imgCheckbox");
    game.tap("btnComplete");
    // Cy was chosen before the search but is not among the tiles shown, so only the two that were
    // found are reported.
    EXPECT_EQ(chosen, (Lines{ids[0], ids[1]}));
    EXPECT_FALSE(game.shows("friendsSelectDialog"));
}

TEST_F(Selection, ANameIsSearchedAndShownAsItWasCutWhereItWasRead) {
    // Letters past what any field shows are not kept, so a search cannot find them, in either name.
    const std::string tooLong = std::string(300, 'a') + "zzz";
    const Lines ids{addFriend(tooLong)->id(), addFriend("Bo", {}, tooLong)->id(), addFriend("Zzz")->id()};
    open(ids);
    // Of 303 letters, 31 are kept and the ellipsis makes 32 characters, so the "zzz" at the end is
    // gone.
    EXPECT_EQ(element<FriendList>("friends").users().front()->firstName(), std::string(31, 'a') + "…");
    game.tap("tfSearch");
    game.phone().type("zz");
    EXPECT_THAT(textsOf("tfUserName"), ElementsAre("Zzz"));
    // Both letters have to be removed first, or the search would be for "zzb".
    game.phone().pressKey(KeyCode::BACKSPACE);
    game.phone().pressKey(KeyCode::BACKSPACE);
    game.phone().type("b");
    EXPECT_THAT(textsOf("tfUserName"), ElementsAre("Bo"));
}

TEST_F(Selection, ItShowsTheFirstFiftyAllChosenAndEachKeystrokeChoosesAllThatItShows) {
    Lines ids;
    for (int number = 0; number < 60; ++number) {
        ids.push_back(addFriend(fmt::format("f{:02}", number))->id());
    }
    open(ids);
    const auto& grid = element<FriendList>("friends");
    EXPECT_EQ(grid.users().size(), 50);
    // The order of the ids is kept, so the fiftieth tile is ids[49] and the last ten are left out.
    EXPECT_EQ(grid.users().back()->id(), ids[49]);
    EXPECT_EQ(grid.selection().size(), 50);
    EXPECT_TRUE(element<Control>("btnComplete").isEnabled());

    game.tap("tfSearch");
    // The padded names f00 to f09 match, ten in all, and the box is still marked, so all ten are
    // chosen.
    game.phone().type("f0");
    EXPECT_EQ(grid.users().size(), 10);
    EXPECT_EQ(grid.selection().size(), 10);
}

TEST_F(Selection, TheGridScrollsOnlyAsFarAsItOverflows) {
    Lines ids;
    for (int number = 0; number < 13; ++number) {
        ids.push_back(addFriend(std::to_string(number))->id());
    }
    open(ids);
    auto& grid = element<FriendList>("friends");
    const UIComponent& tiles = *grid.child("list");
    // The grid is at its top already, so scrolling further that way must not move it.
    grid.scroll(50);
    EXPECT_EQ(tiles.y(), 0);
    grid.scroll(-10'000);
    // The far end is reached when the last tile's bottom meets the bottom of the list. With a
    // height of 400 and tiles down to 520, y stops at -120, however far the scroll asked to go.
    EXPECT_EQ(tiles.y(), tiles.height() - tiles.children().back()->bounds().bottom());
    EXPECT_FALSE(tiles.children().front()->visible());

    // A single tile does not overflow, so the grid returns to the top and stays there.
    grid.setUsers({grid.users().front()});
    grid.scroll(-50);
    EXPECT_EQ(tiles.y(), 0);
}

TEST_F(Selection, AHostWithItsOwnSelectorIsAskedAndWaitedFor) {
    ApplicationProperties::ENVIRONMENT_CONFIG &= ~1U;
    DialogManager::open(Keys::INVITE_FRIENDS_DIALOG);
    EXPECT_FALSE(game.shows("friends"));
    // The request goes out without a recipient, since the choice is left to the host's own
    // selector.
    EXPECT_EQ(network->invitation().to, "");
    // The host's report that its window has closed is what closes the dialog.
    network->dispatchEventWith("platformWindowClosed");
    EXPECT_FALSE(DialogManager::isDialogOpen(Keys::INVITE_FRIENDS_DIALOG));
}

TEST_F(Selection, EachFreeGiftIsOfferedOnce) {
    addFriend("Fern", 5);
    game.player().readExternal(json(R"({"windowsConfig": 0})"));
    for (const std::string type : {"2", "1"}) {
        DialogManager::open(Keys::SEND_GIFT_DIALOG);
        EXPECT_EQ(game.shows("imgToad"), type == "2");
        game.tap("send");
        EXPECT_EQ(network->invitation().data.sending_type, type);
        // Even a cancelled gift counts as offered: the next opening moves on to the other type.
        network->answer({.error = "cancelled"});
    }
    // With both types used up there is nothing to offer, so the dialog does not stay open. The
    // value saved has gone from 0 to 3 by then.
    DialogManager::open(Keys::SEND_GIFT_DIALOG);
    EXPECT_FALSE(DialogManager::isDialogOpen(Keys::SEND_GIFT_DIALOG));
    EXPECT_EQ(server->saves.back()["windowsConfig"], Value(3));
}

} // namespace

} // namespace vavar
