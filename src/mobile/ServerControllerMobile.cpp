#include "mobile/ServerControllerMobile.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/data/OutsideRecords.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/base/OffFrame.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"

#include <fmt/core.h>

#include <array>
#include <limits>
#include <span>

namespace vavar {

namespace {

constexpr std::size_t FRIENDS_PER_BATCH = 50;
/// As long as a request may take at all, so that a silent server ends a synchronisation, whose
/// time-out began before its requests, with that time-out.
constexpr Milliseconds REQUEST_TIMEOUT = HttpRequest::DEFAULT_LIMIT;

bool isSignedIn() {
    return !ApplicationProperties::BASE_SERVER_URL.empty() && !ApplicationProperties::LOCAL_TOKEN.empty();
}

/// One step of a path, with its slash. Whatever the text holds, it cannot become another step.
std::string segment(std::string_view text) {
    if (text == "." || text == "..") {
        return "/" + replaceAll(text, ".", "%2E");
    }
    return "/" + (text.empty() ? "null" : encodeUriComponent(text));
}

std::string tokenSegment() {
    return segment(ApplicationProperties::LOCAL_TOKEN);
}

/// What a URL of the game server holds besides its path: "?anticache=" and the moment.
constexpr std::size_t ANTICACHE_ROOM = 32;

/// The steps of as many of the ids, from the first, as one request takes: at most `most`, and as
/// many as keep its URL within `MOST_URL_BYTES` when the rest of it has `fixed` bytes, but at
/// least one, which no id of a list the game keeps can make too long.
struct Steps {
    std::string path;
    std::size_t taken = 0;
};

template <class Iterator>
Steps stepsThatFit(std::size_t fixed, Iterator first, Iterator last,
                   std::size_t most = std::numeric_limits<std::size_t>::max()) {
    Steps steps;
    for (; first != last && steps.taken < most; ++first) {
        const std::string step = segment(*first);
        if (steps.taken > 0 && fixed + steps.path.size() + step.size() > ServerControllerMobile::MOST_URL_BYTES) {
            break;
        }
        steps.path += step;
        ++steps.taken;
    }
    return steps;
}

/// The paths of the requests that ask for all the ids after `route`, each within the bound; one
/// ending in "/" for none.
std::vector<std::string> pathsOf(const std::string& route, const Idents& ids) {
    const std::size_t fixed = ApplicationProperties::BASE_SERVER_URL.size() + route.size() + ANTICACHE_ROOM;
    std::vector<std::string> paths;
    for (auto first = ids.begin(); first != ids.end();) {
        Steps steps = stepsThatFit(fixed, first, ids.end());
        paths.push_back(route + steps.path);
        first += static_cast<std::ptrdiff_t>(steps.taken);
    }
    if (paths.empty()) {
        paths.push_back(route + "/");
    }
    return paths;
}

/// With a body the request is a POST.
HttpRequest requestTo(const std::string& path, std::optional<FormFields> body = {},
                      Milliseconds now = Scheduler::current().now()) {
    return {
        .url = fmt::format("{}{}?anticache={}", ApplicationProperties::BASE_SERVER_URL, path, now),
        .method = body ? HttpRequest::Method::post : HttpRequest::Method::get,
        .fields = std::move(body).value_or(FormFields()),
        .timeout = REQUEST_TIMEOUT,
    };
}

FormFields messageFields(std::string_view message, std::string_view recipients) {
    return {{"msg", std::string(message)}, {"to", toJson(listOf(split(recipients, ",")))}};
}

bool isAnnounced(std::string_view ident) {
    return ident == IServerController::EVENT_SERVER_CHECK_GIFTS ||
           ident == IServerController::EVENT_SERVER_TAKE_GIFTS_BY_ID ||
           ident == IServerController::EVENT_SERVER_GET_GIFTS_FRIENDS;
}

bool countsAsAnswer(const Value& value) {
    return value.toBool() && !value.has("error");
}

/// Absent when the text is empty or not JSON. Broken UTF-8 is mended here too, which may make the
/// text three times as long.
Value parsed(const std::string& text) {
    Result<Value> value = parseJson(text);
    return value ? *std::move(value) : Value();
}

/// Of a friend's record, what the game shows or uses of a friend: who they are and their picture
/// (the profile's own fields), their levels with the scores and stars, which place the map's
/// avatars, the leaderboards, the brags and the gates that count friends, and when they came and
/// last played, which choose the friends to ask. The rest of the saved state that the server keeps
/// for them (money, lives, boosters, settings, the purchases and letters credited, lists of their
/// own friends, the attempts at each level, which ease only the player's own levels) is theirs
/// alone, and is read past.
bool keptOfFriend(std::span<const std::string_view> keys) {
    static constexpr std::array RECORD = {"id",   "firstName", "lastName", "name",          "gender",     "link",
                                          "icon", "installed", "levels",   "lastLoginTime", "dateCreated"};
    static constexpr std::array LEVEL = {"ident", "points", "starsNum"};
    const auto among = [](const auto& names, std::string_view key) { return std::ranges::count(names, key) > 0; };
    if (keys.size() == 1) {
        return among(RECORD, keys[0]);
    }
    if (keys[0] == "levels") {
        return keys.size() == 2 && among(LEVEL, keys[1]);
    }
    return keys[0] == "icon" && keys.size() == 2 && keys[1] == "url";
}

/// The one way to the server. The answer is read off the frame, and `done` gets what `read` made of
/// it in a later turn, unless `owner` cancels first. Its text is moved there, not copied, and freed
/// there.
template <class Outcome, class Read>
void ask(const HttpRequest& request, const Owner& owner, Read read, std::function<void(Outcome&)> done) {
    const auto onResponse = [&owner, read = std::move(read), done = std::move(done)](HttpResponse& response) {
        workOffFrame<Outcome>([read, response = std::move(response)]() mutable { return read(response); },
                              Callback<Outcome&>(&owner, done));
    };
    HttpClient::current().send(request, {&owner, onResponse});
}

} // namespace

struct ServerControllerMobile::Answer {
    /// Why none came, if none did.
    std::string error;
    /// Absent when it was empty or is not JSON.
    Value value;
    bool empty = false;

    static Answer of(const HttpResponse& response) {
        if (!response.ok()) {
            return {.error = response.error};
        }
        return {.value = parsed(response.body), .empty = response.body.empty()};
    }
};

struct ServerControllerMobile::FriendsBatch {
    struct Size {
        std::size_t text = 0;
        std::size_t parsed = 0;
    };

    std::string error;
    /// The records of the ids that the batch asked for, each once and packed, and the size of each.
    ValueArray records;
    std::vector<Size> sizes;
    /// The other records that it held, and those that were too large.
    std::size_t passedOver = 0;

    /// A list gives its records, any other value one.
    static FriendsBatch of(const HttpResponse& response, std::unordered_set<std::string> asked,
                           std::size_t largestRecord) {
        if (!response.ok()) {
            return {.error = response.error};
        }
        Result<Value> read = parseJson(response.body, keptOfFriend);
        if (!read) {
            return {.error = "The answer is not JSON"};
        }
        Value answer = *std::move(read);
        FriendsBatch batch;
        const auto take = [&](Value& record) {
            const Size size{.parsed = record.footprint()};
            if (record.isObject() && size.parsed <= largestRecord && asked.erase(record["id"].toString()) > 0) {
                // Held as its text until the merge reads it: the levels of a friend at the end of the
                // map take several times as much parsed.
                std::string text = toJson(record);
                batch.sizes.push_back({.text = text.size(), .parsed = size.parsed});
                batch.records.push_back(FRIEND_RECORDS.packed(record, std::move(text)));
            } else {
                ++batch.passedOver;
            }
        };
        if (answer.isArray()) {
            for (Value& record : answer.editItems()) {
                take(record);
            }
        } else {
            take(answer);
        }
        return batch;
    }
};

void ServerControllerMobile::init() {
    _serverTime = Scheduler::current().now();
    answerNextFrame(EVENT_SERVER_INIT);
}

Milliseconds ServerControllerMobile::serverTime() const {
    return _serverTime ? *_serverTime + Scheduler::current().uptime() : Scheduler::current().now();
}

bool ServerControllerMobile::hasWiFi() const {
    const HttpClient* network = HttpClient::installed();
    return network && network->isOnline();
}

IServerController::Ident ServerControllerMobile::loadPlayerInfo() {
    Ident ident = millisecondIdent();
    answerNextFrame(ident, _stateFile.load());
    return ident;
}

IServerController::Ident ServerControllerMobile::savePlayerInfo(const Value& state, std::string_view /*locale*/) {
    _stateFile.save(state);
    return millisecondIdent();
}

IServerController::Ident ServerControllerMobile::facebookSync(const Value& state, AnswerCallback onComplete,
                                                              TextCallback onFailure) {
    // The synchronisation's own upload comes after its authorisation has brought a token; an upload
    // of a start whose synchronisation failed would go to nobody's account.
    if (!isSignedIn()) {
        Scheduler::current().frames().afterFrames(
            1, {this, [onFailure = std::move(onFailure)] { onFailure("no token"); }});
        return "sync_" + millisecondIdent();
    }
    const auto report = [onComplete = std::move(onComplete), onFailure = std::move(onFailure)](Answer& answer) {
        if (!answer.error.empty()) {
            onFailure(answer.error);
            return;
        }
        if (answer.empty) {
            answer.value = Value::object();
        }
        onComplete(answer.value);
    };
    const FormFields body = {{"data", toJson(state)}, {"id", state["id"].toString()}};
    ask<Answer>(requestTo("/player/sync" + tokenSegment(), body), *this, &Answer::of, report);
    return "sync_" + millisecondIdent();
}

IServerController::Ident ServerControllerMobile::loadFriendsInfo(const Idents& ids) {
    if (ids.empty()) {
        return {};
    }
    if (_friendsLoaderIdent.empty()) {
        _friendsLoaderIdent = millisecondIdent();
    }
    _friensQueryList.assign(ids.begin(), ids.end());
    _friendsRecords.clear();
    _friendsKept.clear();
    _friendsBytes = 0;
    _friendsParsedBytes = 0;
    _friendsPassedOver = 0;
    _friendsRequest.cancelCallbacks();
    requestFriendsBatch();
    return _friendsLoaderIdent;
}

IServerController::Ident ServerControllerMobile::checkGifts() {
    if (!isSignedIn()) {
        answerNextFrame(EVENT_SERVER_CHECK_GIFTS, Value::object());
    }
    return sendIfSignedIn(EVENT_SERVER_CHECK_GIFTS, requestTo("/mail/list/3" + tokenSegment()));
}

IServerController::Ident ServerControllerMobile::takeGiftsById(const Idents& mailIds) {
    // Each batch is answered on its own: one that fails leaves only its letters with the server.
    for (const std::string& path : pathsOf("/mail/get" + tokenSegment(), mailIds)) {
        sendIfSignedIn(EVENT_SERVER_TAKE_GIFTS_BY_ID, requestTo(path));
    }
    return Ident(EVENT_SERVER_TAKE_GIFTS_BY_ID);
}

IServerController::Ident ServerControllerMobile::getGiftsFriends() {
    Ident ident(EVENT_SERVER_GET_GIFTS_FRIENDS);
    _giftsFriendsRequest.cancelCallbacks();
    if (!isSignedIn()) {
        answerNextFrame(ident);
        return ident;
    }
    return send(ident, requestTo("/player/get/giftsSent" + tokenSegment()), _giftsFriendsRequest);
}

IServerController::Ident ServerControllerMobile::sendGift(std::string_view giftId, std::string_view recipients) {
    return sendIfSignedIn("sendGift",
                          requestTo("/player/sendGift" + tokenSegment(), messageFields(giftId, recipients)));
}

IServerController::Ident ServerControllerMobile::sendRequest(std::string_view requestId, std::string_view recipients,
                                                             const Value& extraData, bool readOnly) {
    FormFields body = messageFields(requestId, recipients);
    if (extraData.hasValue()) {
        body.push_back({"addData", toJson(extraData)});
    }
    if (readOnly) {
        body.push_back({"readOnly", "true"});
    }
    return sendIfSignedIn("sendRequest", requestTo("/player/sendRequest" + tokenSegment(), std::move(body)));
}

IServerController::Ident ServerControllerMobile::askRewardForUnlock(std::string_view type, std::string_view value) {
    const std::string unlocked = segment(fmt::format("{}_{}", type, value));
    // The reward arrives by mail, so not even a failure is announced.
    ask<Answer>(requestTo("/player/rewardUnlock" + unlocked + tokenSegment()), *this, &Answer::of, [](Answer&) {});
    return Ident(EVENT_SERVER_REWARD_UNLOCK);
}

IServerController::Ident ServerControllerMobile::questCheckUser() {
    return sendQuestRequest("questCheckUser", "/quester/checkuser" + tokenSegment());
}

IServerController::Ident ServerControllerMobile::questGetAvailable() {
    return sendQuestRequest("questGetAvailable", "/quester/getuserquests" + tokenSegment());
}

IServerController::Ident ServerControllerMobile::questGetInfos(const std::vector<int>& questIds) {
    Idents ids;
    for (const int id : questIds) {
        ids.push_back(std::to_string(id));
    }
    // The quests held are few enough for one request; more would go in several under one ident.
    Ident ident;
    for (const std::string& path : pathsOf("/quester/getquest" + tokenSegment(), ids)) {
        ident = sendQuestRequest("questGetInfos", path);
    }
    return ident;
}

IServerController::Ident ServerControllerMobile::questTrack(const std::vector<QuestProgress>& progress) {
    FormFields body;
    for (const QuestProgress& item : progress) {
        body.push_back({std::to_string(body.size()), toJson(item.toJSON())});
    }
    return sendQuestRequest("questTrack", "/quester/batchprogress" + tokenSegment(), std::move(body));
}

IServerController::Ident ServerControllerMobile::questComplete(int questId) {
    return sendQuestRequest("questComplete",
                            "/quester/completeQuest" + tokenSegment() + segment(std::to_string(questId)));
}

IServerController::Ident ServerControllerMobile::millisecondIdent() {
    return std::to_string(Scheduler::current().now() % 1000);
}

IServerController::Ident ServerControllerMobile::send(const Ident& ident, const HttpRequest& request,
                                                      const Owner& owner) {
    // Only an answer that is announced is handed over: a string as its JSON text, as ever.
    const auto read = [announced = isAnnounced(ident)](const HttpResponse& response) {
        Answer answer = Answer::of(response);
        if (!announced || !countsAsAnswer(answer.value)) {
            answer.value = Value();
        } else if (answer.value.isString()) {
            answer.value = toJson(answer.value);
        }
        return answer;
    };
    ask<Answer>(request, owner, read, [this, ident](Answer& answer) { onResponse(ident, answer); });
    return ident;
}

IServerController::Ident ServerControllerMobile::sendIfSignedIn(std::string_view ident, const HttpRequest& request) {
    return isSignedIn() ? send(Ident(ident), request, *this) : Ident(ident);
}

IServerController::Ident ServerControllerMobile::sendQuestRequest(std::string_view operation, const std::string& path,
                                                                  std::optional<FormFields> body) {
    const Milliseconds now = Scheduler::current().now();
    return send(fmt::format("{}{}", operation, now), requestTo(path, std::move(body), now), *this);
}

void ServerControllerMobile::onResponse(const Ident& ident, Answer& answer) {
    // A take of letters that the server refused, or answered with nothing that can be read, left
    // them in the mailbox as a failed one does.
    if (!answer.error.empty() || (ident == EVENT_SERVER_TAKE_GIFTS_BY_ID && !answer.value.hasValue())) {
        this->answer(ident);
    } else if (answer.value.hasValue()) {
        ServerControllerEvent event(ServerControllerEvent::REQUEST_COMPLETE, ident, std::move(answer.value));
        dispatchEvent(event);
        // What the listeners left of it is freed where it was read, not in this frame.
        answer.value = std::move(event.editData());
    }
}

void ServerControllerMobile::requestFriendsBatch() {
    const std::string route = ApplicationProperties::BASE_SERVER_URL + "/player/getIDs";
    const Steps steps = stepsThatFit(route.size(), _friensQueryList.begin(), _friensQueryList.end(), FRIENDS_PER_BATCH);
    Idents batch;
    for (std::size_t taken = 0; taken < steps.taken; ++taken) {
        batch.push_back(std::move(_friensQueryList.front()));
        _friensQueryList.pop_front();
    }
    const HttpRequest request{.url = route + (batch.empty() ? "/" : steps.path), .timeout = REQUEST_TIMEOUT};
    const auto read = [asked = std::unordered_set<std::string>(batch.begin(), batch.end()),
                       largest = _friendsBound.parsedBytesEach](const HttpResponse& response) {
        return FriendsBatch::of(response, asked, largest);
    };
    ask<FriendsBatch>(request, _friendsRequest, read, [this](FriendsBatch& answer) { onFriendsBatch(answer); });
}

void ServerControllerMobile::onFriendsBatch(FriendsBatch& batch) {
    if (!batch.error.empty()) {
        _friensQueryList.clear();
        endFriendsLoad({});
        return;
    }
    _friendsPassedOver += batch.passedOver;
    for (std::size_t record = 0; record < batch.records.size(); ++record) {
        Value& found = batch.records[record];
        if (!_friendsKept.insert(found["id"].toString()).second) {
            ++_friendsPassedOver;
            continue;
        }
        const FriendsBatch::Size size = batch.sizes[record];
        if (_friendsRecords.size() == _friendsBound.records || _friendsBytes + size.text > _friendsBound.bytes ||
            _friendsParsedBytes + size.parsed > _friendsBound.parsedBytes) {
            // Enough: the rest of the load is not even asked for.
            const std::size_t left = batch.records.size() - record + _friensQueryList.size();
            logWarning("ServerControllerMobile: WARNING! The friends' records came to more than {}, {} bytes as text "
                       "or {} bytes parsed; those of {} more friends were passed over, and {} records that were not "
                       "asked for, came again or were too large",
                       _friendsBound.records, _friendsBound.bytes, _friendsBound.parsedBytes, left, _friendsPassedOver);
            _friendsPassedOver = 0;
            _friensQueryList.clear();
            break;
        }
        _friendsBytes += size.text;
        _friendsParsedBytes += size.parsed;
        _friendsRecords.push_back(std::move(found));
    }
    if (!_friensQueryList.empty()) {
        requestFriendsBatch();
        return;
    }
    if (_friendsPassedOver > 0) {
        logWarning("ServerControllerMobile: WARNING! The server's answers held {} friends' records that were not asked "
                   "for, that came again or that took more than {} bytes parsed; they were passed over",
                   _friendsPassedOver, _friendsBound.parsedBytesEach);
    }
    endFriendsLoad(Value(std::exchange(_friendsRecords, {})));
}

void ServerControllerMobile::endFriendsLoad(Value data) {
    _friendsKept.clear();
    _friendsBytes = 0;
    _friendsParsedBytes = 0;
    _friendsPassedOver = 0;
    answer(_friendsLoaderIdent, std::move(data));
}

void ServerControllerMobile::answer(std::string_view ident, Value data) {
    dispatchEvent(ServerControllerEvent(ServerControllerEvent::REQUEST_COMPLETE, ident, std::move(data)));
}

void ServerControllerMobile::answerNextFrame(std::string_view ident, Value data) {
    Scheduler::current().frames().afterFrames(
        1, {this, [this, ident = Ident(ident), data = std::move(data)] { answer(ident, data); }});
}

} // namespace vavar
