#include "mobile/ServerControllerMobile.h"

#include "gamePlatform/ApplicationProperties.h"
#include "runtime/base/Json.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"

#include <fmt/core.h>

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

std::string segments(const Idents& ids) {
    std::string path;
    for (const std::string& id : ids) {
        path += segment(id);
    }
    return path.empty() ? "/" : path;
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

bool countsAsAnswer(std::string_view text) {
    const Result<Value> value = parseJson(text);
    return value && value->toBool() && !value->has("error");
}

} // namespace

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

IServerController::Ident ServerControllerMobile::facebookSync(const Value& state, TextCallback onComplete,
                                                              TextCallback onFailure) {
    const auto report = [onComplete = std::move(onComplete),
                         onFailure = std::move(onFailure)](const HttpResponse& response) {
        if (response.ok()) {
            onComplete(response.body);
        } else {
            onFailure(response.error);
        }
    };
    const FormFields body = {{"data", toJson(state)}, {"id", state["id"].toString()}};
    HttpClient::current().send(requestTo("/player/sync" + tokenSegment(), body), {this, report});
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
    _friendsEarlierTexts = _friendsResponseTexts.size();
    _friendsThisLoad.clear();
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
    return sendIfSignedIn(EVENT_SERVER_TAKE_GIFTS_BY_ID, requestTo("/mail/get" + tokenSegment() + segments(mailIds)));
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
    HttpClient::current().send(requestTo("/player/rewardUnlock" + unlocked + tokenSegment()), {this, [] {}});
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
    return sendQuestRequest("questGetInfos", "/quester/getquest" + tokenSegment() + segments(ids));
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
    const HttpClient::Completion completion(
        this, [this, ident](const HttpResponse& response) { onResponse(ident, response); });
    HttpClient::current().send(request, {&owner, completion});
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

void ServerControllerMobile::onResponse(const Ident& ident, const HttpResponse& response) {
    if (!response.ok()) {
        answer(ident);
    } else if (isAnnounced(ident) && countsAsAnswer(response.body)) {
        answer(ident, response.body);
    }
}

void ServerControllerMobile::requestFriendsBatch() {
    Idents batch;
    while (!_friensQueryList.empty() && batch.size() < FRIENDS_PER_BATCH) {
        batch.push_back(std::move(_friensQueryList.front()));
        _friensQueryList.pop_front();
    }
    HttpClient::current().send(
        {.url = ApplicationProperties::BASE_SERVER_URL + "/player/getIDs" + segments(batch),
         .timeout = REQUEST_TIMEOUT},
        {&_friendsRequest, HttpClient::Completion(this, &ServerControllerMobile::onFriendsBatch)});
}

namespace {

/// The elements of a list one by one; any other value as one element.
void appendRecords(ValueArray& records, Value batch) {
    if (batch.isArray()) {
        ValueArray& items = batch.editItems();
        records.insert(records.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    } else {
        records.push_back(std::move(batch));
    }
}

} // namespace

void ServerControllerMobile::onFriendsBatch(const HttpResponse& response) {
    Result<Value> batch = parseJson(response.body);
    if (!response.ok() || !batch) {
        _friensQueryList.clear();
        answer(_friendsLoaderIdent);
        return;
    }
    _friendsResponseTexts.push_back(response.body);
    appendRecords(_friendsThisLoad, std::move(*batch));
    if (!_friensQueryList.empty()) {
        requestFriendsBatch();
        return;
    }
    // The records of the earlier loads come first, read again from their texts.
    ValueArray records;
    for (std::size_t text = 0; text < _friendsEarlierTexts; ++text) {
        appendRecords(records, *parseJson(_friendsResponseTexts[text]));
    }
    appendRecords(records, Value(std::exchange(_friendsThisLoad, {})));
    _friendsEarlierTexts = _friendsResponseTexts.size();
    answer(_friendsLoaderIdent, Value(std::move(records)));
}

void ServerControllerMobile::answer(std::string_view ident, Value data) {
    dispatchEvent(ServerControllerEvent(ServerControllerEvent::REQUEST_COMPLETE, ident, std::move(data)));
}

void ServerControllerMobile::answerNextFrame(std::string_view ident, Value data) {
    Scheduler::current().frames().afterFrames(
        1, {this, [this, ident = Ident(ident), data = std::move(data)] { answer(ident, data); }});
}

} // namespace vavar
