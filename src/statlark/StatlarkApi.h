#pragma once

#include "runtime/base/Clock.h"
#include "runtime/base/EventDispatcher.h"
#include "statlark/IStatisticPreprocessor.h"
#include "statlark/MessageOptions.h"

namespace vavar {

/// Where analytics messages go. Without a host they go nowhere.
struct StatlarkEndpoint {
    /// With its port, if it needs one.
    std::string host;
    bool useHttps = false;
};

/// The client of the analytics service. Each message is one GET whose query carries its fields;
/// nothing is retried or stored. It dispatches "complete" or "ioError" as each request ends.
class StatlarkApi final : public EventDispatcher {
public:
    static constexpr std::string_view IO_ERROR = "ioError";
    static constexpr std::string_view sdkVersion = "as01";

    explicit StatlarkApi(std::string apiKey, const StatlarkEndpoint& endpoint = {});

    /// Sixteen and eight hexadecimal digits.
    [[nodiscard]] static std::string genUniqueTrackingTag();
    [[nodiscard]] static std::string genShortUniqueTrackingTag();

    [[nodiscard]] const std::string& baseApiUrl() const { return _baseApiUrl; }
    /// Null removes it. It is not owned.
    void setPreprocessor(IStatisticPreprocessor* preprocessor) { _preprocessor = preprocessor; }

    void trackInviteSent(const std::string& userId, const std::string& recipients, const std::string& tag,
                         const Subtypes& options = {});
    void trackStreamPost(const std::string& userId, const std::string& tag, const std::string& postType,
                         const Subtypes& options = {});
    void trackStreamPostResponse(const std::string& userId, const std::string& tag, const std::string& postType,
                                 const Subtypes& options = {});
    void trackEvent(const std::string& userId, const std::string& name, const EventOptions& options = {});
    void trackApplicationAdded(const std::string& userId, Milliseconds time, const InstallOptions& options = {});
    void trackPageRequest(const std::string& userId, const PageOptions& options = {});
    void trackUserInformation(const std::string& userId, const UserInformation& options = {});
    void trackRevenue(const std::string& userId, int value, const RevenueOptions& options = {});
    void trackError(const std::string& userId, const std::string& version, const std::string& message);

private:
    void sendMessage(std::string_view type, Value fields);
    void sendOverHttp(std::string_view type, Value fields);

    std::string _apiKey;
    std::string _baseApiUrl;
    bool _hasSentMessage = false;
    IStatisticPreprocessor* _preprocessor = nullptr;
};

} // namespace vavar
