/*
 * Fills the template of an Open Graph action with a request's values. The ident picks the
 * prototype, each value in turn replaces its numbered placeholder throughout the texts, and the
 * result is split into the path and the object to send.
 */
#include "mobile/social/OpenGraphPrototypes.h"

#include "runtime/base/Json.h"
#include "runtime/io/Url.h"

#include <fmt/core.h>

namespace vavar {

namespace {

/// Replaces the placeholder's first occurrence in every text that can be reached through objects.
Value replaceString(const Value& node, const std::string& placeholder, const std::string& value) {
    if (node.isString()) {
        std::string text = node.toString();
        if (const auto place = text.find(placeholder); place != std::string::npos) {
            text.replace(place, placeholder.size(), value);
        }
        return text;
    }
    Value copy = node;
    for (const auto& [key, member] : node.members()) {
        copy.set(key, replaceString(member, placeholder, value));
    }
    return copy;
}

/// URI-encoding leaves "&", "=" and "#", with which a friend's name could rewrite the query.
std::string asQueryValue(const std::string& uriEncoded) {
    // Decoding first keeps existing escapes from being escaped twice: "Tom%20&%20Ann" becomes "Tom
    // & Ann", then "Tom%20%26%20Ann".
    return encodeUriComponent(decodeUriComponent(uriEncoded));
}

} // namespace

OpenGraphPrototypes::OpenGraphPrototypes(std::string_view json) : _prototypes(*parseJson(json)) {}

OpenGraphPrototypes::Post OpenGraphPrototypes::createSendObject(const OpenGraphRequest& request) const {
    Value post = _prototypes[request.ident];
    if (!post.isObject()) {
        throw Error("Open Graph Prototype not found: " + request.ident);
    }
    for (std::size_t index = 0; index < request.values.size(); ++index) {
        // The format gives "{0}" for the first value, "{1}" for the second. Encoding also escapes
        // braces, so an inserted value cannot pass for a later placeholder.
        post = replaceString(post, fmt::format("{{{}}}", index), asQueryValue(request.values[index]));
    }
    if (request.isExplicit) {
        post.at("sendObject").set("fb:explicitly_shared", true);
    }
    return {post["graphPath"].toString(), post["sendObject"]};
}

} // namespace vavar
