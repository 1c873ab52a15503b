#pragma once

#include "environment/IEnvironmentMediator.h"

#include <deque>

namespace vavar {

/// The common half of every mediator. It passes tracking on to `StatisticManager` and queues the
/// social requests; a subclass does the work of each in its turn and ends it with `callback`.
class BaseEnvironmentMediator : public IEnvironmentMediator {
public:
    struct RequestItem {
        SocialRequest params;
        SocialCallback callbackFunction;
    };

    [[nodiscard]] std::string uid() const override;
    void trackStreamPost(const std::string& trackingTag, const Subtypes& params) override;
    void trackEvent(const std::string& name, double level, double value, const std::string& st1, const std::string& st2,
                    const std::string& st3) override;
    std::string getUniqueTag(const std::string& hashKey) override;
    void trackInviteSent(const std::string& recipients, const std::string& trackingTag, const std::string& st1,
                         const std::string& st2, const std::string& st3) override;
    void trackUserInformation(const UserInformation& params) override;
    void trackAPA(const LoaderData& loaderData) override;
    void trackError(const std::string& message) override;
    void initBaseTracking(const LoaderData& loaderData, DebugOutput debugOutput) override;
    void changeApiKey(const std::string& newKey) override;
    int getElapsedTime() override;
    void trackRevenue(const std::string& trackingTag, double value = NO_VALUE, const std::string& st1 = {},
                      const std::string& st2 = {}, const std::string& st3 = {});

    void sendAchievedLevel(int) override {}
    void showFreeCreditOffers(int) override {}
    void showLikeWindow(const std::string&, SocialCallback) override {}

    void getFriends(SocialCallback callback) override;
    void getUserInfo(std::string id, SocialCallback callback) override;
    void showInviteBox(std::string title, std::string message, std::string to, std::vector<std::string> filters,
                       InviteData data, SocialCallback callback) override;
    void wallPost(std::string gameTitle, std::string gameLink, std::string pictureUrl, std::string caption,
                  std::string description, std::string to, SocialCallback callback) override;
    void zovozWallPost(std::string title, std::string description, std::string caption, std::string pictureURL,
                       std::string linkURL, SocialCallback callback) override;
    void postOpenGraph(std::string ident, bool isExplicit, SocialCallback callback,
                       std::vector<std::string> values) override;
    void saveScore(int score, SocialCallback callback) override;
    void showPaymentBox(std::string title, std::string product, double externalPrice, double internalPrice,
                        std::string pricePoint, SocialCallback callback) override;
    void setStatus(std::string newStatusText, SocialCallback callback) override;
    void showRedeemBox(SocialCallback callback) override;

    /// True while the queue is running a request's work.
    [[nodiscard]] bool INTERNAL_FORCE_REQUEST() const { return _runningWork > 0; }
    /// Null if the queue is empty.
    [[nodiscard]] const RequestItem* currentRequest() const { return _queue.empty() ? nullptr : &_queue.front(); }
    [[nodiscard]] std::size_t queueLength() const { return _queue.size(); }

protected:
    /// The work of the current request. Later requests wait until it has been ended.
    virtual void executeFunction(const SocialRequest& params) = 0;

    /// Runs the current request's work, again if it has run before. Work that throws ends the
    /// request with an error.
    void nextRequest();
    /// Ends the current request and runs the next.
    void callback();
    /// Hands the answer to whoever made the current request, and then ends it.
    void answer(const SocialAnswer& answer);

private:
    void enqueue(SocialRequest params, SocialCallback callback);

    std::deque<RequestItem> _queue;
    int _runningWork = 0;
};

} // namespace vavar
