/*
 * Keeps one run's analytics state in a single object and turns the game's static calls into
 * messages of a StatlarkApi made on demand. initBaseTracking sets the user id and opens the gate
 * that the event, revenue, invite, post and error calls check. trackAPA reports the install and,
 * if that gate is open, sends a page request and starts the timer that repeats it, so
 * initBaseTracking has to come first. Dropping the client leaves the id, the tags and the timer as
 * they were.
 */
#include "statistic/StatisticManager.h"

#include "runtime/base/Json.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Random.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"
#include "runtime/io/FileSystem.h"
#include "statistic/Attribution.h"

#include <chrono>
#include <cmath>

namespace vavar {

namespace {

constexpr const char* CLIENT_VERSION = "1";
constexpr const char* STREAM_POST = "stream";
constexpr const char* UID_STORE = "tuft_uid";
constexpr const char* UID_KEY = "statistic_uid";
constexpr int UID_SALTS = 99'999;
constexpr double TENTH_OF_A_SECOND = 100;

using Tags = std::map<std::string, std::string>;

struct State {
    std::string apiKey;
    StatlarkEndpoint endpoint;
    Ref<StatlarkApi> client;
    std::string uid;
    DebugOutput debugOutput;
    bool initialized = false;
    bool sessionBegun = false;
    Tags uniqueTags;
    Tags shortUniqueTags;
    Milliseconds lastStepTime = 0;
    ScheduledCall pageTimer;
};

State& state() {
    static State state;
    return state;
}

void debug(std::string_view what) {
    if (!state().debugOutput) {
        return;
    }
    try {
        state().debugOutput(fmt::format("{} (uid:{})", what, state().uid));
    } catch (const std::exception&) {
        // A broken debug sink must not stop the tracking.
    }
}

// An empty text means not yet generated, and operator[] adds just that for a new key.
const std::string& tagOf(Tags& tags, const std::string& key, std::string (*generate)()) {
    std::string& tag = tags[key];
    if (tag.empty()) {
        tag = generate();
    }
    return tag;
}

std::string piece(const Value& text, std::string_view separator, std::size_t index) {
    const auto pieces = split(text.toString(), separator);
    return index < pieces.size() ? pieces[index] : std::string();
}

int currentYear() {
    using namespace std::chrono;
    const sys_time<milliseconds> now{milliseconds(Scheduler::current().now())};
    return static_cast<int>(year_month_day(floor<days>(now)).year());
}

// "04/23/1985" has "1985" as piece 2. Without a birthday, the lower end of the age range is
// subtracted from this year: 21 in 2023 gives 2002, the latest year that fits. With neither, the
// year is 0, which the user information message leaves out.
int birthYearOf(const Value& social) {
    if (social["birthday"].toBool()) {
        return saturate(toInt64(parseLeadingInteger(piece(social["birthday"], "/", 2))));
    }
    return social["age_range"].hasValue() ? currentYear() - amountOf(social["age_range"]["min"].toInt64()) : 0;
}

// "en_US" gives the country "US"; a locale without "_" gives none. p1 is the id's last character,
// and an empty id is tested first because size() - 1 would wrap round.
UserInformation profileOf(const Value& social) {
    const std::string& uid = state().uid;
    return {.p1 = uid.empty() ? "" : uid.substr(uid.size() - 1),
            .birthYear = birthYearOf(social),
            .gender = social["gender"].toString() == "male" ? "m" : "f",
            .country = piece(social["locale"], "_", 1)};
}

// An advertisement's own tag comes first, then the loader's, then the run's tag for the key. A
// source without a key stops at the first test, so the loader's tag is not used for it.
std::string shortTagOf(const Attribution& attribution, const LoaderData& loaderData) {
    if (attribution.shortTagKey.empty() || !attribution.shortTag.empty()) {
        return attribution.shortTag;
    }
    if (!loaderData.shortTag.empty()) {
        return loaderData.shortTag;
    }
    return StatisticManager::getShortUniqueTag(attribution.shortTagKey);
}

void sendPageRequest() {
    // The client is looked up on each run, so a changed key or endpoint takes effect without
    // restarting the timer.
    StatisticManager::instance().trackPageRequest(state().uid);
    debug("Tracking PAGE REQUEST (session) complete");
}

} // namespace

std::string StatisticManager::storedUserId() {
    KeyValueStore& store = FileSystem::current().store(UID_STORE);
    if (!store.get(UID_KEY).toBool()) {
        // The salt follows the time as text, 1700000000000 and 42 making "170000000000042", so
        // that installations started in the same millisecond seldom share an id.
        store.set(UID_KEY, fmt::format("{}{}", Scheduler::current().now(), Random::shared().below(UID_SALTS)));
        store.flush();
    }
    return store.get(UID_KEY).toString();
}

const std::string& StatisticManager::userId() {
    return state().uid;
}

void StatisticManager::changeApiKey(const std::string& newKey) {
    state().apiKey = newKey;
    // The next instance() builds a client with the new key. A preprocessor or listener set on the
    // old client does not pass to it, and a reference got from instance() earlier must not be used
    // again.
    state().client.reset();
}

void StatisticManager::changeEndpoint(StatlarkEndpoint endpoint) {
    state().endpoint = std::move(endpoint);
    state().client.reset();
}

StatlarkApi& StatisticManager::instance() {
    if (!state().client) {
        state().client = make<StatlarkApi>(state().apiKey, state().endpoint);
    }
    return *state().client;
}

void StatisticManager::initBaseTracking(const LoaderData& loaderData, DebugOutput debugOutput) {
    state().initialized = true;
    state().debugOutput = std::move(debugOutput);
    if (state().uid.empty()) {
        state().uid = loaderData.uid;
    }
}

void StatisticManager::trackAPA(const LoaderData& loaderData) {
    Attribution attribution = Attribution::ofPage(loaderData.pageAddress);
    debug("APP INSTALL ok");

    UserInformation profile;
    if (loaderData.socialResponse.hasValue()) {
        profile = profileOf(loaderData.socialResponse);
        instance().trackUserInformation(loaderData.uid, profile);
    }
    // These go into the JSON text of "data", whose members withOptions does not filter, so an
    // unknown birth year is not dropped here.
    attribution.data.set("b", profile.birthYear);
    attribution.data.set("g", profile.gender);
    attribution.data.set("lc", profile.country);

    const Milliseconds time = loaderData.ts != 0 ? loaderData.ts : Scheduler::current().now();
    instance().trackApplicationAdded(loaderData.uid, time,
                                     {.uniqueTrackingTag = attribution.uniqueTag,
                                      .shortUniqueTrackingTag = shortTagOf(attribution, loaderData),
                                      .data = toJson(attribution.data)});
    // The install goes out even before initBaseTracking, but no session begins then. sessionBegun
    // has to be set before the start call, which does nothing without it.
    if (state().initialized) {
        sendPageRequest();
        state().sessionBegun = true;
        start_PAGE_VIEW_SEND();
    }
    debug("Start tracking POST RESPONSE");
}

std::string StatisticManager::getUniqueTag(const std::string& key) {
    return tagOf(state().uniqueTags, key, StatlarkApi::genUniqueTrackingTag);
}

std::string StatisticManager::getShortUniqueTag(const std::string& key) {
    return tagOf(state().shortUniqueTags, key, StatlarkApi::genShortUniqueTrackingTag);
}

int StatisticManager::getElapsedTime() {
    const Milliseconds now = Scheduler::current().uptime();
    // The exchange makes this call the start of the next step. 1,250 ms come to 12.5 tenths,
    // rounded up to 13; the first call counts from uptime 0.
    const auto elapsed = static_cast<double>(now - std::exchange(state().lastStepTime, now));
    return toInt32(roundHalfUp(elapsed / TENTH_OF_A_SECOND));
}

void StatisticManager::trackEvent(const std::string& name, double level, double value, const std::string& st1,
                                  const std::string& st2, const std::string& st3) {
    if (!state().initialized) {
        return;
    }
    EventOptions options{.value = toInt32(value), .subtypes = {st1, st2, st3}};
    // NaN stands for no level and leaves the field out; a level of 0 is kept.
    if (!std::isnan(level)) {
        options.level = toInt32(level);
    }
    instance().trackEvent(userId(), name, options);
}

void StatisticManager::trackRevenue(const std::string&, double value, const std::string& st1, const std::string& st2,
                                    const std::string& st3) {
    if (state().initialized) {
        instance().trackRevenue(userId(), toInt32(value), {.subtypes = {st1, st2, st3}});
    }
}

void StatisticManager::trackInviteSent(const std::string& recipients, const std::string& trackingTag,
                                       const std::string& st1, const std::string& st2, const std::string& st3) {
    if (state().initialized) {
        instance().trackInviteSent(userId(), recipients, trackingTag, {st1, st2, st3});
    }
}

void StatisticManager::trackStreamPost(const std::string& trackingTag, const Subtypes& params) {
    if (state().initialized) {
        instance().trackStreamPost(userId(), trackingTag, STREAM_POST, params);
    }
}

void StatisticManager::trackStreamPostResponse(const std::string& trackingTag, const Subtypes& params) {
    if (state().initialized) {
        instance().trackStreamPostResponse(userId(), trackingTag, STREAM_POST, params);
    }
}

void StatisticManager::trackError(const std::string& message) {
    if (state().initialized) {
        instance().trackError(userId(), CLIENT_VERSION, message);
    }
}

void StatisticManager::trackUserInformation(const UserInformation& params) {
    instance().trackUserInformation(userId(), params);
}

void StatisticManager::start_PAGE_VIEW_SEND() {
    // A pending timer is kept, so repeated calls do not multiply the page requests. Before
    // trackAPA has begun a session, nothing starts.
    if (state().sessionBegun && !state().pageTimer.pending()) {
        state().pageTimer = Scheduler::current().every(PAGE_REQUEST_PERIOD, Callback<>::unowned(&sendPageRequest));
    }
}

void StatisticManager::stop_PAGE_VIEW_SEND() {
    state().pageTimer.cancel();
}

void StatisticManager::reset() {
    // Comes first, while the timer's handle is still there: the assignment below overwrites it
    // with the rest of the state.
    stop_PAGE_VIEW_SEND();
    state() = {};
}

} // namespace vavar
