#pragma once

#include "environment/BaseEnvironmentMediator.h"
#include "mobile/social/FacebookSyncController.h"
#include "mobile/social/OpenGraphPrototypes.h"
#include "runtime/base/Deadline.h"

namespace vavar {

/// The phone's mediator: it carries social requests out with the social extension. It also owns
/// the sync controller, because only a synchronised player can post.
class FacebookMobileEnvironmentMediator final : public BaseEnvironmentMediator {
public:
    static constexpr std::size_t MAX_RECIPIENTS = 50;

    FacebookMobileEnvironmentMediator(const std::string& fbAppId, std::string_view fbOpenGraphPrototypes,
                                      IFacebookSyncControllerContext* syncContext);

    [[nodiscard]] FacebookSyncController* syncController() const { return _syncController; }

    /// The phone posts no scores.
    void saveScore(int, SocialCallback) override {}

private:
    void executeFunction(const SocialRequest& params) override;

    void work(const InviteRequest& request);
    void work(const WallPostRequest& request);
    void work(const LinkPostRequest& request);
    void work(const OpenGraphRequest& request);
    void work(const StatusRequest& request);
    /// For the other requests the phone has nothing to fetch or show.
    void work(const auto&) { answer({}); }

    void publish(std::string path, Value parameters);
    /// For a window of the network's, which answers when the player is done with it, however long
    /// they take: what they send there must not be counted as failed.
    [[nodiscard]] SocialExtension::Completion windowCompletion();
    /// For a request of the network's alone, which fails when its deadline passes, so that the
    /// next request goes.
    [[nodiscard]] SocialExtension::Completion limitedCompletion();
    void handler_facebookEvent(const Result<Value>& outcome);
    void onNoAnswer();
    void onSyncComplete(FacebookSyncEvent& event);

    Ref<FacebookSyncController> _syncController;
    OpenGraphPrototypes _prototypes;
    bool _postWaitsForSync = false;
    /// Owns the answer of the window that is open.
    Owner _window;
    Deadline _post;
};

} // namespace vavar
