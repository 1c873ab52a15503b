/*
 * Connects the player to the social network, one attempt at a time: login, authorisation with the
 * game server, a set of requests sent together, then a merge into the world over several frames.
 * The answers may come in any order; their handlers fill their own parts of _data and call
 * synchronize_checkComplete(), and the one that fills the last gap starts the merge. An attempt
 * ends with a COMPLETE event, for success or failure, sent after _data and the flags are reset.
 * What lasts on the device is the stored done flag, which isSynchronized() reads.
 */
#include "mobile/social/FacebookSyncController.h"

#include "mobile/social/formatUserInfo.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/base/OffFrame.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/HttpClient.h"

namespace vavar {

namespace {

constexpr const char* STORE = "fbSyncConfig";
constexpr const char* DONE_KEY = "synchronisationDone";
constexpr const char* PERMISSIONS = "public_profile, user_friends, publish_actions, email";
constexpr const char* FRIEND_FIELDS = "first_name, last_name, picture, installed, gender, locale, link";
// Indexed by the value of LoginOutcome, so the order must follow that enum; a value past the end
// makes at() throw.
constexpr std::array LOGIN_OUTCOMES{"Logged in", "Login cancelled", "Login failed"};

SocialExtension& extension() {
    return *SocialExtension::installed();
}

void storeDone(bool done) {
    KeyValueStore& store = FileSystem::current().store(STORE);
    store.set(DONE_KEY, done);
    store.flush();
}

Value profileWithPublicPicture(const Value& user) {
    return formatUserInfo(user, extension().pictureAddress(user["id"].toString()));
}

} // namespace

FacebookSyncController::FacebookSyncController(IFacebookSyncControllerContext* context, Milliseconds timeout,
                                               bool verbose)
    : _context(context), _timeout(timeout), _verbose(verbose) {}

// Read from the store, so it holds over restarts. A failed attempt does not clear it, save where
// the network has refused the player: one who synchronised before and now meets a time-out still
// counts as synchronised.
bool FacebookSyncController::isSynchronized() const {
    return FileSystem::current().store(STORE).get(DONE_KEY).toBool();
}

void FacebookSyncController::synchronize() {
    if (_synchronizing) {
        return;
    }
    if (SocialExtension::installed()) {
        synchronize_begin();
    } else {
        fail(FacebookSyncEvent::NET_REACH_NOT_SUPPORTED);
    }
}

void FacebookSyncController::synchronize_begin() {
    _synchronizing = true;
    _tries = 0;
    dispatchEvent(FacebookSyncEvent(FacebookSyncEvent::BEGIN));

    if (!_context->hasGod()) {
        failSoon(FacebookSyncEvent::GOD_NOT_EXISTS);
    } else if (!_context->hasWiFi()) {
        failSoon(FacebookSyncEvent::WIFI_NOT_AVAILABLE);
    } else {
        synchronize_facebookAuthentication();
    }
}

void FacebookSyncController::synchronize_facebookAuthentication() {
    log("Start facebook authentication");
    if (extension().isLoggedIn()) {
        log("Already authenticated");
        synchronize_facebookAuthenticationEnd();
        return;
    }
    log("Open facebook for authentication");
    // No time-out covers the login: the player takes as long over it as they like, and the network's
    // window, which they can always cancel, answers when they are done.
    using Outcome = SocialExtension::LoginOutcome;
    // The outcome is only logged. What decides is isLoggedIn(), asked in the next step, which the
    // path of a player already logged in goes through too.
    extension().logIn(PERMISSIONS, duringSync<Outcome>([this](Outcome outcome) {
                          log(LOGIN_OUTCOMES.at(static_cast<std::size_t>(outcome)));
                          synchronize_facebookAuthenticationEnd();
                      }));
}

void FacebookSyncController::synchronize_facebookAuthenticationEnd() {
    log("End facebook authentication");
    if (!extension().isLoggedIn()) {
        // The network has refused the player, and that alone ends a connection: an attempt cut
        // short by a kill, the server or the network is tried again at the next start.
        storeDone(false);
        fail(FacebookSyncEvent::NET_REACH_AUTHORIZATION_FAIL);
        return;
    }
    _data.facebookToken = extension().accessToken();
    log("Start server authorization");
    // One time limit for everything from here to the start of the merge: further tries of the
    // authorisation do not renew it.
    _timeout.start(duringSync<>([this] { fail(FacebookSyncEvent::TIMEOUT); }));
    synchronize_serverAuthorization();
}

void FacebookSyncController::synchronize_serverAuthorization() {
    if (_tries >= CONNECTION_MAX_TRIES) {
        log(fmt::format("Server exhausted after {} tries", _tries));
        fail(FacebookSyncEvent::SERVER_AUTH_FAIL);
        return;
    }
    // Counts from zero: with a limit of 3 the log would show tries #0, #1 and #2, and the next
    // call would fail with SERVER_AUTH_FAIL.
    log(fmt::format("Server authorization try #{}", _tries++));
    HttpClient::current().send(
        {.url = _context->BASE_SERVER_URL() + "/fb/auth/" + encodeUriComponent(*_data.facebookToken)},
        duringSync<HttpResponse&>(&FacebookSyncController::handler_serverAuthEvent));
}

// Only a failed request is tried again, at once and up to the limit. A good response that holds no
// JSON or no token ends the attempt in readServerToken().
void FacebookSyncController::handler_serverAuthEvent(HttpResponse& response) {
    if (!response.ok()) {
        log("Server authorization request fail");
        synchronize_serverAuthorization();
        return;
    }
    log("Server authorization response");
    // Read off the frame, as every answer of the game server is, however long it is.
    workOffFrame<Result<Value>>([body = std::move(response.body)] { return parseJson(body); },
                                duringSync<Result<Value>&>(&FacebookSyncController::readServerToken));
}

void FacebookSyncController::readServerToken(const Result<Value>& answer) {
    if (!answer || answer->isNull()) {
        fail(FacebookSyncEvent::SERVER_INVALID_JSON);
        return;
    }
    _data.serverToken = (*answer)["token"].toString();
    _context->set_SERVER_TOKEN(*_data.serverToken);
    if (_data.serverToken->empty()) {
        fail(FacebookSyncEvent::SERVER_TOKEN_IS_NULL);
    } else {
        synchronize_fetch();
    }
}

// Sends five requests together; a sixth, for the friends' game records, follows from
// handler_fbFriends(), which has their ids. getGiftedFriends() is given no failure callback, so if
// it stays silent the time-out ends the attempt.
void FacebookSyncController::synchronize_fetch() {
    _context->facebookSync(duringSync<Value&>(&FacebookSyncController::handler_serverSyncSuccess),
                           duringSync<>([this] { fail(FacebookSyncEvent::SERVER_CALL_FACEBOOK_SYNC_FAIL); }));
    _context->getGiftedFriends(duringSync<Value&>(&FacebookSyncController::handler_serverGetGiftedFriends));

    const Value fields = Value::object({{"fields", FRIEND_FIELDS}});
    askGraph("/me", {}, &FacebookSyncController::handler_fbProfile);
    askGraph("/me/friends", fields, &FacebookSyncController::handler_fbFriends);
    askGraph("/me/invitable_friends", fields, &FacebookSyncController::handler_fbInvitableFriends);
}

void FacebookSyncController::askGraph(std::string path, Value parameters,
                                      void (FacebookSyncController::*handler)(const Value&)) {
    const auto onAnswer = [this, handler](const Result<Value>& answer) {
        if (answer) {
            (this->*handler)(*answer);
        } else {
            fail(FacebookSyncEvent::NET_REACH_REQUEST_FAIL);
        }
    };
    extension().requestGraph({.path = std::move(path), .parameters = std::move(parameters)},
                             duringSync<const Result<Value>&>(onAnswer));
}

void FacebookSyncController::handler_serverSyncSuccess(Value& answer) {
    if (answer.isAbsent() || answer.has("error")) {
        fail(FacebookSyncEvent::SERVER_CALL_FACEBOOK_SYNC_FAIL);
        return;
    }
    log("Server call facebookSync() success");
    _data.godServerState = Value::object();
    // What a device of the account has credited, so that no other credits it again.
    for (const char* key : {"id", "levels", "creditedPurchases", "creditedMails"}) {
        // Values are moved out of the answer rather than copied, as the levels can be many. A key
        // whose value converts to false stays unset, which is why readServerRecord() checks for
        // "id" before it reads it.
        if (answer[key].toBool()) {
            _data.godServerState->set(key, std::move(answer.at(key)));
        }
    }
    synchronize_checkComplete();
}

void FacebookSyncController::handler_serverGetGiftedFriends(Value& data) {
    log("Server call giftedFriends() success");
    using Ids = std::unordered_set<std::string>;
    // A list of a million ids takes a second to go through, and as long to free.
    workOffFrame<Ids>(
        [list = std::move(data)] {
            // Works on a list of its own and touches no member, as it runs beside the frame.
            // Repeated ids fold into one, and the merge looks each friend up in the set.
            Ids ids;
            for (const Value& id : list.items()) {
                ids.insert(id.toString());
            }
            return ids;
        },
        duringSync<Ids&>([this](Ids& ids) {
            _data.giftedFriendsId = std::move(ids);
            synchronize_checkComplete();
        }));
}

void FacebookSyncController::handler_fbProfile(const Value& user) {
    log("Facebook /me success");
    _data.godSocialState = profileWithPublicPicture(user);
    synchronize_checkComplete();
}

void FacebookSyncController::handler_fbFriends(const Value& answer) {
    auto& profiles = _data.appFriendsSocialState.emplace();
    std::vector<std::string> ids;
    for (const Value& user : answer["data"].items()) {
        profiles.push_back(profileWithPublicPicture(user));
        ids.push_back(user["id"].toString());
    }
    log(fmt::format("Facebook /friends success, friends count = {}", ids.size()));
    if (ids.empty()) {
        // With no ids there is no request: the empty list stands for the answer, which would
        // otherwise be waited for until the time-out.
        _data.appFriendsServerState.emplace();
    } else {
        _context->loadFriendsInfo(ids, duringSync<Value&>(&FacebookSyncController::handler_serverFriendsInfo));
    }
    synchronize_checkComplete();
}

void FacebookSyncController::handler_fbInvitableFriends(const Value& answer) {
    auto& profiles = _data.invitableFriendsSocialState.emplace();
    for (const Value& user : answer["data"].items()) {
        profiles.push_back(formatUserInfo(user));
    }
    log(fmt::format("Facebook /invitable_friends success, friend count = {}", profiles.size()));
    synchronize_checkComplete();
}

void FacebookSyncController::handler_serverFriendsInfo(Value& data) {
    // An answer that is no array counts as an empty list and does not fail the attempt: the
    // friends are then added with their social profile alone.
    _data.appFriendsServerState = data.isArray() ? std::move(data.editItems()) : ValueArray{};
    // A mismatch is only logged. The merge finds records by id, not by position, so with 10
    // friends and 8 records two friends simply have no game record.
    if (_data.appFriendsServerState->size() != _data.appFriendsSocialState->size()) {
        log("Warning: appFriendsServerState.length != appFriendsSocialState.length, may be appId is wrong?");
    }
    synchronize_checkComplete();
}

void FacebookSyncController::synchronize_checkComplete() {
    if (_merging) {
        return;
    }
    if (!_data.isComplete()) {
        log("SyncData is not ready needed: " + join(_data.empty(), ","));
        return;
    }
    log("SyncData is ready begin data synchronization");
    _merging = true;
    // The time-out bounds the waits on the network, which are over. The merge's parts are bounded
    // and end of themselves; cut off, they would leave the world half merged.
    _timeout.close();
    synchronize_merge(true);
}

// A crowd of friends is read over several frames, behind the connecting screen, with the time limit
// of the synchronisation closed.
void FacebookSyncController::synchronize_merge(bool begin) {
    bool done = false;
    try {
        // False means that parts are left, and the next is asked for one frame later. The same
        // _data is passed each time and must stay in place until the last, since SyncMerge holds a
        // reference to it.
        done = _context->complete(_data, begin);
    } catch (const std::exception& error) {
        log(fmt::format("Error while data synchronization:\n{}", error.what()));
        fail(FacebookSyncEvent::DATA_PARSE_ERROR);
        return;
    }
    if (!done) {
        Scheduler::current().frames().afterFrames(1, duringSync<>([this] { synchronize_merge(false); }));
        return;
    }
    dispatchEventComplete(true);
}

// Leaves the failure to the scheduler, so that synchronize() returns to its caller before COMPLETE
// is dispatched. Only a view of `reason` is kept until then: pass a constant, not a temporary
// string.
void FacebookSyncController::failSoon(std::string_view reason) {
    Scheduler::current().after(1, duringSync<>([this, reason] { fail(reason); }));
}

void FacebookSyncController::dispatchEventComplete(bool success, std::string_view info) {
    if (success) {
        // Stored before the event goes out: the mediator's listener works a waiting post again at
        // once, and that asks isSynchronized(). With the flag still unset, the post would start
        // another synchronisation.
        storeDone(true);
    }
    // The state is cleared before the event, so a listener may call synchronize() from it. With
    // _synchronizing still set, that call would be dropped.
    _synchronizing = false;
    _merging = false;
    _attempt.cancelCallbacks();
    _timeout.close();
    // A crowd's lists take a while to free.
    letGoOffFrame(std::exchange(_data, {}));
    log(success ? "Dispatch isSuccess = true" : fmt::format("Dispatch isSuccess = false ({})", info));
    dispatchEvent(FacebookSyncEvent(FacebookSyncEvent::COMPLETE, success, info));
}

void FacebookSyncController::log(std::string_view message) const {
    if (_verbose) {
        logDebug("[FacebookSyncController] {}", message);
    }
}

} // namespace vavar
