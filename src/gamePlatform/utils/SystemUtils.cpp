/*
 * Hands both requests to the host; `window` and `features` are accepted but have no effect.
 */
#include "gamePlatform/utils/SystemUtils.h"

#include "runtime/app/Host.h"

namespace vavar {

bool SystemUtils::isWebOrStoreAddress(std::string_view url) {
    return Host::canOpenUrl(url);
}

bool SystemUtils::navigateTo(const std::string& url, std::string_view /*window*/, std::string_view /*features*/) {
    return Host::current().openUrl(url);
}

} // namespace vavar
