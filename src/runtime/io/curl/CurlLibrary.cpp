/*
 * Fills a table of libcurl's functions by symbol name and sets the library up once all are found.
 */
#include "runtime/io/curl/CurlLibrary.h"

#include "runtime/base/SharedLibrary.h"

namespace vavar {
namespace {

// The version of its interface that the headers describe.
constexpr const char* FILE_NAME = "libcurl.so.4";

} // namespace

Result<const CurlLibrary*> CurlLibrary::load() {
    return SharedLibrary::loadOnce<CurlLibrary>(FILE_NAME, [](const SharedLibrary& library, CurlLibrary& curl) {
        Result<void> found;
// For `free` this looks up "curl_free" and stores it in `curl.free`. After the first failure the
// remaining look-ups are skipped, so that error is the one returned.
#define VAVAR_CURL_FIND(name)                                                                                          \
    if (found) {                                                                                                       \
        found = library.find(curl.name, "curl_" #name);                                                                \
    }
        VAVAR_CURL_FUNCTIONS(VAVAR_CURL_FIND)
#undef VAVAR_CURL_FIND
        if (found) {
            // This pointer is itself one of those looked up, so it can be called only after the
            // search succeeded.
            curl.global_init(CURL_GLOBAL_DEFAULT);
        }
        return found;
    });
}

} // namespace vavar
