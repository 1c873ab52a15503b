#include "mobile/social/FacebookMobileEnvironmentMediator.h"

#include "runtime/base/Random.h"
#include "runtime/base/Strings.h"

namespace vavar {

namespace {

SocialExtension& extension() {
    if (!SocialExtension::installed()) {
        throw Error("The social network is not supported on this device");
    }
    return *SocialExtension::installed();
}

/// The request dialog takes only so many; of more, a random choice is asked.
std::string limitRecipients(const std::string& to) {
    auto ids = split(to, ",");
    if (ids.size() < FacebookMobileEnvironmentMediator::MAX_RECIPIENTS) {
        return to;
    }
    Random::shared().shuffle(ids);
    ids.resize(FacebookMobileEnvironmentMediator::MAX_RECIPIENTS);
    return join(ids, ",");
}

SocialAnswer answerOf(const Result<Value>& outcome) {
    if (!outcome) {
        return {.error = outcome.error().empty() ? "The request failed" : outcome.error()};
    }
    const Value& body = *outcome;
    if (!body.isObject() || body.has("error")) {
        return {.error = "The social network refused the request"};
    }
    SocialAnswer answer{.request = body["request"].toString(), .id = body["id"].toString()};
    for (const Value& id : body["to"].items()) {
        answer.to.push_back(id.toString());
    }
    return answer;
}

} // namespace

FacebookMobileEnvironmentMediator::FacebookMobileEnvironmentMediator(const std::string& fbAppId,
                                                                     std::string_view fbOpenGraphPrototypes,
                                                                     IFacebookSyncControllerContext* syncContext)
    : _syncController(make<FacebookSyncController>(syncContext)), _prototypes(fbOpenGraphPrototypes) {
    _syncController->addEventListener(FacebookSyncEvent::COMPLETE,
                                      {this, &FacebookMobileEnvironmentMediator::onSyncComplete});
    if (SocialExtension::installed()) {
        extension().initFacebook(fbAppId);
    }
}

void FacebookMobileEnvironmentMediator::executeFunction(const SocialRequest& params) {
    std::visit([this](const auto& request) { work(request); }, params);
}

void FacebookMobileEnvironmentMediator::work(const InviteRequest& request) {
    SocialExtension::GameRequest dialog{request.message, request.title, limitRecipients(request.to)};
    if (!request.data.action_type.empty()) {
        dialog.actionType = request.data.action_type;
        dialog.objectId = request.data.object_id;
    }
    extension().showRequestDialog(dialog, windowCompletion());
}

void FacebookMobileEnvironmentMediator::work(const WallPostRequest& request) {
    extension().showShareDialog(
        {request.gameTitle, request.caption, request.description, request.gameLink, request.pictureUrl},
        windowCompletion());
}

void FacebookMobileEnvironmentMediator::work(const LinkPostRequest&) {
    // The phone posts no links, and an answer would be counted as a post.
    callback();
}

void FacebookMobileEnvironmentMediator::work(const OpenGraphRequest& request) {
    if (_syncController->isSynchronized()) {
        auto post = _prototypes.createSendObject(request);
        publish(std::move(post.graphPath), std::move(post.sendObject));
    } else if (request.isExplicit) {
        // The post is built once the player is synchronised: a missing prototype is found only then.
        _postWaitsForSync = true;
        _syncController->synchronize();
    } else {
        callback();
    }
}

void FacebookMobileEnvironmentMediator::work(const StatusRequest& request) {
    publish("/me/feed", Value::object({{"method", "POST"}, {"message", request.text}}));
}

void FacebookMobileEnvironmentMediator::publish(std::string path, Value parameters) {
    extension().requestGraph({std::move(path), "POST", std::move(parameters), "publish_actions"}, limitedCompletion());
}

SocialExtension::Completion FacebookMobileEnvironmentMediator::windowCompletion() {
    return {&_window, [this](const Result<Value>& outcome) {
                // A second answer must not end the request that is current by then.
                _window.cancelCallbacks();
                handler_facebookEvent(outcome);
            }};
}

SocialExtension::Completion FacebookMobileEnvironmentMediator::limitedCompletion() {
    // An answer that comes after the deadline must not end the request that is current by then.
    _post.start({this, &FacebookMobileEnvironmentMediator::onNoAnswer});
    return _post.answer(SocialExtension::Completion(this, &FacebookMobileEnvironmentMediator::handler_facebookEvent));
}

void FacebookMobileEnvironmentMediator::handler_facebookEvent(const Result<Value>& outcome) {
    answer(answerOf(outcome));
}

void FacebookMobileEnvironmentMediator::onNoAnswer() {
    answer({.error = "The social network did not answer"});
}

void FacebookMobileEnvironmentMediator::onSyncComplete(FacebookSyncEvent& event) {
    // Only the post that asked for this synchronisation is worked again: any other current request
    // would be carried out twice.
    if (!std::exchange(_postWaitsForSync, false)) {
        return;
    }
    // A post left waiting for a later success would hold every social request behind it for as long
    // as the player stays logged out, so a failed synchronisation ends it with the failure.
    if (event.success) {
        nextRequest();
    } else {
        answer({.error = event.info});
    }
}

} // namespace vavar
