/*
 * Starts the game on a given saved state and checks what becomes of lives, unlimited time, rewards
 * and saves. A test starts the game first, then acts on the player or the user controller and
 * moves the phone's clock with pass. The results are read from the player or from the server
 * double, which records the saves and calls that reach it. The saving tests use the same fixture
 * under a second name.
 */
#include "ControllerTest.h"
#include "gamePlatform/ApplicationProperties.h"

namespace vavar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lives : public ControllerTest {
protected:
    [[nodiscard]] UserController& user() const { return *game().userController(); }
};

struct Absence {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    int lives;
    // Counted in life periods since the timer began. Zero stands for no stored timer, not for a
    // timer that has just begun.
    double periodsAway;
    bool insideLevel;
    bool unlimited;
    int livesAfter;
    /// How much of the running period has passed; negative if none runs.
    double phaseAfter;
};

class OfflineLives : public Lives, public testing::WithParamInterface<Absence> {};

// The start itself must settle the absence, close the level and write the outcome in a single
// save.
TEST_P(OfflineLives, AreSettledAtTheStart) {
    const Absence& absence = GetParam();
    const auto began = START - static_cast<Milliseconds>(absence.periodsAway * LIFE);
    // The unlimited time ends one period after the start, so it still runs when the abandoned
    // level is settled.
    start(10, toJson(Value::object({{"lives", absence.lives},
                                    {"lastLifeTimer", absence.periodsAway == 0 ? 0 : began},
                                    {"hasOpenedLevel", absence.insideLevel},
                                    {"godModeUntil", absence.unlimited ? START + LIFE : 0}})));

    ASSERT_EQ(server->saves.size(), 1U);
    EXPECT_EQ(server->saves[0]["lives"].toInt(), absence.livesAfter);
    EXPECT_FALSE(server->saves[0]["hasOpenedLevel"].toBool());
    // Turns the expected phase back into the moment at which the period began: 0.5 means half a
    // period before the start. A stored 0 means that no timer runs.
    const double timer = absence.phaseAfter < 0 ? 0 : START - absence.phaseAfter * LIFE;
    EXPECT_NEAR(server->saves[0]["lastLifeTimer"].toNumber(), timer, 100);
}

// KeepsThePhase: 2.5 periods credit two lives, 1 to 3, and the half left over goes on running.
// StopsWhenFull: 900 periods credit only the one life missing, and the timer stops. An abandoned
// level costs a life, 5 to 4, but never goes below 0 and costs nothing while lives are unlimited.
INSTANTIATE_TEST_SUITE_P(, OfflineLives,
                         testing::Values(Absence{"NoTimer", 2, 0, false, false, 2, 0},
                                         Absence{"ShortGap", 2, 0.75, false, false, 2, 0.75},
                                         Absence{"KeepsThePhase", 1, 2.5, false, false, 3, 0.5},
                                         Absence{"StopsWhenFull", 4, 900.5, false, false, 5, -1},
                                         Absence{"AbandonedLevel", 5, 0.25, true, false, 4, 0.25},
                                         Absence{"AbandonedWithNone", 0, 0.25, true, false, 0, 0.25},
                                         Absence{"AbandonedUnlimited", 5, 0.25, true, true, 5, -1},
                                         Absence{"NegativeCount", -7, 0, false, false, 0, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Lives, ComeBackOneAPeriodAndThenTheTimerStops) {
    startQuietly();
    player().setLives(3);
    pass(LIFE - 1);
    EXPECT_EQ(player().lives(), 3);
    // One millisecond before the period ends nothing is credited yet, which pins the boundary from
    // both sides together with the next step.
    EXPECT_EQ(user().timeForNextLife(), 1);
    pass(1);
    EXPECT_EQ(player().lives(), 4);
    pass(LIFE + 1);
    EXPECT_EQ(server->saves.back()["lives"].toInt(), 5);
    EXPECT_EQ(server->saves.back()["lastLifeTimer"].toInt64(), 0);
}

// Two and a half periods pass in one jump, so a single late call must credit two lives, 1 to 3,
// and leave half a period to wait. Multiplying by 5 before dividing by 2 keeps that half in
// integer arithmetic.
TEST_F(Lives, ACallThatIsOverdueCreditsEveryPeriod) {
    startQuietly(10, R"({"lives": 1})");
    // The machine slept: time passed and no timer ran.
    phone.time().clock().advance(LIFE * 5 / 2);
    phone.time().settle();
    EXPECT_EQ(player().lives(), 3);
    EXPECT_NEAR(user().timeForNextLife(), LIFE / 2.0, 2000);
}

TEST_F(Lives, APeriodOfZeroRegeneratesNothing) {
    startQuietly();
    system->worldData()->energySettings()->readExternal(
        *parseJson(R"({"energy_settings": {"max_energy_after_levels": {"1": 5}, "energy_regeneration_time": 0,
                                           "energy_regeneration_amount": 1}})"));
    // One life is below the maximum of 5, so only the zero period can be what holds regeneration
    // back.
    player().setLives(1);
    pass(LIFE);
    EXPECT_EQ(player().lives(), 1);
}

// The AbandonedLevel case relies on this: a life lost from a full count goes on with the timer
// that was already running.
TEST_F(Lives, AnOpenLevelKeepsTheTimerOfFullLives) {
    startQuietly();
    player().readExternal(Value::object({{"hasOpenedLevel", true}, {"lastLifeTimer", START}}));
    EXPECT_EQ(player().lastLifeTimer(), START);
    player().readExternal(Value::object({{"hasOpenedLevel", false}}));
    EXPECT_EQ(player().lastLifeTimer(), 0);
}

// The old end time of 5 adds nothing: 2 minutes and 30 seconds give exactly 150 seconds. Each
// grant announces its own length, not the sum, and the waiting minutes are used up.
TEST_F(Lives, UnlimitedMinutesStartAtOnceAndAddUp) {
    startQuietly(10, R"({"lives": 1, "godModeUntil": 5})");
    player().setGodMinute(2);
    user().addGodModeSeconds(30);
    EXPECT_EQ(player().godMinute(), 0);
    EXPECT_EQ(player().godModeSeconds(), 150);
    EXPECT_EQ(player().lives(), 5);
    EXPECT_THAT(happened, ElementsAre("godModeActivationShowoff 120", "godModeActivationShowoff 30"));
}

TEST_F(Lives, ARewardIsCreditedWithinTheLimits) {
    startQuietly(10, R"({"lives": 4})");
    const RewardPrototypeData reward{.lives = 3,
                                     .unlockKey = "77",
                                     .boosters = {make<UserBoosterData>("12", 2)},
                                     .money = {make<MoneyData>("cash", 7), make<MoneyData>("coin", 9)}};
    // Taken twice: 4 lives plus 6 stop at 5, cash gains 14, coins 18 and the booster 4, while the
    // repeated unlock key is kept once. The progress of both goes out in one call.
    user().takeRewardList({reward, reward});
    EXPECT_EQ(std::tuple(player().lives(), money("cash"), money("coin"), boosters("12")), std::tuple(5, 114, 118, 4));
    EXPECT_THAT(player().unlockHelpers(), ElementsAre("77"));
    pass(1000);
    EXPECT_THAT(server->calls, ElementsAre("questTrack 4:0x7,5:0x9,4:0x7,5:0x9"));
}

using Saving = Lives;

TEST_F(Saving, AFlushWritesACreditThatWaitedAndSendsItsProgressWithoutTheBatchDelay) {
    startQuietly();
    server->savesHold = false;
    EXPECT_FALSE(user().journal().credit([this] { user().takeReward({.money = {make<MoneyData>("cash", 7)}}); }));
    // Twice the batch delay rules out the batch timer as the reason for the silence: the progress
    // waits for a write that holds.
    pass(QuestController::BATCH_DELAY * 2);
    EXPECT_THAT(server->calls, IsEmpty());
    server->savesHold = true;
    // The quit: the game gets no turn after this.
    user().flush();
    EXPECT_THAT(server->calls, ElementsAre("questTrack 4:0x7"));
    // Nothing may be left in the batch after the flush, or the same progress would be counted
    // twice.
    pass(QuestController::BATCH_DELAY * 2);
    EXPECT_THAT(server->calls, ElementsAre("questTrack 4:0x7"));
}

TEST_F(Saving, ManyRequestsGiveOneWriteAndADeveloperNone) {
    startQuietly();
    player().settings()->setMusicMuted(true);
    user().saveUser();
    user().saveUser();
    EXPECT_THAT(server->saves, IsEmpty());
    // The first flush writes what the requests asked for; the second finds nothing left, and no
    // delayed write follows.
    user().flush();
    user().flush();
    pass(10);
    EXPECT_EQ(server->saves.size(), 1U);

    ApplicationProperties::IS_DEVELOPER = true;
    user().saveUser();
    pass(10);
    EXPECT_EQ(server->saves.size(), 1U);
}

TEST_F(Saving, AServerThatConfirmsIsAskedForOffers) {
    startQuietly();
    server->answer("saveState");
    EXPECT_THAT(server->calls, ElementsAre("checkOffers"));
    server->answer("checkOffers", R"({"cash": 130})");
    // Only the first answer counts, as the game asked once: cash stays at 130.
    server->answer("checkOffers", R"({"cash": 999})");
    EXPECT_EQ(money("cash"), 130);
}

} // namespace
} // namespace vavar
