/*
 * Adds what a win unlocks to the player's lists and collects a note for each dialog to come. It
 * runs within the ledger's credit, which may happen several times in one play. Obstacles and
 * locations are therefore kept from repeating by a counter and by the player's lists of known
 * ones, while the booster and amulets rely on the caller's first-pass flag.
 */
#include "gamePlatform/controllers/gfx/PlayUnlocks.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/gfx/IGamePrototype.h"
#include "gamePlatform/data/quests/QuestType.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/base/Strings.h"

#include <algorithm>

namespace vavar {

namespace {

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

void PlayUnlocks::credit(const IGamePrototype& game, bool isFirstPass, std::size_t& obstaclesMet) {
    meetObstacles(game, obstaclesMet);
    if (isFirstPass) {
        creditStartBooster();
    }
    enterLocation();
    if (isFirstPass) {
        noteAmulets();
    }
    std::vector<UnlockNews>& unseen = player().unseenUnlocks();
    // Appended in reverse, since the last note is shown first. If an obstacle, a booster and a
    // location were found in that order, the list ends with location, booster, obstacle, and the
    // obstacle is shown first.
    unseen.insert(unseen.end(), _found.rbegin(), _found.rend());
}

void PlayUnlocks::meetObstacles(const IGamePrototype& game, std::size_t& obstaclesMet) {
    const MapPrototype* map = world().maps()->getMapWithLevel(ident());
    const std::vector<std::string> obstacles = game.obstaclesList();
    // The counter belongs to the caller and survives between credits. If 3 were credited and the
    // list now has 5, only indexes 3 and 4 are handled, which relies on the game adding new
    // obstacles at the end.
    for (; obstaclesMet < obstacles.size(); ++obstaclesMet) {
        std::string obstacle = obstacles[obstaclesMet];
        if (map && obstacle == MAP_BOSS) {
            // Renamed before the quest id is looked up, so both the lookup and the player's list
            // use the map's own boss. A map called "Farm" gives "boss_farm".
            obstacle = "boss_" + toLower(map->ident());
        }
        meetObstacle(obstacle, game.getObstacleQuestIdByIdent(obstacle), map);
    }
}

void PlayUnlocks::meetObstacle(const std::string& obstacle, int questId, const MapPrototype* map) {
    // Told for every obstacle met, whereas the steps after the test below happen just once per
    // player.
    trackProgress(QuestType::OBSTACLE_DROPPED, questId, 1, map ? map->questAreaId() : 0);
    if (!learn(player().familiarObstacles(), obstacle)) {
        return;
    }
    trackProgress(QuestType::OBSTACLE_ENCOUNT, questId, 1);
    const ObstaclePrototype* proto = world().obstaclePrototypes()->getProtoByIdent(obstacle);
    const bool isBoss = proto ? proto->isBoss() : obstacle.starts_with("boss_");
    _found.push_back({isBoss ? "boss" : "obstacle", obstacle});
}

void PlayUnlocks::creditStartBooster() {
    const LevelPrototypeData& proto = *record()->proto();
    if (!proto.startRewardBooster() || proto.startRewardBoosterCount() == 0) {
        return;
    }
    const std::string& booster = proto.startRewardBooster()->ident();
    player().boosters()->getBoosterByIdent(booster)->add(proto.startRewardBoosterCount());
    // The boosters are already added at this point; a missing title only leaves out the dialog.
    if (ITranslator::current()->hasLocale("unlock_window", "title_booster_" + booster)) {
        _found.push_back({"booster", booster});
    }
}

void PlayUnlocks::enterLocation() {
    const std::string location = world().gameSettings()->readString("location_unlocks." + ident());
    // Tried on every credit, first pass or not; learn keeps a known location from being announced
    // again.
    if (!location.empty() && learn(player().familiarLocations(), location)) {
        trackProgress(QuestType::LOCATION_UNLOCK, 1, 1);
        _found.push_back({"location", location});
    }
}

void PlayUnlocks::noteAmulets() {
    // The last level has no next one, and so no amulets to announce.
    if (const LevelPrototypeData* next = record()->proto()->next()) {
        for (const Ref<AmuletPrototype>& amulet : world().amuletPrototypes()->getAmuletProtosUnlockOnLevel(next)) {
            _found.push_back({"amulet", amulet->ident()});
        }
    }
}

void PlayUnlocks::trackProgress(int itemType, int itemId, int count, int area) {
    game().userController()->journal().tellProgress(itemType, itemId, count, area);
}

} // namespace vavar
