/*
 * Makes a counter's figure jump and change tint when the UI variable it displays changes, with
 * hop() starting from the place and colour saved on its first call, and reports to analytics the
 * presses that open the bank.
 */
#include "gamePlatform/display/windows/bank/BuyStaffBlock.h"

#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "runtime/motion/Tween.h"

#include <cmath>

namespace vavar {

namespace {

constexpr Seconds HOP_TIME = 0.2;
constexpr Color HOP_COLOR = 0xAAAA00;

// Mixes each 8-bit channel on its own, so none spills into its neighbour: halfway from 0x000000 to
// 0xAAAA00, 170 becomes 85 and the result is 0x555500.
Color blend(Color from, Color to, double ratio) {
    Color blended = 0;
    for (const int shift : {0, 8, 16}) {
        const double channel = std::lerp((from >> shift) & 0xFF, (to >> shift) & 0xFF, ratio);
        blended |= static_cast<Color>(std::lround(channel)) << shift;
    }
    return blended;
}

} // namespace

void BuyStaffBlock::construct() {
    addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, {this, &BuyStaffBlock::onPress});
    _label = child<UITextField>("tfValueAmount");
    if (_label && !_label->getTextVariableName().empty()) {
        UIVariableText* variable = UIVariablesManager::current().getVariable(_label->getTextVariableName());
        variable->addEventListener(Event::CHANGE, {this, &BuyStaffBlock::hop});
    }
}

void BuyStaffBlock::onPress(UIButtonEvent& event) {
    if (event.data == "open:bank") {
        SystemController::current()->trackEvent("windows", NO_VALUE, "Interface", "Diary", "bank");
    }
}

void BuyStaffBlock::hop() {
    if (!_rest) {
        // Left in the layout, the figure would be put back in its place in mid-air.
        validate();
        _label->setIncludeInLayout(false);
        _rest = Rest{_label->y(), _label->color()};
    }
    // A change can arrive mid-hop. Stopping the running tween and going back to the saved height
    // keeps quick changes from pushing the figure ever higher.
    Tween::stopAllOf(_label);
    _label->setY(_rest->y);
    const auto tint = [this](double ratio) { _label->setColor(blend(_rest->color, HOP_COLOR, ratio)); };
    tween(_label, HOP_TIME).y(_rest->y - _label->height() / 4).repeat(1).yoyo().onUpdate({this, tint});
}

} // namespace vavar
