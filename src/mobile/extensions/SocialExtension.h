#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Result.h"
#include "runtime/base/Value.h"
#include "runtime/io/Service.h"

namespace vavar {

/// The phone's link to the social network. A port implements it and installs one; on a device
/// without it `installed()` is null. Every answer comes in a later turn of the loop.
class SocialExtension : public Service<SocialExtension> {
public:
    enum class LoginOutcome { loggedIn, cancelled, failed };

    /// Gets the network's parsed answer, or a text that describes the failure or the cancellation.
    using Completion = Callback<const Result<Value>&>;

    struct GameRequest {
        std::string message;
        std::string title;
        /// Ids joined by ",". Without any, the dialog offers its own choice.
        std::string recipients;
        std::string actionType;
        std::string objectId;
    };

    struct Share {
        std::string name;
        std::string caption;
        std::string description;
        std::string link;
        std::string picture;
    };

    struct GraphRequest {
        std::string path;
        std::string method = "GET";
        Value parameters;
        std::string requiredPermission;
    };

    virtual ~SocialExtension() = default;

    virtual void initFacebook(const std::string& appId) = 0;

    [[nodiscard]] virtual bool isLoggedIn() const = 0;
    virtual void logIn(std::string_view permissions, Callback<LoginOutcome> onOutcome) = 0;
    /// It must stay out of the log and off the disk.
    [[nodiscard]] virtual std::string accessToken() const = 0;
    /// The public address of a user's picture, without a query.
    [[nodiscard]] virtual std::string pictureAddress(const std::string& userId) const = 0;

    virtual void requestGraph(const GraphRequest& request, Completion completion) = 0;
    /// The answer lists whom the request reached under "to".
    virtual void showRequestDialog(const GameRequest& request, Completion completion) = 0;
    virtual void showShareDialog(const Share& share, Completion completion) = 0;
};

} // namespace vavar
