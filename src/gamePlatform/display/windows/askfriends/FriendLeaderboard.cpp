/*
 * Gathers the entries of a level's leaderboard and hands them to its controller. A refresh takes
 * the friends who play and have points, then the player on the same condition, and then fills the
 * places left on the page with random friends who do not play yet. Nothing works before
 * initializeBy, since refresh dereferences both the level and the controller that it sets. From
 * then on a successful Facebook sync builds the entries anew.
 */
#include "gamePlatform/display/windows/askfriends/FriendLeaderboard.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/gui/leaderboard/FriendLeaderboardController.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Random.h"
#include "runtime/base/Strings.h"

namespace vavar {

namespace {

using Entries = std::vector<LeaderboardEntry>;

void addIfScored(Entries& entries, UserData* user, const LevelPrototypeData& level) {
    // A level without a record has no points, and a crowd's records are not made just to say so.
    if (user && user->levels()->pointsOn(level) > 0) {
        entries.push_back({user, user->levels()->findHeld(level.ident())});
    }
}

void fillWithInvitable(Entries& entries, const WorldData& world) {
    const int wanted =
        toInt32(parseNumber(ApplicationProperties::getSkinProperty("ui.friendLeaderboard.usersPerPage")));
    Idents invitable = world.god()->nonAppFriendsIDs();
    // Only the places still free are drawn for, and a draw counts even if its id has no user: with
    // 5 wanted and 3 entries there are two draws, so two more entries at most. With more entries
    // than wanted the signed count is negative and nothing is drawn.
    for (auto draws = wanted - std::ssize(entries); draws > 0 && !invitable.empty(); --draws) {
        const auto drawn = invitable.begin() + Random::shared().below(static_cast<int>(invitable.size()));
        if (UserData* user = world.getUserById(*drawn)) {
            entries.push_back({user, nullptr});
        }
        // Leaves only the local copy, so that the same place cannot be drawn twice.
        invitable.erase(drawn);
    }
}

void trackInvitation() {
    SystemController::current()->trackEvent("Invite", NO_VALUE, "Interface", "Level_Start");
}

} // namespace

void FriendLeaderboard::initializeAllIn(const UIComponent& layout, LevelPrototypeData* level) {
    for (const auto& element : layout.childrenByReg(NamePattern("friendList"), false)) {
        if (auto* leaderboard = as<FriendLeaderboard>(element)) {
            leaderboard->initializeBy(level);
        }
    }
}

void FriendLeaderboard::initializeBy(LevelPrototypeData* level) {
    if (!level) {
        throw Error("Parameter level must be non-null");
    }
    // A second call would replace the controller without destroying the first, and would subscribe
    // to the sync again.
    if (_level) {
        throw Error("Leaderboard already initialized");
    }
    _level = level;
    _controller = make<FriendLeaderboardController>(this);
    _controller->controller()->addActionListener(UIActionTypes::OPEN_INVITE_FRIENDS, {this, &trackInvitation});
    FacebookSyncManager::instance().BROADCASTER_ON_SYNC_END_SUCCESS.add({this, &FriendLeaderboard::refresh});
    refresh();
}

bool FriendLeaderboard::isVertical() const {
    return vavar::contains(config()->input()[UIData::TARGET_IDENT].toString(), "Mobile");
}

void FriendLeaderboard::onDispose() {
    // An element that was never given its level has no controller.
    if (_controller) {
        _controller->destroy();
    }
    UIComponent::onDispose();
}

void FriendLeaderboard::refresh() {
    const WorldData& world = *SystemController::current()->worldData();
    Entries entries;
    for (const std::string& id : world.god()->appFriendsIDs()) {
        addIfScored(entries, world.getUserById(id), *_level);
    }
    addIfScored(entries, world.god(), *_level);
    fillWithInvitable(entries, world);
    _controller->setItems(std::move(entries));
}

} // namespace vavar
