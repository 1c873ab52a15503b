#include "gamePlatform/controllers/CrossPromoController.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/AwaitedAnswers.h"
#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "runtime/base/Random.h"
#include "runtime/base/Scheduler.h"
#include "runtime/io/HttpClient.h"

namespace vavar {

namespace {

constexpr int CHECK_DELAY_FRAMES = 30;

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

void CrossPromoController::onConfig(const HttpResponse& response) {
    _loading = false;
    if (const Value config = parseAnswer(response.body); response.ok() && config.isObject()) {
        player().readExternal(Value::object({{"cross_promo_config", config}}));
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
