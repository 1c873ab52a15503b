/*
 * Follows whole plays of a level from start to end and checks what they leave behind: the saved
 * state, lives, cash, stock, dialogs and messages to the social network. The scripted scene sends
 * the board's events, and the game's own controllers react to them as they would in a real play. A
 * recurring theme is that a win is credited as soon as the goals are reached and again at the end,
 * so rewards, gifts and posts must come out once on either path. Several tests make saving fail or
 * end the play by quitting to reach the less common orders of events.
 */
#include "LevelTest.h"

#include "gamePlatform/controllers/gfx/PlayBrags.h"
#include "gamePlatform/data/level/EndLevelInfo.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "gamePlatform/managers/ComponentManager.h"
#include "runtime/io/FileSystem.h"

namespace vavar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using Happened = GamePrototypeEvent;

class PlayTest : public LevelTest {
protected:
    // Sends the event straight to the stage, so no button has to be visible. Some controls are
    // known by their action, such as usePerk:12, and others by name with an empty action, such as
    // exitBtn.
    void press(const std::string& action, const std::string& name = {}) {
        game->phone().stage().dispatchEvent(UIButtonEvent(action, name));
    }

    // Reads the level that the map was opened on. It needs the map to be up again, so it is called
    // after a play has ended.
    [[nodiscard]] static int mapFocus() { return Application::components()->take("map")->args().focus->number(); }
};

TEST_F(PlayTest, PublishesTheLevelAndItsActiveBoosters) {
    boot(10);
    play(10);
    EXPECT_THAT(variable("UI_VARIABLE_PROGRESSBAR_CONFIG"), HasSubstr(R"("starsScores":[1000,2000,3000])"));
    // The scene reports 2 goals remaining out of 3, which makes 1 reached.
    EXPECT_EQ(variable("goalCounter"), "1/3");
    EXPECT_EQ(variable("cannonBubblesCounter"), "10");
    EXPECT_THAT(network->events, IsSupersetOf({"Level_Start 10 nan Level 10", "0 10 nan level level_start",
                                               "level_start 0 nan level 10"}));

    for (const auto* booster : {"12", "13", "12"}) {
        scene().send(Happened::GAME_PROTOTYPE_BOOSTER_SELECT, booster);
    }
    scene().send(Happened::GAME_PROTOTYPE_BOOSTER_USE, "12");
    scene().send(Happened::GAME_PROTOTYPE_BOOSTER_USE, "11");
    // The selections give 12, 13, 12. Using 12 removes only its first entry, and using 11, which
    // was never selected, changes nothing.
    EXPECT_EQ(variable("activeBoosters"), "13,12");
}

// While the scene refuses boosters, a press must not cost one. Once it accepts, the first press
// uses the only booster, and the next finds none and offers a pack.
TEST_F(PlayTest, RunsBoostersOnlyForAGameThatAsksItTo) {
    boot(10, R"({"boosters": [{"ident": "12", "num": 1}]})");
    play(10);
    press("usePerk:12");
    EXPECT_EQ(stock("12"), 1);

    scene().servesBoosters = true;
    press("usePerk:12");
    EXPECT_EQ(stock("12"), 0);
    press("usePerk:12");
    game->tap("buy");
    // The pack holds 3, and the press that led to the purchase uses one of them right away.
    EXPECT_EQ(stock("12"), 2);
    EXPECT_THAT(scene().asked, ElementsAre("run 12", "run 12"));
}

// The plays build on each other in one game. The 15 cash for three stars comes with the 3000
// points and not again with 3500, and the weaker 1000 at the end lowers neither the best score nor
// the stars.
TEST_F(PlayTest, KeepsTheBestResultAndPaysForThreeStarsOnce) {
    boot(6, "{}", R"({"reward_overrides": [{"level": "6", "rewards": ["windfall"]}]})");
    struct Play {
        int score, bestScore, stars, cash;
        std::string scoreText;
    };
    for (const Play& expected : {
             Play{999, 999, 0, 100, "New best: 999"},
             Play{2000, 2000, 2, 100, "New best: 2000"},
             Play{3000, 3000, 3, 115, "New best: 3000"},
             Play{3500, 3500, 3, 115, "New best: 3500"},
             Play{1000, 3500, 3, 115, "Your score: 1000"},
         }) {
        winLevel(6, expected.score);
        EXPECT_EQ(game->textOf("scoreTf"), expected.scoreText);
        const Value saved = game->saved();
        // Levels are stored from index 0, so index 5 is level 6.
        EXPECT_EQ(saved["levels"][5]["points"].toInt(), expected.bestScore);
        EXPECT_EQ(saved["levels"][5]["starsNum"].toInt(), expected.stars);
        EXPECT_EQ(saved["cash"].toInt(), expected.cash);
        EXPECT_EQ(saved["lives"].toInt(), 5);
        EXPECT_EQ(mapFocus(), 7);
        game->tap("close:root");
    }
    EXPECT_THAT(network->events, IsSupersetOf({"Level_Complete 3 2 Level 6", "0 6 0 level level_win level_win"}));

    winLevel(2, 100);
    // Level 2 lies well behind the player's frontier, so the map returns to it instead of moving
    // on.
    EXPECT_EQ(mapFocus(), 2);
}

// Covers one win in three stages: goals reached, a trip to the background while the remaining
// moves play out, and the real end. The save must be complete after the first stage, and later
// stages may only raise the points.
TEST_F(PlayTest, AWinIsOnDiskTheMomentItsGoalsAreReachedAndEndsAsIfNothingHadBeenSaved) {
    boot(6, "{}", R"({"reward_overrides": [{"level": "6", "rewards": ["windfall"]}]})");
    play(6);
    const auto reached = [&](int points) {
        scene().points = points;
        scene().send(Happened::GAME_PROTOTYPE_GOALS_REACHED, points);
    };
    // Killed from here on, the game would find the win, the next level and no open level.
    reached(3100);
    Value saved = game->saved();
    EXPECT_FALSE(saved["hasOpenedLevel"].toBool());
    EXPECT_EQ(saved["levels"][5]["points"].toInt(), 3100);
    EXPECT_EQ(saved["levels"][5]["starsNum"].toInt(), 3);
    // Level 6 was the last one open, so a seventh record shows that the next level is already
    // unlocked on disk.
    EXPECT_EQ(saved["levels"].items().size(), 7U);
    EXPECT_EQ(saved["cash"].toInt(), 115);

    // The moves that play out add points, and the background saves them at once.
    scene().points = 3400;
    game->phone().away(1);
    EXPECT_EQ(game->saved()["levels"][5]["points"].toInt(), 3400);

    scene().win(3600);
    passEndLine();
    EXPECT_EQ(game->textOf("scoreTf"), "New best: 3600");
    saved = game->saved();
    EXPECT_EQ(saved["levels"][5]["points"].toInt(), 3600);
    // Cash is still 115 and not 130, so the end did not pay the three-star reward a second time.
    EXPECT_EQ(std::tuple(saved["cash"].toInt(), saved["lives"].toInt()), std::tuple(115, 5));
    EXPECT_EQ(game->level(6)->attempts(), 0);
    EXPECT_EQ(mapFocus(), 7);
    // Level 7 was already saved as open before the play ended, yet the map still has to present it
    // as newly unlocked.
    EXPECT_TRUE(Application::components()->take("map")->args().focusIsUnlocked);
}

// The goals are reached with 1 point, so the stars come only with the moves that play out
// afterwards. Level 6 then ends with a win and level 7 with a quit. Cash goes from 100 to 115 to
// 130, and the end of each play adds nothing more.
TEST_F(PlayTest, AThreeStarRewardThatThePlayOutEarnsIsPaidOnceHoweverTheWinEnds) {
    boot(6, "{}", R"({"reward_overrides": [{"level": "6", "rewards": ["windfall"]},
                                          {"level": "7", "rewards": ["windfall"]}]})");
    int cash = 100;
    for (const int level : {6, 7}) {
        const bool quits = level == 7;
        play(level);
        scene().points = 1;
        scene().send(Happened::GAME_PROTOTYPE_GOALS_REACHED, 1);
        EXPECT_EQ(game->saved()["cash"].toInt(), cash) << "no star so far";
        scene().points = 1'000'000;
        // Going to the background saves the new points, and the third star with its reward is
        // credited at that moment, before the level has ended.
        game->phone().away(1);
        cash += 15;
        EXPECT_EQ(game->saved()["cash"].toInt(), cash) << quits;
        if (quits) {
            press("", "exitBtn");
            game->tap("accept");
        } else {
            scene().win(1'000'000);
        }
        passEndLine();
        const Value saved = game->saved();
        EXPECT_EQ(std::tuple(saved["levels"][level - 1]["starsNum"].toInt(), saved["cash"].toInt()),
                  std::tuple(3, cash))
            << quits;
        game->tap("close:root");
    }
}

// The event says 1200 while the board shows 1500, and the board counts. After the goals are
// reached a quit is still a win, so it costs no life, adds no attempt and leads to the end dialog.
TEST_F(PlayTest, AQuitAfterTheGoalsKeepsTheWinWithThePointsThatTheBoardShowsLast) {
    boot(10);
    play(10);
    scene().points = 1500;
    scene().send(Happened::GAME_PROTOTYPE_GOALS_REACHED, 1200);
    press("", "exitBtn");
    game->tap("accept");
    EXPECT_THAT(network->events, Contains("closeButtonClick 11 nan Interface In_Game"));
    EXPECT_EQ(game->level(10)->points(), 1500);
    // The moves left play out under the end line.
    scene().points = 1600;
    passEndLine();
    EXPECT_EQ(game->level(10)->points(), 1600);
    EXPECT_EQ(game->saved()["levels"][9]["points"].toInt(), 1600);
    EXPECT_TRUE(game->shows("endLevelDialog"));
    EXPECT_EQ(game->textOf("scoreTf"), "New best: 1600");
    EXPECT_EQ(game->level(10)->attempts(), 0);
    EXPECT_EQ(game->player().lives(), 5);
}

TEST_F(PlayTest, TheBoardsRewardsArePaidOnceHoweverOftenTheWinIsCredited) {
    boot(10);
    play(10);
    scene().ballRewards = {game->world().rewardPrototypes()->getProtoByIdent("windfall")};
    scene().points = 1500;
    scene().win(1500);
    passEndLine();
    // The saved cash and the cash in memory are compared separately, since a second payment could
    // show up in only one of them.
    EXPECT_EQ(game->saved()["cash"].toInt(), 115);
    EXPECT_EQ(game->cash(), 115);
}

// Posting must wait for the save. Otherwise friends could read of a win that the player no longer
// has after a restart.
TEST_F(PlayTest, TheSocialNetworkHearsOfAWinOnlyOnceItIsOnDisk) {
    boot(10);
    const std::filesystem::path state = FileSystem::current().storage().root() / "data" / "state.json";
    // Puts a directory that is not empty where the state file belongs, so writing or replacing the
    // file fails until the test removes it.
    const auto refuseWrites = [&] {
        std::filesystem::remove(state);
        std::filesystem::create_directories(state / "in the way");
    };
    // Gives -1 when no request is waiting or the one in front is not a score.
    const auto scoreTold = [&] {
        const auto* request = network->currentRequest();
        const auto* score = request ? std::get_if<ScoreRequest>(&request->params) : nullptr;
        return score ? score->score : -1;
    };
    // Worked out before the win: the total without this level's old stars, plus the three that
    // 3000 points bring.
    const int stars = game->player().stars() - game->level(10)->starsNum() + 3;

    // The web build posts every win as its end dialog closes.
    ApplicationProperties::IS_MOBILE = false;
    refuseWrites();
    winLevel(10, 3000);
    game->tap("close:root");
    EXPECT_EQ(network->queueLength(), 0U);
    std::filesystem::remove_all(state);
    // With the path free again this save succeeds, and the score and the post that were held back
    // may now go out.
    game->system().gameController()->userController()->saveUser();
    game->run(1);
    EXPECT_EQ(scoreTold(), stars);
    EXPECT_EQ(network->queueLength(), 2U) << "the score, and the post";
}

// The same rule for the post about an unlocked booster: closing its dialog while the save is
// failing must queue nothing, and the post must not be lost either.
TEST_F(PlayTest, TheSocialNetworkHearsOfAnUnlockOnlyOnceItsWinIsOnDisk) {
    boot(4);
    const std::filesystem::path state = FileSystem::current().storage().root() / "data" / "state.json";
    std::filesystem::remove(state);
    std::filesystem::create_directories(state / "in the way");
    // The web build posts an unlock as its dialog closes.
    ApplicationProperties::IS_MOBILE = false;
    winLevel(4, 100);
    ASSERT_THAT(game->textOf("unlockDialog"), HasSubstr(translate("unlock_window", "title_booster_12")));
    game->tap("close:root");
    EXPECT_EQ(network->queueLength(), 0U);

    std::filesystem::remove_all(state);
    game->system().gameController()->userController()->saveUser();
    game->run(1);
    EXPECT_EQ(network->queueLength(), 2U) << "the score, and the unlock's post";
}

// Passing level 4 unlocks both a location and a booster. The location is announced first, then the
// booster, and the end dialog appears only when both are closed. A second win of the level
// announces nothing and gives no boosters.
TEST_F(PlayTest, AnnouncesUnlocksLastFirstAndOnlyOnce) {
    boot(4, "{}", R"({"location_unlocks": {"4": "pond"}})");
    winLevel(4, 100);
    const int gift = game->level(4)->proto()->startRewardBoosterCount();
    ASSERT_GT(gift, 0);
    EXPECT_EQ(stock("12"), gift);
    for (const auto* title : {"title_location_pond", "title_booster_12"}) {
        EXPECT_THAT(game->textOf("unlockDialog"), HasSubstr(translate("unlock_window", title)));
        game->tap("close:root");
    }
    EXPECT_TRUE(game->shows("endLevelDialog"));
    game->tap("close:root");

    winLevel(4, 200);
    EXPECT_TRUE(game->shows("endLevelDialog"));
    EXPECT_EQ(stock("12"), gift);
}

TEST_F(PlayTest, TheFirstPassesBoosterPackIsOnDiskWithTheWinAndGivenOnce) {
    // Looks in the saved file and not in the running game. A booster without a record counts as 0.
    const auto savedStock = [&](std::string_view booster) {
        const Value saved = game->saved();
        for (const Value& record : saved["boosters"].items()) {
            if (record["ident"].toString() == booster) {
                return record["num"].toInt();
            }
        }
        return 0;
    };
    // Goals reached at 0 points leave the level unpassed, so a later pass still gets the pack.
    for (const int pointsAtGoals : {100, 0}) {
        SCOPED_TRACE(pointsAtGoals);
        // Booting again replaces the game, so the second case also starts with level 4 unpassed.
        boot(4);
        const int gift = game->level(4)->proto()->startRewardBoosterCount();
        ASSERT_GT(gift, 0);
        play(4);
        scene().points = pointsAtGoals;
        scene().send(Happened::GAME_PROTOTYPE_GOALS_REACHED, pointsAtGoals);
        EXPECT_FALSE(game->saved()["hasOpenedLevel"].toBool());
        // With 100 points the pack is saved together with the win. With 0 points the level does
        // not count as passed yet, so nothing may be given until the end.
        EXPECT_EQ(savedStock("12"), pointsAtGoals > 0 ? gift : 0);

        scene().win(200);
        passEndLine();
        EXPECT_THAT(game->textOf("unlockDialog"), HasSubstr(translate("unlock_window", "title_booster_12")));
        EXPECT_EQ(stock("12"), gift);
        // Both cases end with exactly one pack, although in the first the win was credited twice.
        EXPECT_EQ(savedStock("12"), gift);
    }
}

// Only amulet 1 begins at level 11, the next one; amulet 2 begins at 12 and is not announced. Ice
// is already familiar, and the spider is listed twice but announced once.
TEST_F(PlayTest, AnnouncesTheNextLevelsAmuletsBeforeAnObstacleThatIsNew) {
    boot(
        10, R"({"familiarObstacles": ["ice"]})",
        R"({"amulet_prototypes": [{"ident": "1", "levelsRange": [11, 30]}, {"ident": "2", "levelsRange": [12, 30]}]})");
    play(10);
    scene().obstacles = {"ice", "spider", "spider"};
    scene().win(100);
    passEndLine();
    for (const auto& title : {translate("amulets", "title_1"), translate("unlock_window", "title_obstacle_spider")}) {
        EXPECT_THAT(game->textOf("unlockDialog"), HasSubstr(title));
        game->tap("close:root");
    }
    EXPECT_TRUE(game->shows("endLevelDialog"));
}

// Level 10 is a milestone and is won twice. The milestone link goes out with the first win only,
// while each win posts a story of its own.
TEST_F(PlayTest, OnTheWebPostsAMilestoneOnceAndEveryWinWithItsPicture) {
    boot(10, "{}", R"({"wallpost_after_level": [10]})");
    ApplicationProperties::IS_MOBILE = false;
    for (const int score : {100, 200}) {
        winLevel(10, score);
        game->tap("close:root");
    }

    std::vector<std::string> posts;
    // Answering the request in front brings up the next one, so the loop empties the queue in
    // order. Requests of other kinds, such as scores, are answered but not recorded.
    for (; network->currentRequest(); network->answer({})) {
        const SocialRequest& request = network->currentRequest()->params;
        if (const auto* link = std::get_if<LinkPostRequest>(&request)) {
            posts.push_back(link->linkURL);
        } else if (const auto* story = std::get_if<OpenGraphRequest>(&request)) {
            EXPECT_THAT(story->values.at(2), testing::StartsWith("https://"));
            posts.push_back(story->values.at(3));
        }
    }
    EXPECT_THAT(posts, ElementsAre(HasSubstr("?fb_source=ninjapost&u_tag="), HasSubstr("Level%2010%20with%20100"),
                                   HasSubstr("Level%2010%20with%20200")));
}

TEST_F(PlayTest, OnTheWebTheLastLifeBringsAPresentOnce) {
    boot(10);
    ApplicationProperties::IS_MOBILE = false;
    for (const bool isFirstTime : {true, false}) {
        // The loss takes this life, so it has to be set anew for the second round, where the
        // present must not come again.
        game->player().setLives(1);
        play(10);
        decline();
        game->tap("close:root");
        EXPECT_EQ(DialogManager::isDialogOpen("bonusDialog"), isFirstTime);
        DialogManager::discardAll();
    }
}

// The player wins level 6 with 2500 points. The friend still at level 6 is overtaken by level.
// Among those who passed it, 2500 is a tie and does not count, and 2400 is chosen over 300 as the
// best score beaten.
TEST_F(PlayTest, BragsAboutTheBestBeatenFriendOnceInARun) {
    boot(6);
    addFriend("stuck", 6, 100);
    addFriend("tied", 7, 2500);
    addFriend("beaten", 7, 2400);
    addFriend("farBehind", 7, 300);
    const auto level = make<LevelData>();
    level->levelIdent = "6";
    const auto search = [&] {
        EndLevelInfo info(EndLevelReason::WIN);
        info.level = game->level(6);
        info.score = 2500;
        make<PlayBrags>(game->system(), *level)->checkBrag(info, 6);
        return info;
    };

    const EndLevelInfo first = search();
    ASSERT_TRUE(first.beatByLevel && first.beatByScore);
    EXPECT_EQ(first.beatByLevel->id(), "stuck");
    EXPECT_EQ(first.beatByScore->id(), "beaten");
    // The same search again finds nobody by score, because a brag of this kind is made once in a
    // run.
    EXPECT_FALSE(search().beatByScore);
}

// Once the quit is accepted the play is decided. The offer waiting behind the question disappears
// with it, and later events from the board, even a win with 5000 points, change nothing.
TEST_F(PlayTest, AQuitHoldsAgainstWhateverTheBoardReportsAfterIt) {
    boot(10);
    play(10);
    press("", "exitBtn");
    // The offer waits behind the question.
    scene().runOutOfMoves();
    game->tap("accept");
    EXPECT_TRUE(DialogManager::isEmpty());

    scene().runOutOfMoves();
    scene().win(5000);
    press("", "exitBtn");
    EXPECT_TRUE(DialogManager::isEmpty());
    // The end line is passed twice, so an ending that had been started a second time would have
    // time to show itself.
    passEndLine();
    passEndLine();

    EXPECT_TRUE(DialogManager::isEmpty());
    EXPECT_FALSE(game->level(10)->isPassed());
    EXPECT_EQ(game->level(10)->attempts(), 1);
    // One life and one attempt for the whole play, however many endings were reported.
    EXPECT_EQ(game->player().lives(), 4);
    EXPECT_EQ(game->cash(), 100);
    EXPECT_EQ(mapFocus(), 10);
}

// The win arrives while the question is still open. It has to close the question, or the player
// could still accept it and quit a level that is already won.
TEST_F(PlayTest, AWinTakesBackTheQuitQuestion) {
    boot(10);
    play(10);
    press("", "exitBtn");
    scene().win(1500);
    EXPECT_TRUE(DialogManager::isEmpty());
    passEndLine();
    EXPECT_EQ(game->level(10)->starsNum(), 1);
    EXPECT_EQ(game->player().lives(), 5);
}

// Both losses are counted as attempts, but neither takes a life.
TEST_F(PlayTest, UnlimitedLivesMakeLossesFree) {
    boot(10);
    game->player().setGodModeUntil(game->system().serverController()->serverTime() + 600'000);
    play(10);
    decline();
    game->tap("restart");
    // The restart builds a new scene, and scene() then refers to that one, so the second decline
    // acts on the new play.
    Application::components()->hidePreloader();
    decline();
    game->tap("close:root");
    EXPECT_EQ(game->player().lives(), 5);
    EXPECT_EQ(game->level(10)->attempts(), 2);
}

TEST_F(PlayTest, OffersMovesOnlyWhenNoneAreLeftAndSendsThePoorToTheBank) {
    boot(10, R"({"cash": 10})");
    play(10);
    scene().runOutOfMoves(1);
    EXPECT_TRUE(DialogManager::isEmpty());

    scene().runOutOfMoves(-1);
    // The offer is already open from the event before. This second report must not queue another,
    // so one purchase leaves no dialog behind.
    scene().runOutOfMoves();
    EXPECT_TRUE(scene().goals->stage());
    game->tap("buy");
    EXPECT_TRUE(DialogManager::isEmpty());
    EXPECT_EQ(scene().turns, 5);
    EXPECT_EQ(game->cash(), 0);
    // The goals were lent to the dialog and have to come back intact, because the next offer shows
    // them again.
    EXPECT_FALSE(scene().goals->parent() || scene().goals->isDisposed());
    EXPECT_THAT(network->events, Contains("Bubbles 10 10 InAppPurchases complete cash"));

    scene().runOutOfMoves();
    game->tap("buy");
    EXPECT_TRUE(DialogManager::isDialogOpen("bankDialog"));
    // The offer stays open under the bank, so the player can come back and buy without losing the
    // play.
    EXPECT_TRUE(DialogManager::isDialogOpen("buyMoreTurnsDialog"));
    EXPECT_EQ(scene().turns, 0);
}

// The loss takes the last life, so the restart has to wait for a refill. Until then the old scene
// must survive, and the new one may replace it only after the purchase.
TEST_F(PlayTest, RestartsOnTheLastLifeOnlyAfterARefill) {
    boot(10, R"({"lives": 1})");
    play(10);
    decline();
    // Holds a reference of its own, because scene() refers to the new scene after the restart and
    // the old one is still examined.
    const Ref<ScriptedScene> lost = &scene();
    game->tap("restart");
    EXPECT_FALSE(lost->isDisposed());

    game->until("getMoreLivesDialog");
    game->tap("buyLife");
    EXPECT_TRUE(lost->isDisposed());
    EXPECT_FALSE(scene().isDisposed());
    EXPECT_EQ(game->player().lives(), 5);
    EXPECT_EQ(game->level(10)->attempts(), 1);
}

// The first revival costs 7 and the second 7 + 2 = 9, so 100 cash falls to 93 and then to 84. An
// obstacle without a prototype is refused with an error.
TEST_F(PlayTest, RevivesAtARisingPriceUntilTheCountdownRunsOut) {
    boot(10, "{}", R"({"obstacles_prototypes": [{"ident": "spider", "name": "Spider",
        "price": {"type": "cash", "value": 7}, "priceForAdding": {"type": "cash", "value": 2}}],
        "bubble_settings": [{"ident": "gameOverDialogTimer", "value": 3}]})");
    play(10);
    EXPECT_THROW(scene().send(Happened::GAME_PROTOTYPE_OBSTACLE_ACTIVATED, "wasp"), Error);

    scene().send(Happened::GAME_PROTOTYPE_OBSTACLE_ACTIVATED, "spider");
    // The board takes no touches while the offer is open and must accept them again after the
    // revival.
    EXPECT_FALSE(scene().touchable());
    game->tap("buy");
    EXPECT_TRUE(scene().touchable());
    EXPECT_EQ(game->cash(), 93);

    scene().send(Happened::GAME_PROTOTYPE_OBSTACLE_ACTIVATED, "spider");
    game->run(1.5);
    // Of the 3 seconds 1.5 are left, which the stopwatch rounds up to 2.
    EXPECT_EQ(game->textOf("tfStopwatch"), "00:02");
    game->until("endLevelDialog");
    // The countdown has ended in the lose dialog, which still sells the revival at the raised
    // price and shuts the obstacle off as the first offer did.
    game->tap("buyBubbles");
    EXPECT_EQ(game->cash(), 84);
    EXPECT_THAT(scene().asked, ElementsAre("shut off", "shut off"));
}

} // namespace
} // namespace vavar
