#pragma once

#include "environment/SocialRequests.h"
#include "runtime/base/EventDispatcher.h"
#include "statistic/LoaderData.h"
#include "statlark/MessageOptions.h"

namespace vavar {

/// The services that the game asks of its host: analytics and the social network. Social requests
/// are served one at a time, and one that needs no work may be answered inside the call.
class IEnvironmentMediator : public EventDispatcher {
public:
    /// The analytics user id.
    [[nodiscard]] virtual std::string uid() const = 0;
    virtual void sendAchievedLevel(int levelNumber) = 0;

    // Analytics, as `StatisticManager` describes them.
    virtual void trackStreamPost(const std::string& trackingTag, const Subtypes& params = {}) = 0;
    virtual void trackEvent(const std::string& name, double level = NO_VALUE, double value = NO_VALUE,
                            const std::string& st1 = {}, const std::string& st2 = {}, const std::string& st3 = {}) = 0;
    virtual std::string getUniqueTag(const std::string& hashKey) = 0;
    virtual void trackInviteSent(const std::string& recipients, const std::string& trackingTag,
                                 const std::string& st1 = {}, const std::string& st2 = {},
                                 const std::string& st3 = {}) = 0;
    virtual void trackUserInformation(const UserInformation& params = {}) = 0;
    virtual void trackAPA(const LoaderData& loaderData) = 0;
    virtual void trackError(const std::string& message) = 0;
    virtual void initBaseTracking(const LoaderData& loaderData, DebugOutput debugOutput = {}) = 0;
    virtual void changeApiKey(const std::string& newKey) = 0;
    virtual int getElapsedTime() = 0;

    virtual void getFriends(SocialCallback callback = {}) = 0;
    virtual void getUserInfo(std::string id, SocialCallback callback = {}) = 0;
    virtual void showFreeCreditOffers(int level) = 0;
    virtual void showLikeWindow(const std::string& locale, SocialCallback callback = {}) = 0;
    /// `to` holds ids joined by ",".
    virtual void showInviteBox(std::string title, std::string message, std::string to = {},
                               std::vector<std::string> filters = {}, InviteData data = {},
                               SocialCallback callback = {}) = 0;
    virtual void wallPost(std::string gameTitle, std::string gameLink, std::string pictureUrl, std::string caption,
                          std::string description, std::string to = {}, SocialCallback callback = {}) = 0;
    virtual void zovozWallPost(std::string title, std::string description, std::string caption, std::string pictureURL,
                               std::string linkURL, SocialCallback callback = {}) = 0;
    /// The values are URI-encoded, and fill the prototype's "{0}", "{1}" and so on.
    virtual void postOpenGraph(std::string ident, bool isExplicit, SocialCallback callback = {},
                               std::vector<std::string> values = {}) = 0;
    virtual void saveScore(int score, SocialCallback callback = {}) = 0;
    virtual void showPaymentBox(std::string title, std::string product, double externalPrice, double internalPrice,
                                std::string pricePoint, SocialCallback callback = {}) = 0;
    virtual void setStatus(std::string newStatusText, SocialCallback callback = {}) = 0;
    virtual void showRedeemBox(SocialCallback callback = {}) = 0;
};

} // namespace vavar
