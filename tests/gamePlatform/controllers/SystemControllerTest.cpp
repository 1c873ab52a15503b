/*
 * Starts the whole game against simulated outside services and follows what the player gets to
 * see, from the first screen to a fatal error. The tests answer the server's and the network's
 * requests in the order a start needs them, then read `happened`, which lists the screens and
 * dialogs in the order they came up. Later tests act on the running game through its events, its
 * data or the passing of time, and check the displayed variables, the dialogs and the open
 * components.
 */
#include "ControllerTest.h"
#include "environment/EnvironmentEvents.h"
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/controllers/IdleController.h"
#include "gamePlatform/controllers/platform/LevelAssetFiles.h"
#include "gamePlatform/data/OutsideRecords.h"
#include "gamePlatform/display/components/AbstractComponent.h"
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "gamePlatform/utils/translate.h"
#include "mobile/social/FacebookSyncManager.h"

namespace vavar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using StartUp = ControllerTest;
using Running = ControllerTest;

std::string variable(std::string_view name) {
    return UIVariablesManager::current().getVariable(name)->value();
}

TEST_F(StartUp, ANewPlayerGoesStraightIntoTheFirstLevel) {
    LevelAssetFiles levelFiles;
    start(1, R"({"gifts": [{"mid": 1, "lives": 1}], "godminute": 5})");
    // The gift in the mailbox opens no dialog here, while the same gift at level 10 brings up the
    // mailbox over the map.
    EXPECT_THAT(happened, ElementsAre("show level 1"));
    EXPECT_TRUE(Application::components()->take(ComponentRegistry::SCENE)->visible());
    EXPECT_FALSE(Application::components()->isPreloading());
    EXPECT_EQ(ITranslator::current()->localeIdent(), "en_US");
    EXPECT_EQ(system->worldData()->getUserById("0")->name(), "Twig");
}

TEST_F(StartUp, EveryoneElseGetsTheMapAndASecondAnswerChangesNothing) {
    start(10, R"({"gifts": [{"mid": 1, "lives": 1}]})");
    // Holding a reference keeps the first game alive, so one built by the second answer could not
    // reuse its address, and comparing the addresses is reliable.
    const Ref first = &game();
    server->answer("init");
    // Long enough for the progress gathered at the start to be sent as a batch.
    phone.run(1.1);
    EXPECT_EQ(&game(), first.get());
    EXPECT_THAT(happened, ElementsAre("show map", "mailboxDialog"));
    EXPECT_TRUE(Application::components()->take(ComponentRegistry::MAP)->visible());
    EXPECT_THAT(server->calls, Contains("questTrack 2:0x18"));
}

TEST_F(StartUp, AWebHostBringsTheDailyBonusAndTheFriends) {
    ApplicationProperties::IS_MOBILE = false;
    // "dailyPrototypes" is a string that itself contains JSON, hence the escaped quotes: it has to
    // be parsed a second time.
    server->initAnswer = R"({"dailyPrototypes": "[{\"id\": \"1\", \"reward\": {\"cash\": 2}}]"})";
    start(10, R"({"lives": 0})");
    // The answers follow the steps of the start: the mailbox, then the network's friends, then the
    // server's records of those friends, and last who has already had a gift.
    server->answer("mailbox", R"({"5": {"type": 1, "messid": "9"}, "6": {"type": 2, "messid": "1"}})");
    phone.runFrames(3);
    network->answer({.friends = parseJson(R"([{"id": "11", "installed": true}, {"id": "21"}])")->items()});
    // As the server client hands it over: packed as its text until it is read.
    const Value record = *parseJson(R"({"id": "11", "levels": [{"ident": "1", "points": 5, "starsNum": 3}]})");
    server->answer("friends", Value(ValueArray{FRIEND_RECORDS.packed(record, toJson(record))}));
    server->answer("getGiftsFriends", R"(["11"])");

    // The start has no lives to play with, which brings the last dialog; the player ends up with
    // some.
    EXPECT_THAT(happened, ElementsAre("show map", "dailyDialog", "sendGiftDialog", "bonusDialog no_lives"));
    EXPECT_TRUE(player().hasWelcomeGift() && player().lives() > 0);
    EXPECT_EQ(system->worldData()->dailyBonus()->bonusID(), "1");
    EXPECT_EQ(system->worldData()->getUserById("11")->stars(), 3);
    // The server's answer names 11 as already given a gift, which leaves 21.
    EXPECT_THAT(player().nonGiftedFriendsIDs(), ElementsAre("21"));
}

TEST_F(StartUp, AWebHostWhoseNetworkNeverAnswersStartsWithoutFriendsAtTheOneDeadline) {
    ApplicationProperties::IS_MOBILE = false;
    start(10, R"({"lives": 5})");
    server->answer("mailbox", "{}");
    // Counted in time, not in frames, which a slow or hidden game draws few of.
    pass(Deadline::OUTSIDE_WORLD - 1'000);
    EXPECT_THAT(server->calls, testing::Not(Contains("getGiftsFriends")));
    pass(1'000);
    server->answer("getGiftsFriends", "[]");
    phone.runFrames(3);
    EXPECT_THAT(happened, Contains("show map"));

    // The network's answer, late, is dropped.
    network->answer({.friends = parseJson(R"([{"id": "11", "installed": true}])")->items()});
    phone.runFrames(3);
    EXPECT_THAT(player().friendsIDs(), IsEmpty());
    EXPECT_EQ(system->worldData()->getUserById("11"), nullptr);
}

TEST_F(Running, TheVariablesShowThePlayerFromTheStart) {
    // A value left from before the start must be replaced even when the player's own amount is 0,
    // which a display that reacts to changes alone would miss.
    UIVariablesManager::current().setVariable("cash", "stale");
    start(10, R"({"cash": 0, "coin": 0})");
    // Two variables are not plain numbers: full lives show a text, and a booster the player has
    // none of shows "+".
    EXPECT_THAT((Lines{variable("cash"), variable("lives"), variable("stars"), variable("boosterAmount_12")}),
                ElementsAre("0", translate("general", "lives_at_max"), "18/720", "+"));

    // Only the data is changed here, and the variables have to follow by themselves: 0 + 7 coins,
    // 18 + 3 stars, and 3 boosters in place of the "+".
    player().setLives(2);
    player().getMoneyDataByType("coin")->add(7);
    player().levels()->last()->writePass(100, 3);
    player().boosters()->getBoosterByIdent("12")->add(3);
    EXPECT_THAT((Lines{variable("coin"), variable("lives"), variable("stars"), variable("boosterAmount_12")}),
                ElementsAre("7", "2", "21/720", "3"));
}

TEST_F(Running, OnlyTheOpenActionsAreServed) {
    startQuietly();
    // Four of the nine lead to a dialog, and "open:bank:coin" also hands its third part on to it.
    // An unknown target, a missing one, another verb and an empty action are passed over without
    // an error.
    for (const char* action : {"open:bank", "open:bank:coin", "open:health", "open:quests_quill", "open:nothing",
                               "open", "buy", "close:bank", ""}) {
        Application::current()->dispatchEvent(UIButtonEvent(action));
    }
    EXPECT_THAT(happened,
                ElementsAre("bankDialog", "bankDialog coin", "getMoreLivesDialog", "questsDialog crossQuests"));
}

TEST_F(Running, IdleTimeRestartsWithThePointerOrAHostWindow) {
    start();
    std::vector<int> reported;
    system->idleController()->addEventListener(
        IdleControllerEvent::IDLE, {system, [&](IdleControllerEvent& event) { reported.push_back(event.seconds); }});
    pass(10'000);
    phone.touch(TouchPhase::began, {50, 50});
    pass(15'000);
    network->dispatchEventWith(EnvironmentMediatorEvent::PLATFORM_WINDOW_CLOSED);
    pass(5'000);
    // The first 10 seconds report 5 and 10. The touch starts the count again, so the next 15
    // seconds report 5 and 10 once more, and the closed window starts it a third time for the last
    // 5.
    EXPECT_THAT(reported, ElementsAre(5, 10, 5, 10, 5));
}

TEST_F(Running, AnIdlePlayerIsAskedToInviteOnce) {
    ConfigBubbles::idleSecondsForInvite.setValue(30);
    startQuietly();
    pass(25'000);
    EXPECT_THAT(happened, IsEmpty());
    // Now 85 seconds idle in all, well past twice the 30 set above, and still a single invitation
    // dialog.
    pass(60'000);
    EXPECT_THAT(happened, ElementsAre("inviteFriendsDialog"));
}

TEST_F(Running, ASynchronisationUnloadsTheModuleUnlessALevelIsOpen) {
    startQuietly();
    const FacebookSyncManager& sync = FacebookSyncManager::instance();
    const AbstractComponent* map = Application::components()->take(ComponentRegistry::MAP);
    phone.run(1.1);
    sync.BROADCASTER_ON_SYNC_INIT.broadcast();
    EXPECT_FALSE(map->visible());
    sync.BROADCASTER_ON_SYNC_END.broadcast();
    EXPECT_TRUE(map->visible());

    // With a level open, the second pair of broadcasts must leave the game alone; `happened`
    // therefore holds one "unload" and one "restore", both from before the level.
    Application::components()->show(ComponentRegistry::SCENE, {.ident = "3"});
    sync.BROADCASTER_ON_SYNC_INIT.broadcast();
    sync.BROADCASTER_ON_SYNC_END.broadcast();
    EXPECT_THAT(happened, ElementsAre("unload", "restore", "show level 3"));
}

TEST_F(Running, AFatalErrorLeavesOnlyTheMessageAndNoTimer) {
    startQuietly(10, R"({"lives": 1})");
    // The purchase leaves quest progress that has not been sent when the error strikes.
    game().buyController()->buyBubbles(MoneyData("coin", 1));
    server->dispatchEvent(ServerControllerEvent(ServerControllerEvent::FATAL_ERROR));
    phone.run(2);
    // The player has a single life, so a life timer still running would come due in this time and
    // show up as a further save.
    pass(2 * LIFE);

    // Nothing but the message appears, although far more idle time passes than an invitation
    // dialog needs in the test with 30 seconds.
    EXPECT_THAT(happened, ElementsAre("messageDialog " + translate("messages", "maintenance_text")));
    EXPECT_FALSE(Application::components()->isOpened(ComponentRegistry::MAP));
    // The progress made before the error goes as the controllers go, and nothing after it.
    EXPECT_THAT(server->calls, ElementsAre("questTrack 37:0x1"));
    EXPECT_EQ(server->saves.size(), 1U);
}

} // namespace
} // namespace vavar
