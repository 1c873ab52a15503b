/*
 * Builds analytics messages and tries to deliver each once. A track method puts the required
 * fields into an object and, where it has options, adds those that are set; sendMessage then makes
 * sure of a time. The message goes to the preprocessor if there is one, otherwise over HTTP if the
 * endpoint had a host, and otherwise nowhere. The outcome of an HTTP request comes later, as an
 * event on the client if that still exists.
 */
#include "statlark/StatlarkApi.h"

#include "runtime/base/Random.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"
#include "runtime/io/Digests.h"
#include "runtime/io/HttpClient.h"

namespace vavar {

namespace {

constexpr std::size_t TAG_LENGTH = 16;
constexpr std::size_t SHORT_TAG_LENGTH = 8;
constexpr int TAG_SALTS = 10'000;

/// The fields, with those of the options that are neither empty nor zero.
Value withOptions(Value fields, std::initializer_list<Member> options) {
    for (const auto& [name, value] : options) {
        // Only the options are tested; a zero among the required fields stays.
        if (value.toBool()) {
            fields.set(name, value);
        }
    }
    return fields;
}

Value withSubtypes(Value fields, const Subtypes& subtypes) {
    return withOptions(std::move(fields), {{"st1", subtypes.subtype1},
                                           {"st2", subtypes.subtype2},
                                           {"st3", subtypes.subtype3},
                                           {"data", encodeBase64(subtypes.data)}});
}

} // namespace

StatlarkApi::StatlarkApi(std::string apiKey, const StatlarkEndpoint& endpoint) : _apiKey(std::move(apiKey)) {
    // Without a host the base address stays empty, which sendMessage reads as nowhere to send.
    if (!endpoint.host.empty()) {
        _baseApiUrl = fmt::format("{}://{}/restv1/", endpoint.useHttps ? "https" : "http", endpoint.host);
    }
}

std::string StatlarkApi::genUniqueTrackingTag() {
    // The salt is there to tell apart tags made in the same millisecond; two that also draw the
    // same salt are equal.
    const auto seed = fmt::format("{}{}", Scheduler::current().now(), Random::shared().below(TAG_SALTS));
    return md5Hex(seed).substr(0, TAG_LENGTH);
}

std::string StatlarkApi::genShortUniqueTrackingTag() {
    // Each call makes a fresh tag and keeps its first 8 digits, so the result is not the short
    // form of a long tag handed out before.
    return genUniqueTrackingTag().substr(0, SHORT_TAG_LENGTH);
}

void StatlarkApi::trackInviteSent(const std::string& userId, const std::string& recipients, const std::string& tag,
                                  const Subtypes& options) {
    sendMessage("ins", withSubtypes(Value::object({{"s", userId}, {"r", recipients}, {"u", tag}}), options));
}

void StatlarkApi::trackStreamPost(const std::string& userId, const std::string& tag, const std::string& postType,
                                  const Subtypes& options) {
    sendMessage("pst", withSubtypes(Value::object({{"s", userId}, {"u", tag}, {"tu", postType}}), options));
}

void StatlarkApi::trackStreamPostResponse(const std::string& userId, const std::string& tag,
                                          const std::string& postType, const Subtypes& options) {
    sendMessage("psr", withSubtypes(Value::object({{"s", userId}, {"u", tag}, {"tu", postType}}), options));
}

void StatlarkApi::trackEvent(const std::string& userId, const std::string& name, const EventOptions& options) {
    auto fields = withOptions(Value::object({{"s", userId}, {"n", name}}), {{"v", options.value}});
    // Set outside withOptions, which would drop a level of 0. The value does go through it, so a
    // value of 0 is left out.
    if (options.level) {
        fields.set("l", *options.level);
    }
    sendMessage("evt", withSubtypes(std::move(fields), options.subtypes));
}

void StatlarkApi::trackApplicationAdded(const std::string& userId, Milliseconds time, const InstallOptions& options) {
    // Given a time other than 0, "ts" is already filled and sendMessage leaves it alone, so an
    // install reported late keeps its own time.
    sendMessage("apa", withOptions(Value::object({{"s", userId}, {"ts", time}, {"mts", time}}),
                                   {{"u", options.uniqueTrackingTag},
                                    {"su", options.shortUniqueTrackingTag},
                                    {"data", encodeBase64(options.data)}}));
}

void StatlarkApi::trackPageRequest(const std::string& userId, const PageOptions& options) {
    sendMessage("pgr", withOptions(Value::object({{"s", userId}}), {{"ip", options.ipAddress},
                                                                    {"u", options.pageAddress},
                                                                    {"data", encodeBase64(options.data)}}));
}

void StatlarkApi::trackUserInformation(const std::string& userId, const UserInformation& options) {
    sendMessage("cpu", withOptions(Value::object({{"s", userId}}), {{"p1", options.p1},
                                                                    {"b", options.birthYear},
                                                                    {"g", options.gender},
                                                                    {"lc", toUpper(options.country)},
                                                                    {"f", options.level},
                                                                    {"data", encodeBase64(options.data)}}));
}

void StatlarkApi::trackRevenue(const std::string& userId, int value, const RevenueOptions& options) {
    // The value is a required field here, so revenue of 0 still carries "v", unlike an event.
    auto fields = withOptions(Value::object({{"s", userId}, {"v", value}}), {{"tu", options.type}});
    sendMessage("mtu", withSubtypes(std::move(fields), options.subtypes));
}

void StatlarkApi::trackError(const std::string& userId, const std::string& version, const std::string& message) {
    // The hash is taken over the Base64 text, not over the message itself; equal messages still
    // get equal hashes.
    const std::string data = encodeBase64(message);
    sendMessage("err", Value::object({{"s", userId}, {"data", data}, {"ver", version}, {"hash", md5Hex(data)}}));
}

void StatlarkApi::sendMessage(std::string_view type, Value fields) {
    if (!fields["ts"].toBool()) {
        fields.set("ts", Scheduler::current().now());
    }
    // A preprocessor takes the place of HTTP, so its messages get no "sdk" field here and lead to
    // no completion event.
    if (_preprocessor) {
        _preprocessor->sendMessage(type, fields);
    } else if (!_baseApiUrl.empty()) {
        sendOverHttp(type, std::move(fields));
    }
}

void StatlarkApi::sendOverHttp(std::string_view type, Value fields) {
    // The flag is set before the outcome is known: if the first request fails, no later one of
    // this client carries "sdk". A client made after a change of key sends it anew.
    if (!std::exchange(_hasSentMessage, true)) {
        fields.set("sdk", sdkVersion);
    }
    HttpRequest request{.url = fmt::format("{}{}/{}/", _baseApiUrl, _apiKey, type)};
    for (const auto& [name, value] : fields.members()) {
        request.fields.push_back({name, value.toString()});
    }
    // Unowned, so that a message still goes out when a change of key drops its client.
    const auto onAnswer = [client = Weak(this)](const HttpResponse& response) {
        // The client may be gone by the time the answer comes; the weak reference is then empty
        // and no event is dispatched.
        if (client) {
            client->dispatchEventWith(response.ok() ? Event::COMPLETE : IO_ERROR);
        }
    };
    HttpClient::current().send(request, HttpClient::Completion::unowned(onAnswer));
}

} // namespace vavar
