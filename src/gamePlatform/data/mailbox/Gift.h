#pragma once

#include <string>
#include <string_view>

namespace vavar {

/// The types of gift that friends send each other. A booster's type is its prototype's `giftId`.
struct Gift {
    static constexpr std::string_view LIVE = "1";
    static constexpr std::string_view TOAD = "2";
    static constexpr std::string_view UNLOCK_HELP = "4";
    static constexpr std::string_view ADDITIONAL_MODULE_GIFT = "5";
    static constexpr std::string_view UNLIMITED_LIVES = "6";

    /// Throws for a type that is not posted to the social network.
    [[nodiscard]] static std::string getOpenGraphObjectId(std::string_view type);
};

} // namespace vavar
