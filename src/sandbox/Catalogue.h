#pragma once

#include <array>
#include <string_view>

namespace vavar {

/// A pack of cash, as both the sandbox's server and its stores know it.
struct SandboxPack {
    std::string_view productId;
    std::string_view page;
    std::string_view title;
    /// The amount includes the free part.
    int amount;
    int free;
    int cents;
    bool isBest = false;

    [[nodiscard]] constexpr double dollars() const { return cents / 100.0; }
};

inline constexpr std::array<SandboxPack, 5> SANDBOX_PACKS{{
    {"ru.amberquill.zba_coins_20", "cash_1_mobile.html", "A little cash", 20, 0, 199},
    {"ru.amberquill.zba_coins_52", "cash_2_mobile.html", "A handful of cash", 52, 2, 499},
    {"ru.amberquill.zba_coins_110", "cash_3_mobile.html", "A bundle of cash", 110, 10, 999},
    {"ru.amberquill.zba_coins_225", "cash_4_mobile.html", "A pile of cash", 225, 25, 1999},
    {"ru.amberquill.zba_coins_575", "cash_5_mobile.html", "A hoard of cash", 575, 75, 4999, true},
}};

/// The pack whose field has that value, or null.
[[nodiscard]] constexpr const SandboxPack* findPack(std::string_view SandboxPack::*field, std::string_view value) {
    for (const SandboxPack& pack : SANDBOX_PACKS) {
        if (pack.*field == value) {
            return &pack;
        }
    }
    return nullptr;
}

} // namespace vavar
