#pragma once

#include <string>

namespace vavar {

/// Requests to the device's other applications.
class SystemUtils {
public:
    [[nodiscard]] static bool isWebOrStoreAddress(std::string_view url);

    /// Opens a web or store address outside the game, and refuses any other: the address may come
    /// from a server. The device's browser chooses the window and its features.
    static bool navigateTo(const std::string& url, std::string_view window = "_blank", std::string_view features = {});
};

} // namespace vavar
