#pragma once

#include "runtime/base/Result.h"

#include <curl/curl.h>

namespace vavar {

// The functions of libcurl that the client calls, each by its name without "curl_".
// clang-format off
#define VAVAR_CURL_FUNCTIONS(function)                                                                       \
    function(global_init) function(free) function(easy_init) function(easy_cleanup)                          \
    function(easy_setopt) function(easy_getinfo) function(easy_strerror) function(multi_init)                \
    function(multi_cleanup) function(multi_add_handle) function(multi_remove_handle) function(multi_perform) \
    function(multi_poll) function(multi_info_read) function(url) function(url_set)                           \
    function(url_get) function(url_cleanup)
// clang-format on

/// libcurl, loaded by the first request and not at the start: it brings a score of other
/// libraries along, and the start waits for each library loaded with it, as does every look-up
/// of a symbol by the graphics driver, which searches them all.
struct CurlLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument names the pointer declared
#define VAVAR_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
    VAVAR_CURL_FUNCTIONS(VAVAR_CURL_POINTER)
#undef VAVAR_CURL_POINTER

    /// Set up the first time, and the same ever after. Fails if the library or one of its
    /// functions is missing.
    [[nodiscard]] static Result<const CurlLibrary*> load();
};

} // namespace vavar
