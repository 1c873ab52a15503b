#pragma once

#include <optional>
#include <string>

// The optional fields of the analytics messages. An empty text and a zero are left out of the
// message, and `data` travels as Base64.
namespace vavar {

/// Three ever finer labels: `{"Interface", "Map", "bank"}`.
struct Subtypes {
    std::string subtype1;
    std::string subtype2;
    std::string subtype3;
    std::string data;
};

struct EventOptions {
    int value = 0;
    /// Sent even when it is 0.
    std::optional<int> level;
    Subtypes subtypes;
};

struct InstallOptions {
    std::string uniqueTrackingTag;
    std::string shortUniqueTrackingTag;
    std::string data;
};

struct PageOptions {
    std::string ipAddress;
    std::string pageAddress;
    std::string data;
};

struct UserInformation {
    std::string p1;
    int birthYear = 0;
    std::string gender;
    std::string country;
    /// How many levels the player has.
    int level = 0;
    std::string data;
};

struct RevenueOptions {
    std::string type;
    Subtypes subtypes;
};

} // namespace vavar
