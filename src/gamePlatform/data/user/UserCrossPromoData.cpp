/*
 * Reads and writes the banner configuration under one key, and builds a banner's address from the
 * player's language and the banner's id. The collection hands each entry to the record of its id,
 * so a later configuration updates known banners in place.
 */
#include "gamePlatform/data/user/UserCrossPromoData.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/data/Fields.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/io/Url.h"

#include <fmt/core.h>

namespace vavar {

namespace {
constexpr std::string_view CONFIG_KEY = "cross_promo_config";
}

std::string UserCrossPromoData::url() const {
    const ITranslator* texts = ITranslator::current();
    // Both parts are encoded, because a slash or question mark in either would change the path.
    // Without a translator the language part is empty.
    return fmt::format("{}/server/promobanner/{}/{}", ApplicationProperties::BASE_SERVER_URL,
                       encodeUriComponent(texts ? texts->localeIdent() : ""), encodeUriComponent(_id));
}

void UserCrossPromoData::deserialize(const Value& input) {
    readField(input, "item_id", _id);
    readField(input, "chance", _chance);
    readField(input, "minLevel", _minLevel);
    // A limit of 0 or less is passed over, so the initial one, the largest int, goes on standing
    // for no upper bound.
    if (const int maxLevel = wholeNumberOf(input["maxLevel"]); maxLevel > 0) {
        _maxLevel = maxLevel;
    }
}

void UserCrossPromoData::serialize(Value& output) const {
    output.set("item_id", _id);
    output.set("chance", _chance);
    output.set("minLevel", _minLevel);
    output.set("maxLevel", _maxLevel);
}

void UserCrossPromoCollection::deserialize(const Value& input) {
    const Value& config = input[CONFIG_KEY];
    readField(config, "lastUpdate", _lastUpdate);
    PROMOTION_RECORDS.readEach(config["items"],
                               [this](const Value& entry) { readInto(entry["item_id"].toString(), entry); });
}

void UserCrossPromoCollection::serialize(Value& output) const {
    output.set(CONFIG_KEY, Value::object({{"lastUpdate", _lastUpdate}, {"items", writtenForms(records())}}));
}

} // namespace vavar
