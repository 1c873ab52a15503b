/*
 * Joins the synchronisation code to the running game: it passes settings through, merges a
 * received record into the player in parts, and sends the server requests that a synchronisation
 * needs. The merge lives in `_merge` between calls of `complete`, which the caller repeats until
 * it returns true. Requests whose answers come as a shared server event are matched by ident, with
 * one `Owner` holding the wait for each kind.
 */
#include "mobile/services/FacebookSyncControllerContext.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "gamePlatform/data/quests/QuestType.h"
#include "gamePlatform/display/Application.h"
#include "mobile/services/mergeSyncData.h"
#include "runtime/base/Json.h"
#include "runtime/base/Memory.h"
#include "runtime/base/OffFrame.h"

namespace vavar {

namespace {

SystemController& root() {
    return *SystemController::current();
}

// Throws instead of returning null, so whatever goes through here, even `hasWiFi`, can throw when
// there is no server controller.
IServerController& server() {
    if (!root().serverController()) {
        throw Error("The game has stopped for maintenance");
    }
    return *root().serverController();
}

} // namespace

bool FacebookSyncControllerContext::hasWiFi() const {
    return server().hasWiFi();
}

bool FacebookSyncControllerContext::hasGod() const {
    return root().player() != nullptr;
}

void FacebookSyncControllerContext::set_SERVER_TOKEN(const std::string& token) {
    ApplicationProperties::LOCAL_TOKEN = token;
}

std::string FacebookSyncControllerContext::BASE_SERVER_URL() const {
    return ApplicationProperties::BASE_SERVER_URL;
}

std::uint32_t FacebookSyncControllerContext::ENVIRONMENT_CONFIG() const {
    return ApplicationProperties::ENVIRONMENT_CONFIG;
}

void FacebookSyncControllerContext::set_LOCALE_GENDER(const std::string& gender) {
    Application::locale()->setGender(gender);
}

// Does one part of the merge and returns true only in the call that finishes and saves it. `data`
// is read only when a merge starts; later calls carry on with the one in `_merge`.
bool FacebookSyncControllerContext::complete(FacebookSyncData& data, bool begin) {
    if (begin || !_merge) {
        // Dropped before the check for a player, so that a throw leaves no half-done merge to be
        // continued.
        _merge.reset();
        if (!hasGod()) {
            throw Error("There is no player");
        }
        _merge.emplace(*root().worldData(), data);
        _friendsRead = false;
    }
    if (!_friendsRead) {
        // Levels are not touched until `addFriends` returns false, because `||` stops at the first
        // true.
        if (_merge->addFriends(FRIENDS_PER_PART, FRIEND_BYTES_PER_PART) || _merge->addLevels(LEVELS_PER_PART)) {
            return false;
        }
        _friendsRead = true;
        // The friends' records have been let go of, and the map's pictures come next. A crowd, which
        // took parts of its own, gets a part for this too; a merge of one part ends in it, as ever.
        returnFreedMemory();
        // If the first call with `begin` reads everything, it also finishes. If reading takes
        // three calls, the third returns false here and a fourth finishes.
        if (!begin) {
            return false;
        }
    }
    // Whatever follows, this merge is over.
    std::optional<SyncMerge> merge = std::exchange(_merge, std::nullopt);
    merge->finish();
    GameController& game = *root().gameController();
    game.userController()->saveUser();
    const auto friendCount = static_cast<int>(root().player()->appFriendsIDs().size());
    game.questsController()->trackProgressRaw(QuestType::FRIENDS_COUNT, 0, friendCount);
    return true;
}

void FacebookSyncControllerContext::facebookSync(Callback<Value&> success, Callback<> failure) {
    IServerController& client = server();
    const Value state = root().gameController()->userController()->journal().outgoingState();
    const auto onAnswer = [this, success = std::move(success), failure](Value& answer) {
        // An absent answer counts as a failure, so the caller hears of it just as it does of a
        // failed request.
        if (answer.isAbsent()) {
            failure();
            return;
        }
        // A record may list any number of levels; those that no map places are dropped where it was read.
        workOffFrame<Value>(
            [answer = std::move(answer), placed = root().worldData()->maps()->placedLevels()]() mutable {
                keepPlacedLevels(answer, placed);
                return std::move(answer);
            },
            {this, [success](Value& record) { success(record); }});
    };
    client.facebookSync(state, {this, onAnswer}, {this, [failure] { failure(); }});
}

void FacebookSyncControllerContext::loadFriendsInfo(const std::vector<std::string>& ids, AnswerListener listener) {
    await(_friendsRequest, server().loadFriendsInfo(ids), std::move(listener));
}

void FacebookSyncControllerContext::getGiftedFriends(AnswerListener listener) {
    await(_giftedRequest, server().getGiftsFriends(), std::move(listener));
}

// Waits for the answer that carries `ident`; completions of other requests raise the same event
// and are passed over.
void FacebookSyncControllerContext::await(Owner& request, std::string ident, AnswerListener listener) {
    const auto onAnswer = [&request, ident = std::move(ident),
                           listener = std::move(listener)](ServerControllerEvent& answer) {
        if (answer.ident() == ident) {
            // Cancelled before the listener runs, because the listener may start a new request on
            // the same owner, and cancelling afterwards would drop that one.
            request.cancelCallbacks();
            listener(answer.editData());
        }
    };
    // A newer request of the same kind replaces the older wait, whose listener is then not called.
    request.cancelCallbacks();
    server().addEventListener(ServerControllerEvent::REQUEST_COMPLETE, {&request, onAnswer});
}

} // namespace vavar
