#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Value.h"

#include <string>
#include <variant>
#include <vector>

// What the game can ask of the social network, and what comes back.
namespace vavar {

struct SocialAnswer {
    /// Not empty if the request failed or the player cancelled it.
    std::string error;
    /// Whom a game request reached, and the request's id.
    std::vector<std::string> to;
    std::string request;
    /// The id of what was posted.
    std::string id;
    /// The profile records of the friends, from a host that lists them.
    ValueArray friends;

    [[nodiscard]] bool ok() const { return error.empty(); }
};

using SocialCallback = Callback<const SocialAnswer&>;

/// Makes a game request a gift ("send") or a plea ("askfor") of an Open Graph object.
struct InviteData {
    std::string action_type;
    std::string object_id;
    /// The gift type, in the one that fits the action.
    std::string sending_type;
    std::string asking_type;
};

struct FriendsRequest {};

struct UserInfoRequest {
    std::string id;
};

struct InviteRequest {
    std::string title;
    std::string message;
    /// Ids joined by ",". Without any, the network offers its own choice.
    std::string to;
    std::vector<std::string> filters;
    InviteData data;
};

struct WallPostRequest {
    std::string gameTitle;
    std::string gameLink;
    std::string pictureUrl;
    std::string caption;
    std::string description;
    std::string to;
};

struct LinkPostRequest {
    std::string title;
    std::string description;
    std::string caption;
    std::string pictureURL;
    std::string linkURL;
};

struct OpenGraphRequest {
    std::string ident;
    bool isExplicit = false;
    std::vector<std::string> values;
};

struct ScoreRequest {
    int score = 0;
};

struct PaymentRequest {
    std::string title;
    std::string product;
    double externalPrice = 0;
    double internalPrice = 0;
    std::string pricePoint;
};

struct StatusRequest {
    std::string text;
};

struct RedeemRequest {};

using SocialRequest = std::variant<FriendsRequest, UserInfoRequest, InviteRequest, WallPostRequest, LinkPostRequest,
                                   OpenGraphRequest, ScoreRequest, PaymentRequest, StatusRequest, RedeemRequest>;

} // namespace vavar
