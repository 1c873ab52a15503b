/*
 * Fills one mailbox row from a gift record: sender, sentence, icons and amount. Setting the data
 * drives all of this through the layout controller made in construct, so construct has to run
 * first. The avatar loads on its own and enters its holder only on completion. Accepting changes
 * nothing here: the button sends an event upwards, and the mailbox dialog passes the mail on.
 */
#include "gamePlatform/display/windows/mailbox/MailItemRenderer.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/data/mailbox/Gift.h"
#include "gamePlatform/display/extension/TrimmedImageLoader.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/display/windows/parts/durationText.h"
#include "gamePlatform/display/windows/parts/rewardIcons.h"
#include "gamePlatform/display/windows/parts/shownName.h"
#include "gamePlatform/utils/translate.h"

namespace vavar {

namespace {

constexpr std::string_view TEXTS = "gifts_menu";
constexpr std::string_view COMPANION_ID = "0";
constexpr double AVATAR_MARGIN = 2;

/// The key of the words for what the mail brings; empty if there are none.
std::string giftKeyOf(const UserGiftData& mail) {
    const std::string type = mail.attachmentType();
    if (type == Gift::LIVE) {
        return "life_gift";
    }
    std::string key;
    if (type == Gift::ADDITIONAL_MODULE_GIFT) {
        key = mail.attachedAdditionalData()["giftId"].toString();
    } else if (const UserBoosterData* booster = mail.attachedBooster()) {
        key = "booster_" + booster->ident();
    }
    // A key without a locale entry is dropped, so that infoOf falls back to its "like_reward"
    // text.
    return ITranslator::current()->hasLocale(TEXTS, key) ? key : "";
}

std::string infoOf(const UserGiftData& mail) {
    if (mail.attachmentType() == Gift::UNLOCK_HELP) {
        return translate(TEXTS, mail.isRequest() ? "unlock_gift_request_text" : "unlock_gift_receive_text");
    }
    const std::string key = giftKeyOf(mail);
    if (key.empty()) {
        return translate(TEXTS, "like_reward");
    }
    // Two phrases joined by a blank: a request for a life is "request" followed by "life_gift".
    return translate(TEXTS, mail.isRequest() ? "request" : "sent_you") + " " + translate(TEXTS, key);
}

// Zero stands for a missing amount as well as for an amount of zero, so callers need just one
// test.
int valueOf(const MoneyData* money) {
    return money ? money->value() : 0;
}

std::string amountOf(const UserGiftData& mail) {
    // A duration takes precedence over the counts. 90 minutes shows as 1 with the hours
    // abbreviation, since durationText drops the remainder.
    if (const int minutes = valueOf(mail.attachedGodMode()); minutes != 0) {
        return durationText(minutes, "bank_window");
    }
    const int boosters = mail.attachedBooster() ? mail.attachedBooster()->num() : 0;
    // The first count above one wins, in the order lives, money, boosters. One life with 50 coins
    // gives "x50"; a single item alone gives no text.
    for (const int count : {mail.attachedLives(), valueOf(mail.attachedMoney()), boosters}) {
        if (count > 1) {
            return "x" + std::to_string(count);
        }
    }
    return "";
}

} // namespace

MailAcceptEvent::MailAcceptEvent(UserGiftData* mail) : Event(MailItemRenderer::EVENT_ACCEPT, true), mail(mail) {}

MailItemRenderer::MailItemRenderer() : UIComponent(*UIManager::inst().getDataByKey("layout^mailboxField")) {}

void MailItemRenderer::construct() {
    _layout = make<LayoutController>()->initByComponent(this);
    // The mail is read when the button is pressed, not when it is bound, so a reused row sends the
    // mail that it holds now.
    _layout->addActionListener("accept", {this, [this] { dispatchEvent(MailAcceptEvent(_mail)); }});
}

void MailItemRenderer::onDispose() {
    // The avatar isn't a child of the row until it has loaded, so it is disposed of here
    // explicitly.
    if (_avatar) {
        _avatar->dispose();
    }
    UIComponent::onDispose();
}

void MailItemRenderer::setIndex(int index) {
    ListRow::setIndex(index);
    // Even rows have the background, odd ones don't, which gives alternating stripes.
    _layout->setChildVisible("imgBackground", index % 2 == 0);
}

void MailItemRenderer::setData(Object* item) {
    const Ref mail(as<UserGiftData>(item));
    // The new mail is stored before the comparison. Setting the same mail again therefore keeps
    // the row as it is, without reloading the avatar, and null clears the stored mail without
    // redrawing.
    if (std::exchange(_mail, mail) == mail || !mail) {
        return;
    }
    const UserData* sender = mail->from();
    // Mail without a sender is shown as coming from the companion user.
    showSender(sender ? *sender : *SystemController::current()->worldData()->getUserById(COMPANION_ID));
    _layout->setPlainLabelText("tfInfo", infoOf(*mail));
    showAttachment();

    const std::string amount = amountOf(*mail);
    _layout->setPlainLabelText("tfAmount", amount);
    _layout->setChildVisible("tfAmount", !amount.empty());
}

void MailItemRenderer::showSender(const UserData& sender) {
    showName(*_layout, "tfSenderName", sender);
    const UIComponent* holder = child("imgFrom");
    if (!holder) {
        return;
    }
    if (_avatar) {
        _avatar->dispose();
    }
    // The explicit Ref gives both branches of the conditional the same type, which two different
    // loader classes wouldn't have.
    _avatar = sender.id() == COMPANION_ID ? make<AvatarLoader>() : Ref<AvatarLoader>(make<TrimmedImageLoader>());
    _avatar->setPosition(AVATAR_MARGIN, AVATAR_MARGIN);
    // The margin comes off both sides: a holder 50 wide leaves 46 for the avatar.
    _avatar->setSize(holder->width() - 2 * AVATAR_MARGIN, holder->height() - 2 * AVATAR_MARGIN);
    // Added before the source is set, so that a completion which comes at once isn't missed.
    _avatar->addEventListener(Event::COMPLETE, {this, &MailItemRenderer::placeAvatar});
    _avatar->setSource(sender.icon());
}

void MailItemRenderer::placeAvatar() {
    UIComponent* holder = child("imgFrom");
    // Taken out first, so that clearing the holder can't remove the avatar along with the old
    // content if it is already inside.
    _avatar->removeFromParent();
    holder->removeChildren(true);
    holder->addChild(_avatar);
}

void MailItemRenderer::showAttachment() {
    const bool hasLives = _mail->attachedLives() > 0;
    // The request picture is used only where the layout has one; otherwise a request for lives
    // shows the ordinary life icon.
    const bool asksForLife = hasLives && _mail->isRequest() && child("imgLifeRequest");
    _layout->setChildVisible("imgLive", hasLives && !asksForLife);
    _layout->setChildVisible("imgLifeRequest", asksForLife);

    const MoneyData* money = _mail->attachedMoney();
    // valueOf gives 0 for null, so the type isn't read when there is no money.
    _layout->setChildVisible("imgCash", valueOf(money) != 0 && money->type() == MoneyData::TYPE_CASH);
    _layout->setChildVisible("imgCoin", valueOf(money) != 0 && money->type() == MoneyData::TYPE_COIN);
    _layout->setChildVisible("imgKey", _mail->attachedUnlockKey());
    _layout->setChildVisible("imgLifeUnlimited", valueOf(_mail->attachedGodMode()) != 0);

    const UserBoosterData* booster = _mail->attachedBooster();
    const std::string giftId = _mail->attachedAdditionalData()["giftId"].toString();
    // With no booster the test fails for each icon, which also hides the one left by a reused
    // row's previous mail.
    showIconsBy(*this, "perkId", [&](const std::string& id) { return booster && booster->ident() == id; });
    showIconsBy(*this, "giftId", [&](const std::string& id) { return id == giftId; });
}

} // namespace vavar
