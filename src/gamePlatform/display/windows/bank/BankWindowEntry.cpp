/*
 * Shows one pack of the bank as a row and starts its purchase when the button is pressed. setData
 * fills the row in a single pass: the amounts, in one of two ways depending on the layout, then
 * the price, the fitting of both into their room, the icon, the stickers and the width of the
 * background. The product it stores is read by the other methods, so setData has to come before
 * them and before a press.
 */
#include "gamePlatform/display/windows/bank/BankWindowEntry.h"

#include "gamePlatform/Assets.h"
#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/data/money/BankProductData.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/utils/translate.h"
#include "jiv/JivClip.h"
#include "runtime/base/Numbers.h"
#include "runtime/text/TextField.h"

#include <cmath>

namespace vavar {

namespace {

constexpr const char* BUY_BUTTON = "button_buy";
constexpr double NARROWING_PER_ROW = 0.02;
constexpr int MINUTES_IN_AN_HOUR = 60;
constexpr int MINUTES_IN_A_DAY = 24 * MINUTES_IN_AN_HOUR;
/// What of the buy button's width its round ends take, on each side.
constexpr double BUTTON_ENDS = 28;
constexpr int FITTING_ATTEMPTS = 3;

// Gives whole units of the largest kind that fits and drops the rest: 2880 minutes become 2 days,
// 90 become 1 hour, and 45 stay 45 minutes.
std::string unlimitedLivesText(int minutes) {
    const auto text = [](int count, const char* unit) {
        return translate("bank_window", "text_unlim_lives", {count, translate("general", unit)});
    };
    if (minutes >= MINUTES_IN_A_DAY) {
        return text(minutes / MINUTES_IN_A_DAY, "days_abbr");
    }
    if (minutes >= MINUTES_IN_AN_HOUR) {
        return text(minutes / MINUTES_IN_AN_HOUR, "hours_abbr");
    }
    return text(minutes, "minutes_abbr");
}

/// Makes the texts of a line (a text, or a group side by side with pictures) smaller together
/// until the line is no wider than its room, so that the ten digits of an amount or a price from a
/// product page keep between the row's picture and its button. Outlines keep their width, so a
/// second try may be needed.
void fitLine(DisplayObject& line, double room) {
    std::vector<UITextField*> texts;
    if (auto* text = as<UITextField>(&line)) {
        texts.push_back(text);
    } else if (auto* group = as<DisplayObjectContainer>(&line)) {
        for (int index = 0; index < group->numChildren(); ++index) {
            // A text without a text field has no format to shrink, and a hidden one is left as it
            // is.
            if (auto* text = as<UITextField>(group->getChildAt(index)); text && text->visible() && text->textField()) {
                texts.push_back(text);
            }
        }
    }
    for (int attempt = 0; attempt < FITTING_ATTEMPTS; ++attempt) {
        double textsWidth = 0;
        for (const UITextField* text : texts) {
            textsWidth += text->width();
        }
        const double excess = line.width() - room;
        // The negated comparisons also stop the fitting when a width is not a number. If the texts
        // are no wider than the excess, the share below would be zero or negative, so the line is
        // left alone.
        if (!(excess > 0) || !(textsWidth > excess)) {
            return;
        }
        const double share = (textsWidth - excess) / textsWidth;
        for (UITextField* text : texts) {
            TextFormat format = text->textField()->format();
            format.size *= share;
            text->textField()->setFormat(format);
            text->invalidate();
        }
    }
}

} // namespace

BankWindowEntry::BankWindowEntry() : UIComponent(*UIManager::inst().getDataByKey("layout^bankWindowEntry")) {}

void BankWindowEntry::construct() {
    _layout = make<LayoutController>()->initByComponent(this);
    addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, {this, &BankWindowEntry::onPress});
}

void BankWindowEntry::onDispose() {
    _product.reset();
    UIComponent::onDispose();
}

BankWindowEntry* BankWindowEntry::setData(BankProductData* product, std::string_view icon, int index) {
    _product = product;
    // A layout with "inner1" has several forms of the amount to choose from; any other shows the
    // amount and bonus in its one set of labels.
    if (child("inner1")) {
        showVariant();
    } else {
        showPlainAmount();
    }
    showPrice();
    // Measures the labels, so it has to follow the calls that set their texts.
    fitLines();
    showIcon(icon);
    _layout->setChildVisible("red_sticker_new", product->isStarter());
    _layout->setChildVisible("green_sticker_new", product->isBest());
    if (UIComponent* background = child("fieldBg")) {
        // Each row's background is a little narrower than the one before: index 0 gives a scale of
        // 1, index 3 gives 1 - 0.06 = 0.94.
        background->config()->setProperty("scaleX", 1 - NARROWING_PER_ROW * index);
    }
    // Needs a product with at least one type and one value, because front() on an empty list is
    // undefined.
    child(BUY_BUTTON)->setName(fmt::format("buy_{}_{}", product->types().front(), product->internalValues().front()));
    return this;
}

void BankWindowEntry::lock(bool value) {
    _layout->setButtonEnabled(BUY_BUTTON, !value);
}

std::string BankWindowEntry::currency() const {
    // A pack that holds both currencies counts as cash, and one that holds neither counts as
    // coins.
    return std::string(_product->quantityOf(MoneyData::TYPE_CASH) ? MoneyData::TYPE_CASH : MoneyData::TYPE_COIN);
}

void BankWindowEntry::showVariant() {
    const auto [base, bonus] = _product->shownAmount(currency());
    const auto minutes = _product->quantityOf(MoneyData::TYPE_GODMINUTE);
    // Exactly one form is shown: minutes win over a bonus, and a bonus over the plain amount.
    _layout->setChildVisible("inner1", !minutes && bonus <= 0);
    _layout->setChildVisible("inner2", !minutes && bonus > 0);
    _layout->setChildVisible("inner3", minutes.has_value());
    // Hides the element named after the currency that this pack is not counted under.
    _layout->setChildVisible(currency() == MoneyData::TYPE_CASH ? MoneyData::TYPE_COIN : MoneyData::TYPE_CASH, false);

    _layout->setPlainLabelText("diamondsAmountTf", std::to_string(base));
    _layout->setPlainLabelText("diamondsBonusTf", fmt::format("+{}", bonus));
    if (minutes) {
        _layout->setPlainLabelText("unlimTf", unlimitedLivesText(*minutes));
    }
}

void BankWindowEntry::showPlainAmount() {
    // Goes by the first listed type, where showVariant goes by currency().
    const auto [base, bonus] = _product->shownAmount(_product->types().front());
    _layout->setPlainLabelText("diamondsAmountTf", std::to_string(base));
    _layout->setPlainLabelText("diamondsBonusTf", fmt::format("+{}", bonus));
    _layout->setLabelTranslation("freeTf", "bank_window", "text_free");
    for (const char* name : {"diamondsBonusTf", "freeTf", "cryIcon"}) {
        _layout->setChildVisible(name, bonus > 0);
    }
    _layout->setChildVisible("label_bonus", bonus != 0);
}

void BankWindowEntry::showPrice() {
    const UserData& player = *SystemController::current()->player();
    // The product's own currency code comes first, and the player's is used when it has none.
    const std::string& code = _product->currencyID().empty() ? player.currency() : _product->currencyID();
    // Not-a-number means that the product has no fixed price. It is then worked out for the
    // currency with the player's dollar rate, which counts as 1 when it is not a number.
    const double price = std::isnan(_product->intPrice())
                             ? _product->getPriceByCurrency(code, player.currencyObject()["usd_exchange"].numberOr(1))
                             : _product->intPrice();
    // A currency without a text of its own is shown by its bare code.
    const bool hasSign = ITranslator::current()->hasLocale("currencies", code);
    _layout->setPlainLabelText("label_price", numberToText(price));
    _layout->setPlainLabelText("label_currency", hasSign ? translate("currencies", code, {price}) : code);
}

void BankWindowEntry::fitLines() {
    for (const char* name : {"inner1", "inner2", "inner3"}) {
        if (UIComponent* amounts = child(name)) {
            for (int index = 0; index < amounts->numChildren(); ++index) {
                // Each child of a form is a line of its own and may take the form's full width.
                fitLine(*amounts->getChildAt(index), amounts->width());
            }
        }
    }
    if (UIComponent* price = child("label_price")) {
        // Fits the label's parent rather than the label, so that texts beside the price shrink
        // with it. A button 200 wide leaves 200 - 2 * 28 = 144.
        fitLine(*price->parent(), child(BUY_BUTTON)->width() - 2 * BUTTON_ENDS);
    }
}

void BankWindowEntry::showIcon(std::string_view icon) {
    // Icons made for the currency are preferred, and the common timeline stands in when there are
    // none.
    Timeline* timeline = Assets::getJivTimeline("BankEntryIcon_" + currency());
    const auto clip =
        child("iconPlaceholder")->addNew<JivClip>(timeline ? timeline : Assets::getJivTimeline("BankEntryIcon"));
    clip->setLoop(true);
    // The icon is the rank that BankDialog worked out, passed as text.
    clip->playIfExist(icon);
}

void BankWindowEntry::onPress() {
    // The row does not lock itself: BankDialog hears from the controller that the purchase has
    // started and locks all its rows.
    SystemController::current()->purchaseController()->purchase(_product);
}

} // namespace vavar
