/*
 * Carries the two signals of a synchronisation, its beginning and its end, to listeners such as
 * `FacebookSyncManager`. One class serves both, told apart by the type string; the outcome and the
 * reason have a meaning only at the end.
 */
#pragma once

#include "runtime/base/Event.h"

namespace vavar {

class FacebookSyncEvent final : public Event {
public:
    static constexpr std::string_view BEGIN = "facebookSyncBegin";
    static constexpr std::string_view COMPLETE = "facebookSyncComplete";

    // Why a synchronisation failed.
    static constexpr std::string_view NET_REACH_NOT_SUPPORTED = "NET_REACH_NOT_SUPPORTED";
    static constexpr std::string_view GOD_NOT_EXISTS = "GOD_NOT_EXISTS";
    static constexpr std::string_view WIFI_NOT_AVAILABLE = "WIFI_NOT_AVAILABLE";
    static constexpr std::string_view NET_REACH_AUTHORIZATION_FAIL = "NET_REACH_AUTHORIZATION_FAIL";
    static constexpr std::string_view SERVER_AUTH_FAIL = "SERVER_AUTH_FAIL";
    static constexpr std::string_view SERVER_INVALID_JSON = "SERVER_INVALID_JSON";
    static constexpr std::string_view SERVER_TOKEN_IS_NULL = "SERVER_TOKEN_IS_NULL";
    static constexpr std::string_view SERVER_CALL_FACEBOOK_SYNC_FAIL = "SERVER_CALL_FACEBOOK_SYNC_FAIL";
    static constexpr std::string_view NET_REACH_REQUEST_FAIL = "NET_REACH_REQUEST_FAIL";
    static constexpr std::string_view TIMEOUT = "TIMEOUT";
    static constexpr std::string_view DATA_PARSE_ERROR = "DATA_PARSE_ERROR";

    // The defaults suit `BEGIN`, which has no outcome yet, so `success` must not be read there as
    // a failure. The reason is copied into a string, so the text passed in need not outlive the
    // call.
    explicit FacebookSyncEvent(std::string_view type, bool success = false, std::string_view info = {})
        : Event(type), success(success), info(info) {}

    bool success;
    /// One of the reasons above; empty unless it failed.
    std::string info;
};

} // namespace vavar
