/*
 * Shows the level's name, stars, goal and amulets, and takes the selected amulets into the level.
 * While the layout is filled, each amulet element is matched by its slot number with one of the
 * player's current amulets, and a repeated delay then keeps the slots up to date. A press either
 * toggles the selection or buys off a cooldown. play writes the selected amulets into the level
 * data that the base passes on to the scene.
 */
#include "gamePlatform/display/windows/startLevel/StartLevelDialog.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/data/level/LevelData.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "gamePlatform/display/ui/view/UIImage.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/display/windows/parts/DialogPicture.h"
#include "gamePlatform/managers/SoundManager.h"
#include "gamePlatform/ui/UIFactory.h"
#include "gamePlatform/utils/translate.h"
#include "jiv/JivClip.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"
#include "runtime/input/TouchEvent.h"

namespace vavar {

namespace {

constexpr std::string_view AMULET_TUTORIAL_LEVEL = "8";
constexpr std::string_view AMULET_THING = "amuletThing";
constexpr Seconds AMULET_UPDATE_PERIOD = 1;
constexpr double BOSS_SCALE = 0.5;

constexpr std::pair<std::string_view, std::string_view> GOAL_TEXT_KEYS[] = {
    {LevelData::LEVEL_MODE_BASKETS, "goal_top"},
    {LevelData::LEVEL_MODE_ANIMALS, "goal_rescue"},
    {LevelData::LEVEL_MODE_BOXES, "goal_amulet"},
    {LevelData::LEVEL_MODE_BOSS, "goal_boss"},
};

// A mode that is not in the table, or whose text has no translation, gives a single space.
std::string goalText(std::string_view levelMode) {
    for (const auto& [mode, key] : GOAL_TEXT_KEYS) {
        if (mode == levelMode && ITranslator::current()->hasLocale("start_level_window", key)) {
            return translate("start_level_window", key);
        }
    }
    return " ";
}

} // namespace

void StartLevelDialog::initLayoutContent() {
    StartLevelDialogBase::initLayoutContent();
    bindCloseAction();
    layout()->addActionListener(UIActionTypes::PLAY_LEVEL, {this, &StartLevelDialog::play});
    setLabelTranslation("headerTextfield", "level_names", _levelData->levelIdent);
    showStars();
    showGoal();
    // Without this layout key no slots are made and no updates are planned, and play then takes no
    // amulets along.
    if (UIFactory::inst().hasKey(AMULET_THING)) {
        amuletThingsInit();
    }
    // The dialog stays a while before play is tapped: time enough for the board's pictures to
    // move to the device a little in each frame.
    if (whileOpen) {
        whileOpen();
    }
}

void StartLevelDialog::addLayoutToContainer() {
    // The dialog's own layout is added first, and the tutorial opens after it.
    StartLevelDialogBase::addLayoutToContainer();
    if (_levelData->levelIdent == AMULET_TUTORIAL_LEVEL) {
        DialogManager::open(DialogBindings::TUTORIAL_DIALOG, false, "Amulets");
    }
}

void StartLevelDialog::showStars() {
    const int stars = _level->starsNum();
    // With 2 stars "star1" and "star2" are shown and any higher ones hidden. The loop covers them
    // all, so none keeps the visibility it had in the layout.
    for (int star = 1; star <= LevelPrototypesCollectionData::STARS_PER_LEVEL; ++star) {
        layout()->setChildVisible(fmt::format("star{}", star), stars >= star);
    }
    const auto* animation = layout()->child<UIImage>("clip");
    if (auto* clip = animation ? as<JivClip>(animation->view()) : nullptr) {
        clip->setLoop(true);
        clip->playSafe(fmt::format("Stop_{}", stars));
    }
}

void StartLevelDialog::showGoal() {
    const std::string mode = _levelData->levelMode();
    for (const auto& icon : layout()->children(NamePattern("goalIcon"))) {
        // The check for an empty mode keeps an icon with an empty goal_id from matching it.
        icon->setVisible(!mode.empty() && icon->config()->properties.readString("goal_id") == mode);
    }
    layout()->setLabelText("goalTextfield", goalText(mode));
    if (mode == LevelData::LEVEL_MODE_BOSS) {
        showBoss();
    }
}

void StartLevelDialog::showBoss() {
    const MapPrototype* map = system()->worldData()->maps()->getMapWithLevel(_levelData->levelIdent);
    const std::string key = map ? "image_" + toLower(map->ident()) : "";
    if (ITranslator::current()->hasLocale("level_goals", key)) {
        // The translation is itself the picture's path, so a map without one gets no boss picture.
        _bossPicture =
            make<DialogPicture>(translate("level_goals", key), layout()->child("targetPlace"), nullptr, BOSS_SCALE);
    }
}

void StartLevelDialog::amuletThingsInit() {
    const auto amulets = system()->player()->amulets()->getCurrentAmulets();
    for (const auto& thing : layout()->children(NamePattern(AMULET_THING))) {
        // Added before the touch listener of addSlot, which then shows the touched slot's tooltip.
        // This relies on listeners running in the order they were added; the other way round the
        // tooltip would be hidden at once.
        thing->addEventListener(TouchEvent::TOUCH,
                                {this, [this] { layout()->setChildVisible(NamePattern("tooltip"), false); }});
        const double slot = thing->config()->properties.readNumber("slot");
        const auto amulet = std::ranges::find(amulets, slot, [](const auto& held) { return held->proto()->slot(); });
        // An element whose slot has no current amulet gets no AmuletSlot, and a touch on it only
        // hides the tooltips.
        if (amulet != amulets.end()) {
            addSlot(thing, *amulet);
        }
    }
    amuletThingsUpdate();
}

void StartLevelDialog::addSlot(UIComponent* thing, UserAmuletData* amulet) {
    // A deque leaves its elements in place when it grows at the end, so the listeners below can
    // hold this reference while more slots are added.
    AmuletSlot& slot = _slots.emplace_back(thing, amulet);
    const auto onTouch = [thing, &slot](TouchEvent& event) {
        if (event.getTouch(thing)) {
            slot.showTooltip();
        }
    };
    thing->addEventListener(TouchEvent::TOUCH, {this, onTouch});
    if (!ApplicationProperties::IS_MOBILE && thing->ident().starts_with(AMULET_THING)) {
        thing->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, {this, [this, &slot] { onSlotPress(slot); }});
    }
}

void StartLevelDialog::amuletThingsUpdate() {
    for (AmuletSlot& slot : _slots) {
        slot.update();
    }
    // The delay runs once, so each update plans the next one.
    _amuletUpdate =
        Scheduler::current().frames().delay(AMULET_UPDATE_PERIOD, {this, &StartLevelDialog::amuletThingsUpdate});
}

void StartLevelDialog::onSlotPress(AmuletSlot& slot) {
    if (slot.isCoolingDown()) {
        buyOffCooldown(slot);
    } else {
        // Only an amulet that is not cooling down gets here, so the toggle cannot select one that
        // is still recharging.
        slot.setSelected(!slot.isSelected());
        SoundManager::getInstance().playSound("amulet_activation");
    }
    // Updates at once, so that the tooltips and the cap follow the press without waiting for the
    // next period.
    amuletThingsUpdate();
}

void StartLevelDialog::buyOffCooldown(AmuletSlot& slot) {
    GameController& game = *GameController::current();
    const AmuletPrototype& proto = *slot.amulet().proto();
    const MoneyData price(MoneyData::TYPE_COIN, proto.price());
    // The purchase has to succeed before anything changes. If it fails, the price goes to
    // checkMoney and the amulet goes on cooling down.
    if (!game.buyController()->buyAmuletCooldownReset(price)) {
        game.checkMoney(price);
        return;
    }
    slot.amulet().resetCooldown();
    // Resetting the cooldown does not touch the button, so the selection is set separately.
    slot.setSelected(true);
    system()->trackEvent("amulet_" + proto.type(), price.value(), "InAppPurchases", "complete", price.type());
    // Saved after the reset, so that the saved data include it.
    game.userController()->saveUser();
    SoundManager::getInstance().playSoundAdv("Cash");
    SoundManager::getInstance().playSound("amulet_cooldown_off");
}

void StartLevelDialog::play() {
    for (const AmuletSlot& slot : _slots) {
        if (slot.isSelected()) {
            // Starting the cooldown leaves the button's state alone, so the slot still counts as
            // selected here.
            slot.amulet().startCooldown();
            _levelData->amulets.push_back(slot.amulet().proto()->ident());
        }
    }
    // One save after the loop covers all the cooldowns just started, and it comes before
    // startLevel closes the dialog.
    GameController::current()->userController()->saveUser();
    startLevel();
}

} // namespace vavar
