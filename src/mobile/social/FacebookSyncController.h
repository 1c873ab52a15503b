#pragma once

#include "mobile/extensions/SocialExtension.h"
#include "mobile/social/FacebookSyncEvent.h"
#include "mobile/social/IFacebookSyncControllerContext.h"
#include "runtime/base/Deadline.h"
#include "runtime/base/EventDispatcher.h"

namespace vavar {

struct HttpResponse;

/// Connects the player: logs in to Facebook, trades its token for the game server's, uploads the
/// state, gathers the friends, and hands it all to the context. Every attempt ends in exactly one
/// `FacebookSyncEvent::COMPLETE`. A success connects the player on the device, and only the social
/// network's refusal of the login ends that.
class FacebookSyncController final : public EventDispatcher {
public:
    static constexpr int CONNECTION_MAX_TRIES = 10;
    /// The time-out runs from the first request to the game server to the end of the attempt; the
    /// login before it has none.
    explicit FacebookSyncController(IFacebookSyncControllerContext* context,
                                    Milliseconds timeout = Deadline::OUTSIDE_WORLD, bool verbose = true);

    /// Does nothing while one runs.
    void synchronize();

    /// True from a successful attempt, in this run or an earlier one, until the social network
    /// refuses the login; a failed or unfinished attempt changes nothing.
    [[nodiscard]] bool isSynchronized() const;
    [[nodiscard]] bool isSynchronizing() const { return _synchronizing; }

private:
    void synchronize_begin();
    void synchronize_facebookAuthentication();
    void synchronize_facebookAuthenticationEnd();
    void synchronize_serverAuthorization();
    void synchronize_fetch();
    void synchronize_checkComplete();
    /// The next part of the merge; `begin` for the first.
    void synchronize_merge(bool begin);

    void handler_serverAuthEvent(HttpResponse& response);
    void readServerToken(const Result<Value>& answer);
    void handler_serverSyncSuccess(Value& answer);
    void handler_serverGetGiftedFriends(Value& data);
    void handler_serverFriendsInfo(Value& data);
    void handler_fbProfile(const Value& user);
    void handler_fbFriends(const Value& answer);
    void handler_fbInvitableFriends(const Value& answer);

    void askGraph(std::string path, Value parameters, void (FacebookSyncController::*handler)(const Value&));
    void failSoon(std::string_view reason);
    void fail(std::string_view reason) { dispatchEventComplete(false, reason); }
    void dispatchEventComplete(bool success, std::string_view info = {});
    void log(std::string_view message) const;

    /// A callback that is dropped when this attempt ends, so that a late answer changes nothing.
    template <class... Args, class Handler>
    [[nodiscard]] Callback<Args...> duringSync(Handler handler) {
        return {&_attempt, Callback<Args...>(this, std::move(handler))};
    }

    Ref<IFacebookSyncControllerContext> _context;
    Deadline _timeout;
    bool _verbose;

    Owner _attempt;
    /// The collected data is being merged, and must not change.
    bool _merging = false;
    FacebookSyncData _data;
    int _tries = 0;
    bool _synchronizing = false;
};

} // namespace vavar
