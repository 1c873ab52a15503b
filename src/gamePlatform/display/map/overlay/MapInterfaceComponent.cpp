/*
 * Builds the interface over the map from a layout, writes counters into it and turns its button
 * presses into MapInterfaceEvent requests. initialize() must run before the setters, since they
 * write straight into _layout. Most presses are only announced through ask(), for a listener on
 * this component to serve, but the way to the last level is handled here. The sale timer keeps
 * itself going by booking its own next refresh.
 */
#include "gamePlatform/display/map/overlay/MapInterfaceComponent.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/gui/options/OptionsController.h"
#include "gamePlatform/display/map/MapComponent.h"
#include "gamePlatform/display/map/MapComponentController.h"
#include "gamePlatform/display/map/overlay/MapInterfaceEvent.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "gamePlatform/display/ui/view/UIScreenSizeContainer.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "gamePlatform/managers/LayoutController.h"
#include "gamePlatform/ui/UIController.h"
#include "gamePlatform/ui/UIEvents.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"
#include "runtime/input/Gesture.h"

#include <fmt/format.h>

namespace vavar {
namespace {

constexpr int MOST_MAIL_COUNTED = 99;
/// On a screen lower than this the layout's groups shrink, to leave room for the map.
constexpr double FULL_SIZE_HEIGHT = 900;
constexpr std::string_view SCALE_VARIABLE = "mapInterfaceScale";

/// By the target of a button's "open:" action.
constexpr std::pair<std::string_view, std::string_view> REQUESTS[] = {
    {"invite", MapInterfaceEvent::INVITE},
    {UIActionTypes::TARGET_BANK, MapInterfaceEvent::ADD_MONEY},
    {UIActionTypes::TARGET_LIVES, MapInterfaceEvent::ADD_HEALTH},
};

} // namespace

// Hours are not split into days: 93784 seconds give "26:03:04". Infinity is answered first,
// because it has no integer value to divide.
std::string MapInterfaceComponent::saleCountdown(Seconds left) {
    if (std::isinf(left)) {
        return "Endless";
    }
    const std::int64_t seconds = toInt64(left);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

MapInterfaceComponent::MapInterfaceComponent(ComponentInfo info, ComponentControllerInfo args)
    : AbstractComponent(std::move(info), std::move(args)) {}

// Unlimited lives swap the heart icon and blank the amount, but the timer text is shown in both
// cases.
void MapInterfaceComponent::setLife(double count, std::string_view timer, bool lock) {
    const bool isUnlimited = std::isinf(count);
    _layout->setPlainLabelText("tfLifeAmount", isUnlimited ? "" : numberToText(count));
    _layout->setPlainLabelText("tfTimer", timer);
    _layout->setChildVisible("mapHeartIcon", !isUnlimited);
    _layout->setChildVisible("mapHeartUnlimitedIcon", isUnlimited);
    _layout->setButtonEnabled("mapLifeButton", !lock);
}

void MapInterfaceComponent::setMailCounter(int value) {
    // 99 is shown as it is and 100 becomes "99+". At zero or below, the number is hidden and the
    // icon without a counter takes over.
    _layout->setPlainLabelText("tfMailCounter", value > MOST_MAIL_COUNTED ? "99+" : std::to_string(value));
    _layout->setChildVisible("tfMailCounter", value > 0);
    _layout->setChildVisible("mailIconWithCounter", value > 0);
    _layout->setChildVisible("mailIconWithoutCounter", value <= 0);
}

// Each run books the next one 30 frames later, but only while the player has a sale pack. Once
// there is none the button is hidden and the chain ends, so a later pack shows only after a new
// call from outside.
void MapInterfaceComponent::refreshSale() {
    if (isDisposed()) {
        return;
    }
    const UserData& player = *SystemController::current()->player();
    const bool hasSalePack = player.hasSalePack();
    _layout->setChildVisible("btnSaleOffer", hasSalePack);
    if (hasSalePack) {
        _layout->setPlainLabelText("tfSaleTimer", saleCountdown(player.saleTimeout()));
        _saleRefresh =
            Scheduler::current().frames().afterFrames(REFRESH_FRAMES, {this, &MapInterfaceComponent::refreshSale});
    }
}

// The early return keeps a second call from building another layout and adding the listeners
// twice.
void MapInterfaceComponent::initialize() {
    if (_layout) {
        return;
    }
    _layout = make<LayoutController>()->initByKey(ApplicationProperties::IS_MOBILE ? "layout^mapInterface:mobile"
                                                                                   : "layout^mapInterface");
    UIComponent* view = _layout->view();
    view->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, {this, &MapInterfaceComponent::onButtonPressed});
    _layout->addActionListener("goToLastLevel", {this, &MapInterfaceComponent::goToLastLevel});
    // A layout may lack this button, in which case no gesture is made.
    if (UIComponent* button = _layout->child("button_fullscreen")) {
        _fullscreenTap = make<TapGesture>(button);
        _fullscreenTap->addEventListener(GestureEvent::GESTURE_RECOGNIZED,
                                         {this, [this] { ask(MapInterfaceEvent::TOGGLE_FULLSCREEN); }});
    }
    _options = make<OptionsController>(_layout);
    addNew<UIScreenSizeContainer>(false)->addChild(view);

    // These come after the layout is made, as both write into it. The mail counter starts at zero,
    // so its number is hidden until a real count arrives.
    refreshSale();
    setMailCounter(0);
    view->invalidate();
    view->validate();
}

// A screen 720 high gives a scale of 0.8; from 900 upwards it stays at 1, so the groups never grow
// beyond full size. The variable must be set before the broadcast, which has the elements place
// themselves again.
void MapInterfaceComponent::resize() {
    const Size screen = UIController::inst().screen().size();
    const double scale = std::min(screen.height / FULL_SIZE_HEIGHT, 1.0);
    UIVariablesManager::current().setVariable(SCALE_VARIABLE, scale);
    // The elements have placed themselves already, at the old scale.
    broadcastEvent(UIResizeEvent(toInt32(screen.width), toInt32(screen.height)));
}

void MapInterfaceComponent::onDispose() {
    // The options exist only if initialize() has run.
    if (_options) {
        _options->destroy();
    }
    AbstractComponent::onDispose();
}

// Data with fewer than two words, another action or a target that is not in REQUESTS is passed
// over without an event.
void MapInterfaceComponent::onButtonPressed(UIButtonEvent& press) {
    const auto words = split(press.data, UIActionTypes::SEPARATOR);
    if (words.size() < 2 || words[0] != UIActionTypes::ACTION_OPEN_DIALOG) {
        return;
    }
    for (const auto& [target, request] : REQUESTS) {
        if (words[1] == target) {
            ask(request);
        }
    }
}

void MapInterfaceComponent::goToLastLevel() {
    // The cast gives null when no map component is there to take, and then the press does nothing.
    auto* map = as<MapComponent>(Application::components()->take(ComponentRegistry::MAP));
    if (!map) {
        return;
    }
    UserLevelData* frontier = SystemController::current()->player()->levels()->last();
    // A last level that is within the map's range is opened at once; otherwise the map only moves
    // to it and opens nothing.
    if (map->levelInRange(frontier->proto())) {
        as<MapComponentController>(map->controller())->tryOpenLevel(frontier);
    } else {
        map->moveToLevel(frontier->proto(), true);
    }
}

void MapInterfaceComponent::ask(std::string_view request) {
    dispatchEvent(MapInterfaceEvent(request));
}

} // namespace vavar
