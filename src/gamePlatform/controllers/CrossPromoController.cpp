#include "gamePlatform/controllers/CrossPromoController.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "runtime/base/Json.h"
#include "runtime/base/Memory.h"
#include "runtime/base/OffFrame.h"
#include "runtime/base/Random.h"
#include "runtime/base/Scheduler.h"
#include "runtime/io/HttpClient.h"

namespace vavar {

namespace {

constexpr int CHECK_DELAY_FRAMES = 30;

/// Of a configuration, what the game reads: its time, and the promotions of the ids it can show,
/// in their order. A configuration may carry promotions for every platform and trigger, and
/// whatever else its server likes; none of that is kept. A record that names no promotion is
/// passed over as a broken one. Absent if it is no object.
Value usedPart(const std::string& text, const std::set<std::string>& shownIds, PassedOverRecords& passedOver) {
    Result<Value> config = parseJson(text);
    if (!config || !config->isObject()) {
        return {};
    }
    ValueArray used;
    for (const Value& item : (*config)["items"].items()) {
        if (!PROMOTION_RECORDS.isNamed(item)) {
            passedOver.add(item);
        } else if (shownIds.contains(item["item_id"].toString())) {
            used.push_back(item);
        }
    }
    Value kept = Value::object({{"items", Value(std::move(used))}});
    if (config->has("lastUpdate")) {
        kept.set("lastUpdate", (*config)["lastUpdate"]);
    }
    // The rest of a large config is a great many small blocks.
    config = Value();
    returnFreedMemory();
    return kept;
}

bool isDue(const UserCrossPromoData& promotion, int levels) {
    return levels > promotion.minLevel() && levels < promotion.maxLevel() &&
           Random::shared().next() > 1 - promotion.chance();
}

} // namespace

CrossPromoController::CrossPromoController(SystemController& system) : PlatformController(system) {
    loadConfig();
}

void CrossPromoController::loadConfig() {
    if (!std::exchange(_loading, true)) {
        HttpClient::current().send({.url = ApplicationProperties::BASE_SERVER_URL + "/server/promoconfig"},
                                   {this, &CrossPromoController::onConfig});
    }
}

void CrossPromoController::onConfig(HttpResponse& response) {
    if (!response.ok()) {
        _loading = false;
        return;
    }
    std::set<std::string> shownIds;
    for (const std::string_view trigger : {TYPE_1, TYPE_2, TYPE_3}) {
        shownIds.insert(ApplicationProperties::PLATFORM + std::string(trigger));
    }
    // A configuration of a few megabytes takes a few hundred milliseconds to read.
    workOffFrame<ReadConfig>(
        [text = std::move(response.body), shownIds] {
            ReadConfig read;
            read.config = usedPart(text, shownIds, read.passedOver);
            return read;
        },
        {this, &CrossPromoController::onConfigRead});
}

void CrossPromoController::onConfigRead(ReadConfig& read) {
    _loading = false;
    read.passedOver.tell(PROMOTION_RECORDS);
    if (Value& config = read.config; config.isObject()) {
        player().readExternal(Value::object({{"cross_promo_config", std::move(config)}}));
    }
}

void CrossPromoController::tryShowCrossPromo(std::string_view trigger) {
    const std::string id = ApplicationProperties::PLATFORM + std::string(trigger);
    if ((ApplicationProperties::IS_MOBILE && !server().hasWiFi()) || _shown.contains(id)) {
        return;
    }
    if (player().crossPromo()->items().empty()) {
        loadConfig();
    } else {
        Scheduler::current().frames().afterFrames(CHECK_DELAY_FRAMES, {this, [this, id] { check(id); }});
    }
}

void CrossPromoController::check(const std::string& promotionId) {
    UserCrossPromoData* promotion = player().crossPromo()->getById(promotionId);
    if (!promotion || _dialogOpen || _shown.contains(promotionId) || !isDue(*promotion, player().levels()->amount())) {
        return;
    }
    _shown.insert(promotionId);
    if (const Ref<Dialog> dialog = DialogManager::init(DialogBindings::CROSSPROMO_DIALOG, promotion)) {
        _dialogOpen = true;
        dialog->addEventListener(Dialog::CLOSE, {this, [this] { _dialogOpen = false; }});
        dialog->open(true);
    }
}

} // namespace vavar
