/*
 * Turns the events of a play into changes of the player's record, lives, rewards and quest
 * progress, and saves them. A play takes its cost in start; a win may then be credited repeatedly
 * by creditWin before closeWin describes it for the end dialog and save writes the final result.
 * The first credit stores a receipt with the record's earlier values, and before() answers from it
 * from then on, so later steps can still compare old with new. Quest progress of a win goes
 * through the journal, while a loss is written directly.
 */
#include "gamePlatform/controllers/gfx/PlayLedger.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/gfx/IGamePrototype.h"
#include "gamePlatform/controllers/gfx/PlayAnalytics.h"
#include "gamePlatform/controllers/gfx/PlayBrags.h"
#include "gamePlatform/controllers/gfx/PlayUnlocks.h"
#include "gamePlatform/controllers/unseenUnlocks.h"
#include "gamePlatform/controllers/welcomeGifts.h"
#include "gamePlatform/data/quests/QuestType.h"
#include "runtime/base/Log.h"

namespace vavar {

namespace {

constexpr int ALL_STARS = LevelPrototypesCollectionData::STARS_PER_LEVEL;

} // namespace

PlayLedger::PlayLedger(SystemController& system, LevelData& level, PlayAnalytics& analytics)
    : LevelPlay(system, level), _analytics(&analytics) {}

int PlayLedger::lightedStars(int points) const {
    // Thresholds are tried from the highest down. With 100, 200 and 300 points, a score of 250
    // gives 2 stars, exactly 300 gives 3, and 99 gives 0.
    const auto [star1, star2, star3] = level().levelConfig->stars();
    if (points >= star3) {
        return 3;
    }
    if (points >= star2) {
        return 2;
    }
    return points >= star1 ? 1 : 0;
}

void PlayLedger::trackAmulets() {
    for (const std::string& amulet : level().amulets) {
        game().questsController()->trackProgressRaw(QuestType::COLLECT_AMULET, Value(amulet).toInt(), 1);
    }
}

void PlayLedger::start() {
    if (record() && hasLimitedLives()) {
        const auto costs = level().levelConfig->energyCosts();
        // The price depends on whether an earlier play has passed the level. It is charged on
        // entry, before the outcome is known.
        player().setLives(player().lives() - (record()->isPassed() ? costs.levelPassed : costs.levelNotPassed));
    }
    player().readExternal(Value::object({{"hasOpenedLevel", true}}));
    // Only a timer at zero is stamped with the server's time. One that is already set keeps its
    // value, so opening a level does not push it forward.
    if (player().lastLifeTimer() == 0) {
        player().readExternal(Value::object({{"lastLifeTimer", server().serverTime()}}));
    }
    game().userController()->saveUser();
}

void PlayLedger::restart(const IGamePrototype& scene, bool charge) {
    if (charge && hasLimitedLives()) {
        const int cost = world().energySettings()->legacyLevelCost();
        if (player().lives() < cost) {
            throw Error("User has less lives than this level costs");
        }
        player().setLives(player().lives() - cost);
        game().userController()->saveUser();
    }
    // Reached by free restarts as well: the abandoned play is reported and written as lost whether
    // or not lives were charged.
    _analytics->failed(scene);
    if (record()) {
        record()->writeLose();
    }
}

void PlayLedger::creditWin(const IGamePrototype& scene, int points, const EndLevelInfo::Rewards& fromBalls,
                           CreditJournal::Tell tell) {
    if (!record()) {
        return;
    }
    if (!_receipt) {
        // No receipt exists yet, so before() reads the live record here. This must happen ahead of
        // every write below, because later calls get this snapshot instead.
        _receipt = Receipt{.before = before()};
    }
    const int stars = lightedStars(points);
    // Tested against the live record, not the receipt. If the record has 2 stars and the score
    // earns 3, the reward is due; a repeated credit finds 3 stars in the record and pays nothing
    // more.
    const bool earnsAllStars = stars == ALL_STARS && record()->starsNum() < ALL_STARS;
    const bool isFirstPass = !record()->isPassed();
    const bool held = game().userController()->journal().credit(
        [&] {
            if (earnsAllStars) {
                _receipt->threeStarRewards = world().rewardPrototypes()->getRewardsForLevel(ident());
                creditRewards(_receipt->threeStarRewards);
            }
            // Comes before the unlocks because they ask whether the level is passed now. A credit
            // that leaves it unpassed hands out no first-pass unlocks, so a later credit of the
            // same play can still do so.
            record()->writeReached(points, stars);
            // Once the level counts as passed on disk, no later play is its first pass: what the
            // first pass unlocks goes into the same write, or a game ended now would lose it.
            make<PlayUnlocks>(system(), level())
                ->credit(scene, isFirstPass && record()->isPassed(), _receipt->obstaclesMet);
            // An early credit comes without ball rewards and must not set the mark, or the real
            // ones at the close would be refused. Once a list that is not empty has been paid,
            // further lists are ignored.
            if (!_receipt->ballsPaid && !fromBalls.empty()) {
                _receipt->ballsPaid = true;
                _receipt->fromBalls = fromBalls;
                creditRewards(fromBalls);
            }
            player().readExternal(Value::object({{"hasOpenedLevel", false}}));
        },
        std::move(tell));
    // A failed write undoes nothing here: the changes and the receipt stay in memory, so a
    // repeated credit does not pay the same balls again.
    if (!held) {
        logWarning("The win of level {} is credited in memory only", ident());
    }
}

// Without a receipt this reads the live record, so the level must have one.
PlayLedger::Before PlayLedger::before() const {
    if (_receipt) {
        return _receipt->before;
    }
    return {.points = record()->points(),
            .stars = record()->starsNum(),
            .passed = record()->isPassed(),
            .unlockedLevels = player().levels()->amount(),
            .frontier = player().levels()->last()->proto()->number()};
}

void PlayLedger::creditRewards(const EndLevelInfo::Rewards& rewards) {
    for (const Ref<RewardPrototype>& reward : rewards) {
        game().userController()->takeRewardList(reward->reward());
    }
}

EndLevelInfo PlayLedger::closeWin(const IGamePrototype& scene, int points) {
    const auto brags = make<PlayBrags>(system(), level());
    const int frontier = before().frontier;
    // The callback holds its own reference to the brags, the frontier as a number and a plain
    // pointer to the system. It does not touch this ledger, but the system has to outlive it.
    SystemController* run = &system();
    creditWin(scene, points, scene.rewards(), {game().userController(), [run, brags, frontier] {
                                                   brags->checkZovozPost(frontier);
                                                   run->socialController()->saveScore(run->player()->stars());
                                               }});

    EndLevelInfo info(EndLevelReason::WIN);
    info.level = record();
    // The record already holds the new result, yet before() returns the old one from the receipt.
    // A replay that goes from 1 star and 500 points to 3 stars and 900 points shows 1 and 500 as
    // previous.
    info.prevStars = before().stars;
    info.stars = lightedStars(points);
    info.prevScore = before().points;
    info.score = points;
    if (_receipt) {
        info.rewardsForThreeStars = _receipt->threeStarRewards;
        info.rewardsFromBalls = _receipt->fromBalls;
    }
    _analytics->completed();
    brags->checkBrag(info, before().unlockedLevels);
    return info;
}

void PlayLedger::save(const IGamePrototype& scene, std::string_view status, int points) {
    // The level's own items may count what the play earned, so they wait for its win's write.
    for (const QuestProgress& progress : scene.questProgress()) {
        game().userController()->journal().tellProgress(progress);
    }
    if (status == EndLevelReason::WIN) {
        writeWin(points);
        _analytics->won(scene, points);
    } else {
        writeLoss();
        _analytics->lost(scene, status);
    }
    player().readExternal(Value::object({{"hasOpenedLevel", false}}));
    game().userController()->saveUser();
}

void PlayLedger::followUp(std::string_view status) {
    // A bad ending skips the upload, but the gift and promotion checks below run for every status.
    if (!EndLevelReason::isBad(status)) {
        game().userController()->uploadCredits();
    }
    giveNoLivesGiftIfDue(system());
    game().crossPromoController()->tryShowCrossPromo(CrossPromoController::TYPE_1);
    if (player().lives() == 0) {
        game().crossPromoController()->tryShowCrossPromo(CrossPromoController::TYPE_2);
    }
}

void PlayLedger::writeWin(int points) {
    // Both values are read ahead of writePass: if no credit has made a receipt, before() would
    // otherwise return the result just written.
    const int oldStars = before().stars;
    _isFirstPass = !before().passed;
    record()->writePass(points, lightedStars(points));
    showUnseenUnlocks(system());
    if (oldStars == 0) {
        _analytics->firstStars();
    }
    trackStars();
}

void PlayLedger::writeLoss() {
    record()->writeLose();
    // A player at zero lives is charged nothing, and no spent life is reported to the quests. The
    // same holds while unlimited lives last.
    if (player().lives() > 0 && hasLimitedLives()) {
        player().setLives(player().lives() - world().energySettings()->legacyLevelCost());
        game().questsController()->trackProgressRaw(QuestType::LIFE_SPENT, 0, 1);
    }
}

void PlayLedger::trackStars() {
    // Reports totals, not gains: a map whose levels have 3, 2 and 0 stars reports 5 each time.
    // Area 0 carries the player's overall total, and a level that is on no map reports just that
    // one.
    std::vector<std::pair<int, int>> counts; // stars, quest area
    if (const MapPrototype* map = world().maps()->getMapWithLevel(ident())) {
        int stars = 0;
        for (const std::string& levelIdent : map->levels()) {
            stars += player().levels()->getLevelByIdent(levelIdent)->starsNum();
        }
        counts.emplace_back(stars, map->questAreaId());
    }
    counts.emplace_back(player().stars(), 0);
    for (const auto& [stars, area] : counts) {
        game().userController()->journal().tellProgress(QuestType::STARS_GAIN, 0, stars, area);
    }
}

bool PlayLedger::hasLimitedLives() const {
    return player().godModeSeconds() <= 0;
}

} // namespace vavar
