#include "gamePlatform/controllers/gfx/PlayUnlocks.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/gfx/IGamePrototype.h"
#include "gamePlatform/data/quests/QuestType.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/base/Strings.h"

#include <algorithm>

namespace vavar {

namespace {

constexpr std::string_view TEXTS = "unlock_window";
/// The obstacle that stands for the boss of whichever map it is met on.
constexpr std::string_view MAP_BOSS = "sheep_big";

/// False if the list had it already.
bool learn(Idents& known, const std::string& ident) {
    if (std::ranges::find(known, ident) != known.end()) {
        return false;
    }
    known.push_back(ident);
    return true;
}

} // namespace

void PlayUnlocks::grant(const IGamePrototype& game, bool isFirstPass) {
    meetObstacles(game);
    if (isFirstPass) {
        announceStartBooster();
    }
    enterLocation();
    if (isFirstPass) {
        announceAmulets();
    }

    for (; !_unlockDialogsQueue.empty(); _unlockDialogsQueue.pop_back()) {
        const Unlock& unlock = _unlockDialogsQueue.back();
        DialogManager::open(DialogBindings::UNLOCK_DIALOG, true, unlock.type, unlock.ident, unlock.title,
                            unlock.upperText, unlock.lowerText, unlock.fireworks, unlock.present);
    }
}

void PlayUnlocks::meetObstacles(const IGamePrototype& game) {
    const MapPrototype* map = world().maps()->getMapWithLevel(ident());
    for (std::string obstacle : game.obstaclesList()) {
        if (map && obstacle == MAP_BOSS) {
            obstacle = "boss_" + toLower(map->ident());
        }
        meetObstacle(obstacle, game.getObstacleQuestIdByIdent(obstacle), map);
    }
}

void PlayUnlocks::meetObstacle(const std::string& obstacle, int questId, const MapPrototype* map) {
    QuestController& quests = *game().questsController();
    quests.trackProgressRaw(QuestType::OBSTACLE_DROPPED, questId, 1, map ? map->questAreaId() : 0);
    if (!learn(player().familiarObstacles(), obstacle)) {
        return;
    }
    quests.trackProgressRaw(QuestType::OBSTACLE_ENCOUNT, questId, 1);

    Unlock unlock = describe("obstacle", obstacle);
    const ObstaclePrototype* proto = world().obstaclePrototypes()->getProtoByIdent(obstacle);
    if (proto ? proto->isBoss() : obstacle.starts_with("boss_")) {
        unlock.type = "boss";
    }
    _unlockDialogsQueue.push_back(std::move(unlock));
}

void PlayUnlocks::creditStartBooster() {
    const LevelPrototypeData& proto = *record()->proto();
    if (proto.startRewardBooster() && proto.startRewardBoosterCount() != 0) {
        player()
            .boosters()
            ->getBoosterByIdent(proto.startRewardBooster()->ident())
            ->add(proto.startRewardBoosterCount());
    }
}

void PlayUnlocks::announceStartBooster() {
    const LevelPrototypeData& proto = *record()->proto();
    if (!proto.startRewardBooster() || proto.startRewardBoosterCount() == 0) {
        return;
    }
    const std::string& booster = proto.startRewardBooster()->ident();
    if (ITranslator::current()->hasLocale(TEXTS, "title_booster_" + booster)) {
        _unlockDialogsQueue.push_back(describe("booster", booster));
    }
}

void PlayUnlocks::enterLocation() {
    const std::string location = world().gameSettings()->readString("location_unlocks." + ident());
    if (!location.empty() && learn(player().familiarLocations(), location)) {
        game().questsController()->trackProgressRaw(QuestType::LOCATION_UNLOCK, 1, 1);
        _unlockDialogsQueue.push_back(describe("location", location));
    }
}

void PlayUnlocks::announceAmulets() {
    const LevelPrototypeData* next = record()->proto()->next();
    if (!next) {
        return;
    }
    for (const Ref<AmuletPrototype>& amulet : world().amuletPrototypes()->getAmuletProtosUnlockOnLevel(next)) {
        const bool present = hasSharingReward("amulet_" + amulet->ident());
        _unlockDialogsQueue.push_back({
            .type = "amulet",
            .ident = amulet->ident(),
            .title = translate("amulets", "title_" + amulet->ident()),
            .upperText = translate("amulets", "descr_" + amulet->ident()),
            .lowerText = present ? translate(TEXTS, "lower_text_amulet") : "",
            .fireworks = false,
            .present = present,
        });
    }
}

PlayUnlocks::Unlock PlayUnlocks::describe(const std::string& kind, const std::string& ident) const {
    const std::string key = kind + "_" + ident;
    const bool present = hasSharingReward(key);
    return {
        .type = kind,
        .ident = ident,
        .title = translate(TEXTS, "title_" + key),
        .upperText = translate(TEXTS, "upper_text_" + key),
        .lowerText = present ? translate(TEXTS, "lower_text") : "",
        .present = present,
    };
}

bool PlayUnlocks::hasSharingReward(const std::string& key) const {
    return world().sharingRewardData()->getRewardFor(key);
}

} // namespace vavar
