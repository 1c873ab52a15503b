/*
 * Opens the dialogs around a level one at a time and checks what they show, what they answer and
 * what they leave open. Most tests boot a game, fill in the data that a dialog takes, open it
 * through DialogManager and then tap its buttons by name. Dialogs that sell or offer something
 * report through a callback, and the tests collect those answers to see that each comes once. The
 * last test needs no game and checks only the order in which booster offers take turns.
 */
#include "LevelTest.h"

#include "gamePlatform/Assets.h"
#include "gamePlatform/data/level/EndLevelInfo.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "gamePlatform/display/ui/view/UIImage.h"
#include "gamePlatform/display/windows/boosters/BoosterProposeMode.h"
#include "gamePlatform/display/windows/level/TutorialDialog.h"
#include "jiv/JivClip.h"
#include "support/ExpectedErrors.h"

namespace vavar {
namespace {

using testing::Contains;
using testing::ElementsAre;

class LevelDialogsTest : public LevelTest {
protected:
    // Rewards are attached only for three stars, so a result with fewer opens the dialog with none
    // to show.
    Ref<LayoutDialog> showWin(int prevStars, int stars) {
        EndLevelInfo info(EndLevelReason::WIN);
        info.level = game->level(3);
        info.prevStars = prevStars;
        info.stars = stars;
        if (stars == 3) {
            info.rewardsForThreeStars = {game->world().rewardPrototypes()->getProtoByIdent("windfall"),
                                         game->world().rewardPrototypes()->getProtoByIdent("pocket_money")};
        }
        return as<LayoutDialog>(DialogManager::open(DialogBindings::END_LEVEL_DIALOG, true, info));
    }

    [[nodiscard]] BoosterPrototype* mole() const { return game->world().boosterPrototypes()->getProtoByIdent("12"); }

    // Callbacks that record answers are bound to this object. As a fixture member it lives through
    // the whole test body, longer than the lambdas that create the callbacks.
    Owner owner;
};

TEST_F(LevelDialogsTest, LightsOnlyTheNewStarsAndThenDropsTheReward) {
    boot(10);
    // Starts with the sequence already showing and adds an entry only when it changes. The list is
    // therefore the order of the animation, whatever the number of frames each part takes.
    const auto sequencesOf = [&](const LayoutDialog& dialog) {
        JivClip& clip = *as<JivClip>(dialog.layout()->child<UIImage>("clip")->view());
        std::vector<std::string> played{clip.sequence()};
        for (int frame = 0; frame < 240; ++frame) {
            game->phone().runFrames(1);
            if (clip.sequence() != played.back()) {
                played.push_back(clip.sequence());
            }
        }
        return played;
    };

    const Ref<LayoutDialog> better = showWin(1, 3);
    EXPECT_FALSE(game->shows("countTf"));
    // Going from 1 star to 3, the clip rests on the old star, plays the second and the third, and
    // rests on three. The reward count was hidden before this and appears by the time the stars
    // are done.
    EXPECT_THAT(sequencesOf(*better), ElementsAre("Stop_1", "Star_2", "Star_3", "Stop_3"));
    EXPECT_EQ(game->textOf("countTf"), "20");
    better->close();

    // Two stars after an earlier three light nothing: the clip rests on the better old result from
    // the first frame.
    EXPECT_THAT(sequencesOf(*showWin(3, 2)), ElementsAre("Stop_3"));
}

TEST_F(LevelDialogsTest, SaysWhatAPlayBroughtAndWhatALossCosts) {
    boot(10);
    const auto won = [&](int prevScore, int score, int level) {
        EndLevelInfo info(EndLevelReason::WIN);
        info.level = game->level(level);
        info.prevScore = prevScore;
        info.score = score;
        info.stars = 2;
        return DialogManager::open(DialogBindings::END_LEVEL_DIALOG, false, info);
    };
    // Level 3 gets its three stars here and level 4 has fewer, because the text for a win without
    // rewards depends on whether the level already has all its stars.
    game->level(3)->readExternal(Value::object({{"starsNum", 3}}));
    ASSERT_EQ(game->level(3)->starsNum(), 3);
    ASSERT_LT(game->level(4)->starsNum(), 3);

    won(100, 2500, 3);
    EXPECT_TRUE(game->shows("scoreBackwardBest"));
    EXPECT_FALSE(game->shows("scoreBackward"));
    EXPECT_EQ(game->textOf("scoreTf"), translate("end_level_window", "good_highscore", {2500}));
    EXPECT_EQ(game->textOf("noRewardsTf"), translate("end_level_window", "no_rewards_text_3_stars"));
    DialogManager::discardAll();
    // The score equals the previous best of 2500. A tie is no record, so the plain score text and
    // background are expected.
    won(2500, 2500, 4);
    EXPECT_TRUE(game->shows("scoreBackward"));
    EXPECT_FALSE(game->shows("scoreBackwardBest"));
    EXPECT_EQ(game->textOf("scoreTf"), translate("end_level_window", "good_your_score", {2500}));
    EXPECT_EQ(game->textOf("noRewardsTf"), translate("end_level_window", "no_rewards_text"));
    EXPECT_EQ(game->textOf("endLevelHeaderTf"),
              translate("level_names", "4") + " " + translate("end_level_window", "good_postfix"));
    // Closes the win before the loss opens, as both use the same dialog and the same field names.
    DialogManager::discardAll();

    EndLevelInfo lost(EndLevelReason::BAD_NO_BUBBLES);
    lost.level = game->level(4);
    lost.cost = make<MoneyData>(MoneyData::TYPE_CASH, 20);
    DialogManager::open(DialogBindings::END_LEVEL_DIALOG, false, lost);
    EXPECT_EQ(game->textOf("cost"), "20");
    EXPECT_EQ(game->textOf("tfBubbles"), "+5");
    EXPECT_TRUE(game->shows("imgBubbles"));
    EXPECT_EQ(game->textOf("endLevelExplanationTF"), translate("end_level_window", "bad_no_bubbles"));
    EXPECT_EQ(game->textOf("endLevelHeaderTf"),
              translate("level_names", "4") + " " + translate("end_level_window", "bad_postfix"));
    EXPECT_TRUE(game->shows("getMoves"));
    EXPECT_FALSE(game->shows("getBooster"));
}

// The friend beaten by score makes the win bring up a brag, which has to lie above the start
// dialog of the next level. The same data with a losing reason must not lead on at all.
TEST_F(LevelDialogsTest, LeadsOnToTheNextLevelWithTheBragOnTopAndOnlyAfterAWin) {
    boot(10);
    addFriend("beaten", 3, 100);
    const auto end = [&](std::string_view reason) {
        EndLevelInfo info{std::string(reason)};
        info.level = game->level(3);
        info.beatByScore = game->world().getUserById("beaten");
        return DialogManager::open(DialogBindings::END_LEVEL_DIALOG, false, info);
    };

    const Ref<Dialog> lost = end(EndLevelReason::BAD_NO_BUBBLES);
    // Its layout has no such button, so the press is made by hand.
    UIButtonEvent press{std::string(UIActionTypes::PLAY_NEXT)};
    as<LayoutDialog>(lost)->layout()->view()->dispatchEvent(press);
    EXPECT_TRUE(lost->isActive()) << "a loss has no next level to go to";
    DialogManager::discardAll();

    end(EndLevelReason::WIN);
    game->tap("level:playNext");
    EXPECT_TRUE(DialogManager::isDialogOpen("startLevelDialog"));
    ASSERT_TRUE(DialogManager::isDialogOpen("bragDialog"));
    game->gone("preloader");
    // The level just won is 3, so the start dialog below the brag has to name level 4.
    EXPECT_EQ(game->textOf("headerTextfield"), translate("level_names", "4"));
    // The brag is on top and takes this tap. If the order were reversed, the start dialog would
    // close and its play button would be gone.
    game->tap("close:root");
    EXPECT_TRUE(game->shows("level:play")) << "the brag lay over the start dialog";
}

// The player stands at level 41, right behind the level that was won. Closing the end dialog
// brings the brag first, and the lock dialog may open only when that has gone too.
TEST_F(LevelDialogsTest, AGateAfterTheLevelWaitsForTheEndDialogAndTheBragToClose) {
    boot(41);
    addFriend("beaten", 40, 100);
    EndLevelInfo info(EndLevelReason::WIN);
    info.level = game->level(40);
    info.beatByScore = game->world().getUserById("beaten");
    DialogManager::open(DialogBindings::END_LEVEL_DIALOG, false, info);

    game->tap("close:root");
    EXPECT_FALSE(DialogManager::isDialogOpen("endLevelDialog"));
    EXPECT_TRUE(DialogManager::isDialogOpen("bragDialog"));
    EXPECT_FALSE(DialogManager::isDialogOpen("lockDialog"));
    DialogManager::closeAllDialogsByClass("bragDialog");
    EXPECT_TRUE(DialogManager::isDialogOpen("lockDialog"));
}

TEST_F(LevelDialogsTest, AsksForALikeOnceAndToConnectAtEveryEleventhClosing) {
    boot(10);
    std::vector<int> reminded;
    for (int closing = 1; closing <= 22; ++closing) {
        const Ref<LayoutDialog> dialog = showWin(0, 1);
        dialog->close();
        // The second close must not count. If it did, the count would reach 11 in the sixth round
        // and the reminder would come there instead of in the eleventh.
        dialog->close();
        if (DialogManager::isDialogOpen("fbSyncMotivationDialog")) {
            reminded.push_back(closing);
            // Removes the reminder, so that the check in the next round cannot find the old one.
            DialogManager::discardAll();
        }
    }
    EXPECT_THAT(reminded, ElementsAre(11, 22));
    EXPECT_THAT(network->events, Contains("Impression 10 nan Interface LikeUs").Times(1));
}

// The list holds a string and a number, and both are found by their text: 3 becomes Tutorial_3.
// Level 2 is not listed, so opening its tutorial shows nothing, while asking for its key directly
// throws.
TEST_F(LevelDialogsTest, ShowsListedTutorialsAndSurvivesAMissingClip) {
    boot(10, "{}", R"({"tutorial": {"prefix": "Tutorial_", "levels": ["Swap", 3]}})");
    DialogManager::open(DialogBindings::TUTORIAL_DIALOG, true, "2");
    EXPECT_TRUE(DialogManager::isEmpty());
    EXPECT_THROW((void)TutorialDialog::getTutorialKey("2"), Error);

    // Has to exist before the dialogs open, since the missing clip is reported as an error on the
    // way.
    const ExpectedErrors errors;
    DialogManager::open(DialogBindings::TUTORIAL_DIALOG, true, "Swap");
    DialogManager::open(DialogBindings::TUTORIAL_DIALOG, true, "3");
    // Both dialogs were opened up front and are dismissed one after the other. The one without a
    // clip still has its button, so a missing animation cannot trap the player.
    for (int shown = 0; shown < 2; ++shown) {
        game->run(2);
        game->tap("okButton");
    }
    EXPECT_THAT(errors.messages(), ElementsAre("[TutorialDialog] Animation with id Tutorial_3not found"));
    EXPECT_THAT(network->events,
                ElementsAre("Tutorial_Swap nan 2 Funnels Tutorial", "Tutorial_3 nan 4 Funnels Tutorial"));
}

TEST(PackagedTutorials, EachHasItsClipAndItsText) {
    const BootedGame game({.stop = BootSettings::Stop::atStartScreen});
    const Value levels = game.world().gameSettings()->readObject("tutorial.levels");
    // Without this check an empty list would let the loop below pass without testing a single
    // tutorial.
    ASSERT_GT(levels.size(), 0U);
    for (const auto& [level, clip] : levels.members()) {
        EXPECT_TRUE(Assets::getJivTimeline(TutorialDialog::getTutorialKey(level))) << level;
        EXPECT_TRUE(ITranslator::current()->hasLocale("tutorial", "level_" + level)) << level;
    }
}

// The pack costs 9. With 8 cash the purchase gives nothing and leads to the bank; one more makes
// it go through, adding 3 boosters and leaving 0.
TEST_F(LevelDialogsTest, SellsABoosterPackOnlyToThoseWhoCanPay) {
    boot(10, R"({"cash": 8})");
    game->game().buyController()->buyBoosterByBubbleIdent("12");
    game->tap("buy");
    EXPECT_EQ(stock("12"), 0);
    game->until("bankDialog");
    game->gone("preloader");
    DialogManager::closeAllDialogsByClass("bankDialog");

    game->player().getMoneyDataByType("cash")->add(1);
    // The booster dialog stayed open under the bank, so the purchase can be repeated without
    // asking for the booster again.
    game->tap("buy");
    EXPECT_TRUE(DialogManager::isEmpty());
    EXPECT_EQ(stock("12"), 3);
    EXPECT_EQ(game->cash(), 0);
}

// The callback is empty, so nothing follows the tap. Cash and stock stay as they were, which shows
// that the dialog itself neither charges nor delivers.
TEST_F(LevelDialogsTest, ABoosterDialogWithoutAPurchaseStepOnlyCloses) {
    boot(10, R"({"cash": 9})");
    DialogManager::open(DialogBindings::BOOSTER_BUY_DIALOG, false, mole(), Callback<>{});
    EXPECT_EQ(game->textOf("tfBuy"), translate("buttons", "buy") + " 9");
    game->tap("buy");
    EXPECT_TRUE(DialogManager::isEmpty());
    EXPECT_EQ(game->cash(), 9);
    EXPECT_EQ(stock("12"), 0);
}

TEST_F(LevelDialogsTest, AnswersABoosterOfferOnce) {
    boot(10);
    std::vector<bool> answers;
    const auto offer = [&](const std::string& mode) {
        const auto note = [&](BoosterPrototype*, const std::string&, bool bought) { answers.push_back(bought); };
        return DialogManager::open(DialogBindings::BOOSTER_PROPOSE_DIALOG, false, game->level(7), mole(), mode,
                                   Callback<BoosterPrototype*, const std::string&, bool>{&owner, note});
    };
    const Ref<Dialog> taken = offer("free");
    game->tap("buy");
    // The offer has already answered true when it was accepted. Closing it again must not add a
    // false to the list.
    taken->close();
    offer("life");
    game->tap("close:root");

    EXPECT_THAT(answers, ElementsAre(true, false));
    // The stock starts at 0, so all 4 come from the accepted free offer; the declined one adds
    // none.
    EXPECT_EQ(stock("12"), 4);
    EXPECT_THAT(network->events, Contains("remove_oneLife 7 10 Monitoring BoosterSale Impressions"));
    // This mode means that there is nothing to propose, so a dialog cannot be opened for it.
    EXPECT_THROW(offer("highlight"), Error);
}

// The goals sprite belongs to the caller. The dialog may hang it in its own layout while open, but
// has to take it out again undisposed, whether the offer is declined or accepted.
TEST_F(LevelDialogsTest, OffersMovesOverGoalsThatItOnlyBorrows) {
    boot(10, R"({"cash": 20})");
    const Ref goals = make<Sprite>();
    std::vector<bool> answers;
    const auto offer = [&](int price, std::optional<std::string> booster) {
        const auto note = [&](bool bought) { answers.push_back(bought); };
        return as<LayoutDialog>(DialogManager::open(
            DialogBindings::BUY_MORE_TURNS_DIALOG, true, 5, make<MoneyData>(MoneyData::TYPE_CASH, price).get(),
            Callback<bool>{&owner, note}, GoalsData{.goals = goals, .booster = std::move(booster)}));
    };

    // At 21 against 20 cash the tap leads to the bank and gives no answer yet. The answer false
    // comes only when the player closes the offer.
    const Ref<LayoutDialog> single = offer(21, std::nullopt);
    EXPECT_EQ(goals->parent(), single->layout()->child("goalsHolder"));
    EXPECT_TRUE(game->shows("getMovesSingle"));
    EXPECT_FALSE(game->shows("getMoves"));
    EXPECT_FALSE(game->shows("getBooster"));
    game->tap("buy");
    EXPECT_TRUE(answers.empty());
    game->until("bankDialog");
    DialogManager::closeAllDialogsByClass("bankDialog");
    game->gone("preloader");
    game->tap("close:root");
    EXPECT_FALSE(goals->isDisposed());
    EXPECT_EQ(goals->parent(), nullptr);

    // With a booster the other layout is used, where the moves and the booster stand side by side
    // and the booster's placeholder is filled.
    const Ref<LayoutDialog> withBooster = offer(20, "12");
    EXPECT_EQ(goals->parent(), withBooster->layout()->child("goalsHolder"));
    EXPECT_TRUE(game->shows("getMoves"));
    EXPECT_FALSE(game->shows("getMovesSingle"));
    EXPECT_EQ(withBooster->layout()->child("getBooster")->child("placeholder")->numChildren(), 1);
    game->tap("buy");
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_TRUE(DialogManager::isEmpty());
    EXPECT_EQ(game->cash(), 20) << "the level pays, not the dialog";
    EXPECT_EQ(goals->parent(), nullptr);
}

// Up to attempt 6 every second attempt brings an offer: free at 2, life at 4, bubbles at 6. From
// then on it is every third: 9, 12 and 15, then the same round again at 18, 21 and 24. The
// attempts listed between them only highlight.
TEST(BoosterProposeMode, TakesTurnsMoreSlowlyAfterTheSixthAttempt) {
    const std::map<std::string_view, std::vector<int>> attempts{
        {"highlight", {0, 1, 3, 5, 7, 8, 10}},
        {"free", {2, 9, 18}},
        {"life", {4, 12, 21}},
        {"bubbles", {6, 15, 24}},
    };
    for (const auto& [mode, numbers] : attempts) {
        for (const int attempt : numbers) {
            EXPECT_EQ(BoosterProposeMode::getMode(attempt), mode) << attempt;
        }
    }
}

} // namespace
} // namespace vavar
