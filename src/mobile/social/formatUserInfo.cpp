/*
 * Flattens a Graph user object into a profile with a fixed set of keys. Most fields are passed on
 * as they are; the icon, first name and places are worked out by the helpers.
 */
#include "mobile/social/formatUserInfo.h"

#include "runtime/base/Strings.h"

namespace vavar {

namespace {

Value iconOf(const Value& user, const std::string& pictureAddress) {
    if (!pictureAddress.empty()) {
        // A given address wins over the user's own picture and is never marked as a silhouette.
        // The size is appended as a query, so the address must not already have one.
        return Value::object({{"is_silhouette", false}, {"url", pictureAddress + "?width=128&height=128"}});
    }
    const Value& picture = user["picture"]["data"];
    return Value::object({{"is_silhouette", picture["is_silhouette"].toBool()}, {"url", picture["url"].toString()}});
}

Value firstNameOf(const Value& user) {
    // Falls back to the first word of the full name: "Ada Lovelace" gives "Ada".
    if (!user["first_name"].toBool() && user["name"].hasValue()) {
        return split(user["name"].toString(), " ").front();
    }
    return user["first_name"];
}

Value nameOf(const Value& place) {
    return place.hasValue() ? place["name"] : nullptr;
}

} // namespace

// `installed` is true only if the field equals true; an absent one gives false.
Value formatUserInfo(const Value& user, const std::string& pictureAddress) {
    return Value::object({
        {"icon", iconOf(user, pictureAddress)},
        {"id", user["id"]},
        {"firstName", firstNameOf(user)},
        {"lastName", user["last_name"]},
        {"installed", user["installed"] == Value(true)},
        {"gender", user["gender"]},
        {"location", nameOf(user["location"])},
        {"hometown", nameOf(user["hometown"])},
        {"birthday", user["birthday"]},
        {"locale", user["locale"]},
        {"ageRange", user["age_range"]},
        {"currency", user["currency"]},
        {"payment_mobile_pricepoints", user["payment_mobile_pricepoints"]},
        {"link", user["link"]},
    });
}

} // namespace vavar
