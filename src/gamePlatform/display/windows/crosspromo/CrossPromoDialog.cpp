/*
 * Fetches the description of a promotion, shows its picture and opens a link chosen by where the
 * player taps. The request goes out while the layout is filled; its answer is parsed off the frame
 * and comes back to onDescription, which enables touch and starts loading the picture. A failed
 * request or unusable description closes the dialog. A tap closes it too, whether or not a link
 * was opened.
 */
#include "gamePlatform/display/windows/crosspromo/CrossPromoDialog.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/data/quests/QuestType.h"
#include "gamePlatform/display/extension/AvatarLoader.h"
#include "gamePlatform/utils/SystemUtils.h"
#include "mobile/extensions/StoreLinks.h"
#include "runtime/app/Host.h"
#include "runtime/base/Json.h"
#include "runtime/base/OffFrame.h"
#include "runtime/base/Strings.h"
#include "runtime/input/Gesture.h"
#include "runtime/io/HttpClient.h"

namespace vavar {

namespace {

std::string withTracking(std::string address) {
    const SystemController& system = *SystemController::current();
    const FormField fields[]{{"promo_app", system.socialData()->statisticApiKey},
                             {"promo_id", system.socialController()->uid()}};
    for (const auto& [name, value] : fields) {
        if (!value.empty()) {
            // Tested anew for each field, since the first may have added the question mark itself.
            // A bare address gets "?promo_app=" and then "&promo_id="; one with a query gets "&"
            // both times. Empty values are left out.
            address += contains(address, "?") ? "&" : "?";
            address.append(name).append("=").append(value);
        }
    }
    return address;
}

void openAddress(const std::string& address) {
    if (!ApplicationProperties::IS_MOBILE) {
        Host::current().setFullScreen(false);
    }
    // Only mobile tries the store. If none is installed or it doesn't open the address, the
    // address goes to the general navigation below.
    StoreLinks* store = ApplicationProperties::IS_MOBILE ? StoreLinks::installed() : nullptr;
    if (!store || !store->open(address)) {
        SystemUtils::navigateTo(address);
    }
}

} // namespace

CrossPromoDialog::CrossPromoDialog(UserCrossPromoData* crossPromo)
    : LayoutDialog("layout^crossPromoWindow"), _crossPromo(crossPromo) {}

void CrossPromoDialog::initLayoutContent() {
    bindCloseAction();
    _background = layout()->child("backgroundPlaceholder");
    // Until the description arrives _banner is empty and there is nowhere to lead, so taps are
    // kept off.
    _background->setTouchable(false);
    _tap = make<TapGesture>(_background);
    _tap->addEventListener(GestureEvent::GESTURE_RECOGNIZED, {this, &CrossPromoDialog::onTap});
    HttpClient::current().send({.url = _crossPromo->url()}, {this, &CrossPromoDialog::onAnswer});
}

void CrossPromoDialog::destruct() {
    // The request, the parsing or the picture may still be pending when the dialog goes; their
    // callbacks must not reach it afterwards.
    cancelCallbacks();
    LayoutDialog::destruct();
}

void CrossPromoDialog::onAnswer(HttpResponse& response) {
    if (!response.ok()) {
        close();
        return;
    }
    // Read off the frame, like every answer of the server, and only for what the dialog shows.
    workOffFrame<std::optional<Description>>(
        [text = std::move(response.body)]() -> std::optional<Description> {
            // This works on the body moved into the lambda and touches no member, so it doesn't
            // depend on the dialog while off the frame.
            const Result<Value> answer = parseJson(text);
            // A reported error ends like broken JSON: an empty result, on which onDescription
            // closes the dialog.
            if (!answer || !answer->isObject() || (*answer)["error"].toBool()) {
                return std::nullopt;
            }
            const Value& read = *answer;
            return Description{{read["project"].toString(), read["link"].toString(), read["androidLink"].toString(),
                                read["iosLink"].toString()},
                               read["banner"].toString()};
        },
        {this, &CrossPromoDialog::onDescription});
}

void CrossPromoDialog::onDescription(std::optional<Description>& description) {
    if (!description) {
        close();
        return;
    }
    // Stored before touch is enabled, because onTap reads the links from it.
    _banner = std::move(description->banner);
    _background->setTouchable(true);
    _background->setUseHandCursor(true);

    _imageLoader = _background->addNew<AvatarLoader>();
    // Listening starts before the source is set, so a picture that completes at once is still
    // fitted.
    _imageLoader->addEventListener(Event::COMPLETE, {this, &CrossPromoDialog::fitPicture});
    _imageLoader->setSource(description->picture);
    track(_banner.project);
}

void CrossPromoDialog::fitPicture() {
    const Size room = _background->size();
    const Size picture = unscaledSizeOf(*_imageLoader);
    // The smaller ratio fits the whole picture and keeps its proportions. A 600 by 300 picture in
    // a room of 300 by 200 gets scale 0.5, becomes 300 by 150 and sits at (0, 25).
    const double scale = std::min(room.width / picture.width, room.height / picture.height);
    _imageLoader->setScale(scale);
    _imageLoader->setPosition((room.width - picture.width * scale) / 2, (room.height - picture.height * scale) / 2);
}

void CrossPromoDialog::onTap() {
    // The tap is converted to the background's own coordinates before the halves are compared. A
    // tap exactly on the middle counts as right.
    const bool isLeft = _background->globalToLocal(_tap->location()).x < _background->size().width / 2;
    const std::string& storeLink = isLeft ? _banner.androidLink : _banner.iosLink;
    // A half without a store link of its own leads to the general link.
    const std::string& address = storeLink.empty() ? _banner.link : storeLink;

    // Any other kind of address is not opened, and neither the quest nor the click is counted.
    if (SystemUtils::isWebOrStoreAddress(address)) {
        openAddress(withTracking(address));
        GameController::current()->questsController()->trackProgressRaw(QuestType::CROSSPROMO, 0, 1);
        const char* platform = isLeft ? "android" : "ios";
        // For a project "farm", the left store link gives "farmandroid_link_click", and the
        // general link gives "farm_link_click".
        track(_banner.project + (storeLink.empty() ? "" : platform) + "_link_click");
    }
    close();
}

void CrossPromoDialog::track(const std::string& event) const {
    system()->trackEvent(event, NO_VALUE, "Monitoring", "Crosspromo", _crossPromo->id());
}

} // namespace vavar
