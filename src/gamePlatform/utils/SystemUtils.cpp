#include "gamePlatform/utils/SystemUtils.h"

#include "runtime/app/Host.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"

#include <algorithm>

namespace vavar {

namespace {
constexpr std::string_view SCHEMES[] = {"http://", "https://", "market://", "itms://", "itms-apps://"};
}

bool SystemUtils::isWebOrStoreAddress(std::string_view url) {
    const std::string address = toLower(url);
    return std::ranges::any_of(SCHEMES, [&](std::string_view scheme) { return address.starts_with(scheme); });
}

bool SystemUtils::navigateTo(const std::string& url, std::string_view /*window*/, std::string_view /*features*/) {
    if (!isWebOrStoreAddress(url)) {
        logWarning("SystemUtils WARNING! Only web and store addresses are opened");
        return false;
    }
    return Host::current().openUrl(url);
}

} // namespace vavar
