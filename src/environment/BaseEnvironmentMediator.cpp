/*
 * Passes analytics straight to `StatisticManager` and runs social requests strictly one after
 * another. Each social method packs its arguments into a `SocialRequest` and queues it with its
 * callback. The item at the front is the one in progress and stays there until `callback` removes
 * it, so a queue that is not empty means busy. The subclass's `executeFunction` must lead to one
 * `answer` or `callback` for each request, at once or later, or everything behind it waits.
 */
#include "environment/BaseEnvironmentMediator.h"

#include "runtime/base/Errors.h"
#include "runtime/base/Log.h"
#include "statistic/StatisticManager.h"

namespace vavar {

std::string BaseEnvironmentMediator::uid() const {
    return StatisticManager::userId();
}

void BaseEnvironmentMediator::trackStreamPost(const std::string& trackingTag, const Subtypes& params) {
    StatisticManager::trackStreamPost(trackingTag, params);
}

// The default arguments stand on the interface's declaration alone, so a call made through this
// class must give all six.
void BaseEnvironmentMediator::trackEvent(const std::string& name, double level, double value, const std::string& st1,
                                         const std::string& st2, const std::string& st3) {
    StatisticManager::trackEvent(name, level, value, st1, st2, st3);
}

std::string BaseEnvironmentMediator::getUniqueTag(const std::string& hashKey) {
    return StatisticManager::getUniqueTag(hashKey);
}

void BaseEnvironmentMediator::trackInviteSent(const std::string& recipients, const std::string& trackingTag,
                                              const std::string& st1, const std::string& st2, const std::string& st3) {
    StatisticManager::trackInviteSent(recipients, trackingTag, st1, st2, st3);
}

void BaseEnvironmentMediator::trackUserInformation(const UserInformation& params) {
    StatisticManager::trackUserInformation(params);
}

void BaseEnvironmentMediator::trackAPA(const LoaderData& loaderData) {
    StatisticManager::trackAPA(loaderData);
}

void BaseEnvironmentMediator::trackError(const std::string& message) {
    StatisticManager::trackError(message);
}

void BaseEnvironmentMediator::initBaseTracking(const LoaderData& loaderData, DebugOutput debugOutput) {
    StatisticManager::initBaseTracking(loaderData, std::move(debugOutput));
}

void BaseEnvironmentMediator::changeApiKey(const std::string& newKey) {
    StatisticManager::changeApiKey(newKey);
}

int BaseEnvironmentMediator::getElapsedTime() {
    return StatisticManager::getElapsedTime();
}

// Not part of `IEnvironmentMediator`, so a caller that holds only the interface cannot reach it.
void BaseEnvironmentMediator::trackRevenue(const std::string& trackingTag, double value, const std::string& st1,
                                           const std::string& st2, const std::string& st3) {
    StatisticManager::trackRevenue(trackingTag, value, st1, st2, st3);
}

void BaseEnvironmentMediator::getFriends(SocialCallback callback) {
    enqueue(FriendsRequest{}, std::move(callback));
}

void BaseEnvironmentMediator::getUserInfo(std::string id, SocialCallback callback) {
    enqueue(UserInfoRequest{id}, std::move(callback));
}

void BaseEnvironmentMediator::showInviteBox(std::string title, std::string message, std::string to,
                                            std::vector<std::string> filters, InviteData data,
                                            SocialCallback callback) {
    // The fields are filled by position, so the order here must follow the struct's. Two swapped
    // strings would still compile.
    enqueue(InviteRequest{title, message, to, filters, data}, std::move(callback));
}

void BaseEnvironmentMediator::wallPost(std::string gameTitle, std::string gameLink, std::string pictureUrl,
                                       std::string caption, std::string description, std::string to,
                                       SocialCallback callback) {
    enqueue(WallPostRequest{gameTitle, gameLink, pictureUrl, caption, description, to}, std::move(callback));
}

void BaseEnvironmentMediator::zovozWallPost(std::string title, std::string description, std::string caption,
                                            std::string pictureURL, std::string linkURL, SocialCallback callback) {
    // `LinkPostRequest` has the description before the caption, while `WallPostRequest` has them
    // the other way round.
    enqueue(LinkPostRequest{title, description, caption, pictureURL, linkURL}, std::move(callback));
}

void BaseEnvironmentMediator::postOpenGraph(std::string ident, bool isExplicit, SocialCallback callback,
                                            std::vector<std::string> values) {
    enqueue(OpenGraphRequest{ident, isExplicit, values}, std::move(callback));
}

void BaseEnvironmentMediator::saveScore(int score, SocialCallback callback) {
    enqueue(ScoreRequest{score}, std::move(callback));
}

void BaseEnvironmentMediator::showPaymentBox(std::string title, std::string product, double externalPrice,
                                             double internalPrice, std::string pricePoint, SocialCallback callback) {
    enqueue(PaymentRequest{title, product, externalPrice, internalPrice, pricePoint}, std::move(callback));
}

void BaseEnvironmentMediator::setStatus(std::string newStatusText, SocialCallback callback) {
    enqueue(StatusRequest{newStatusText}, std::move(callback));
}

void BaseEnvironmentMediator::showRedeemBox(SocialCallback callback) {
    enqueue(RedeemRequest{}, std::move(callback));
}

// A length of one after the push means that nothing was in progress, so the work starts inside
// this call. With a request already at the front, the length is two or more and the new one waits
// for `callback`. Work that answers at once may have emptied the queue again before this returns.
void BaseEnvironmentMediator::enqueue(SocialRequest params, SocialCallback callback) {
    _queue.push_back({std::move(params), std::move(callback)});
    if (_queue.size() == 1) {
        nextRequest();
    }
}

void BaseEnvironmentMediator::nextRequest() {
    if (_queue.empty()) {
        return;
    }
    // A copy, because the work may end the request.
    const SocialRequest params = _queue.front().params;
    std::optional<std::string> failure;
    // A count and not a flag, because work that answers at once starts the next request from
    // within itself. If A does so, the count goes to 2 for B, back to 1 when B's work returns, and
    // to 0 after A's.
    ++_runningWork;
    try {
        executeFunction(params);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    --_runningWork;
    // Answered only after the count has gone down, so that the requester's callback does not see
    // this work as still running.
    if (failure) {
        logDebug("{}", *failure);
        answer({.error = *failure});
    }
}

// Drops the front request without telling its requester. `answer` already ends with this, so
// calling both for one request would drop the next one too.
void BaseEnvironmentMediator::callback() {
    if (!_queue.empty()) {
        _queue.pop_front();
        nextRequest();
    }
}

void BaseEnvironmentMediator::answer(const SocialAnswer& answer) {
    if (!_queue.empty()) {
        // The requester's callback may release the last other reference to this mediator, which is
        // still needed for the lines below.
        const Ref self(this);
        // The request is still at the front while its callback runs, so a new request made there
        // only joins the queue and starts from `callback`. Adding to the end of a deque leaves
        // references to its elements valid.
        guarded([&] { _queue.front().callbackFunction(answer); });
        callback();
    }
}

} // namespace vavar
