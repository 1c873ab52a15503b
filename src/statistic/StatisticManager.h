#pragma once

#include "statistic/LoaderData.h"
#include "statlark/StatlarkApi.h"

namespace vavar {

/// The one entry to analytics. It holds the user id, the run's tracking tags and the timer of the
/// page requests, and turns the game's simple calls into messages. All but `trackAPA` and
/// `trackUserInformation` send nothing until `initBaseTracking` has run.
class StatisticManager {
public:
    static constexpr Milliseconds PAGE_REQUEST_PERIOD = 300'000;

    StatisticManager() = delete;

    /// The id that this installation keeps from run to run, made and stored on first use.
    [[nodiscard]] static std::string storedUserId();
    [[nodiscard]] static const std::string& userId();

    /// These drop the client; the next use makes a new one.
    static void changeApiKey(const std::string& newKey);
    static void changeEndpoint(StatlarkEndpoint endpoint);
    [[nodiscard]] static StatlarkApi& instance();

    /// The first id given stays for the run.
    static void initBaseTracking(const LoaderData& loaderData, DebugOutput debugOutput = {});
    /// Reports the start and where it came from, and begins the page requests.
    static void trackAPA(const LoaderData& loaderData);

    /// The same tag for the same key until the run ends.
    [[nodiscard]] static std::string getUniqueTag(const std::string& key);
    [[nodiscard]] static std::string getShortUniqueTag(const std::string& key);
    /// Tenths of a second since the previous call.
    static int getElapsedTime();

    /// Fractions are cut off the level and the value.
    static void trackEvent(const std::string& name, double level = NO_VALUE, double value = NO_VALUE,
                           const std::string& st1 = {}, const std::string& st2 = {}, const std::string& st3 = {});
    /// The value is in cents.
    static void trackRevenue(const std::string& trackingTag, double value = NO_VALUE, const std::string& st1 = {},
                             const std::string& st2 = {}, const std::string& st3 = {});
    static void trackInviteSent(const std::string& recipients, const std::string& trackingTag,
                                const std::string& st1 = {}, const std::string& st2 = {}, const std::string& st3 = {});
    static void trackStreamPost(const std::string& trackingTag, const Subtypes& params = {});
    static void trackStreamPostResponse(const std::string& trackingTag, const Subtypes& params = {});
    static void trackError(const std::string& message);
    static void trackUserInformation(const UserInformation& params = {});

    static void start_PAGE_VIEW_SEND();
    static void stop_PAGE_VIEW_SEND();

    /// Forgets everything, as the end of a run does.
    static void reset();
};

} // namespace vavar
