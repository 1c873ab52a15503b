/*
 * Works out from the query of the hosting page's address what brought the player: an
 * advertisement, no named source, a partner or something else. ofSource picks the labels and the
 * key of the fallback short tag, and ofPage then adds the unique tag and "tu".
 */
#include "statistic/Attribution.h"

#include "runtime/base/Strings.h"
#include "runtime/io/Url.h"

namespace vavar {

namespace {

Value queryOf(std::string_view address) {
    Value query;
    if (const auto mark = address.find('?'); mark != std::string_view::npos) {
        for (const auto& [name, value] : decodeForm(address.substr(mark + 1))) {
            query.set(name, value);
        }
    }
    return query;
}

bool isAdvertisement(const Value& query) {
    const std::string kind = query["tu"].toString();
    return kind == "ad" || kind == "partner" || kind == "promo";
}

// The words are matched anywhere in the source, so "canvas_bookmark" passes and
// "notification_click" does not.
bool isPartner(const std::string& source) {
    return source != "ninjapost" && !contains(source, "ad") && !contains(source, "notification") &&
           !contains(source, "external");
}

Attribution ofSource(const Value& query) {
    const std::string source = query["fb_source"].toString();
    if (isAdvertisement(query)) {
        return {.shortTag = query["su"].toString(),
                .shortTagKey = "adv",
                .data = Value::object({{"st1", query["st1"]}, {"st2", query["st2"]}, {"st3", query["st3"]}})};
    }
    if (source.empty()) {
        return {.shortTagKey = "no_fb_source", .data = Value::object({{"st1", "Empty"}, {"st2", ""}, {"st3", ""}})};
    }
    // "canvas_bookmark" gives "canvas" as st2 and stays whole in st3.
    if (isPartner(source)) {
        return {.shortTagKey = "partner",
                .data = Value::object({{"st1", "Facebook"}, {"st2", split(source, "_").front()}, {"st3", source}})};
    }
    return {};
}

} // namespace

Attribution Attribution::ofPage(std::string_view pageAddress) {
    const Value query = queryOf(pageAddress);
    Attribution attribution = ofSource(query);
    attribution.uniqueTag = query["u_tag"].toString();

    if (query["request_ids"].toBool()) {
        // Several requests come as "11,12,13"; the last, "13", serves when there is no u_tag.
        if (attribution.uniqueTag.empty()) {
            attribution.uniqueTag = split(query["request_ids"].toString(), ",").back();
        }
        attribution.data.set("tu", "ins");
    }
    if (contains(query["fb_source"].toString(), "external")) {
        attribution.data.set("tu", "pst");
    }
    // Last, so that an advertisement's own kind replaces an "ins" or "pst" set above.
    if (isAdvertisement(query)) {
        attribution.data.set("tu", query["tu"]);
    }
    return attribution;
}

} // namespace vavar
