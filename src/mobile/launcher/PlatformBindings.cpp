/*
 * Ties the shared game code to the classes that the phone uses. Dialogs are registered under their
 * keys at launch, before the root file is requested; interface elements, screens and the game
 * controller are supplied through the parts object that the launcher puts among the root
 * controller's services. Shared code can thus ask by key or through the interface without naming a
 * phone class. A release function clears the startup manager and the particle systems when the run
 * ends.
 */
#include "mobile/launcher/PlatformBindings.h"

#include "environment/EnvironmentData.h"
#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/controllers/gfx/GamePrototypeController.h"
#include "gamePlatform/display/gfx/GamePrototypeComponent.h"
#include "gamePlatform/display/gui/controls/AmuletButton.h"
#include "gamePlatform/display/gui/controls/BoosterButton.h"
#include "gamePlatform/display/gui/controls/BoosterButtonHolder.h"
#include "gamePlatform/display/gui/options/SettingsPanelMobile.h"
#include "gamePlatform/display/gui/options/Toggle.h"
#include "gamePlatform/display/map/MapComponent.h"
#include "gamePlatform/display/map/MapComponentController.h"
#include "gamePlatform/display/map/overlay/MapInterfaceComponent.h"
#include "gamePlatform/display/map/overlay/MapInterfaceController.h"
#include "gamePlatform/display/map/overlay/MapInterfaceSidebarButton.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/display/windows/askfriends/FriendLeaderboard.h"
#include "gamePlatform/display/windows/askfriends/FriendList.h"
#include "gamePlatform/display/windows/askfriends/FriendPanel.h"
#include "gamePlatform/display/windows/askfriends/InviteFriendsDialog.h"
#include "gamePlatform/display/windows/askfriends/SendGiftDialog.h"
#include "gamePlatform/display/windows/bank/BankDialog.h"
#include "gamePlatform/display/windows/bank/BuyStaffBlock.h"
#include "gamePlatform/display/windows/bank/OfferDialog.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/InfoIconDialog.h"
#include "gamePlatform/display/windows/base/MessageDialog.h"
#include "gamePlatform/display/windows/boosters/BoosterProposeDialog.h"
#include "gamePlatform/display/windows/boosters/BuyBoosterDialog.h"
#include "gamePlatform/display/windows/brag/BragDialog.h"
#include "gamePlatform/display/windows/connect/FacebookConnectLoadingDialog.h"
#include "gamePlatform/display/windows/connect/FacebookSyncMotivationDialog.h"
#include "gamePlatform/display/windows/crosspromo/CrossPromoDialog.h"
#include "gamePlatform/display/windows/level/BuyBubblesDialog.h"
#include "gamePlatform/display/windows/level/EndLevelDialog.h"
#include "gamePlatform/display/windows/level/ReviveFlowerDialog.h"
#include "gamePlatform/display/windows/level/TutorialDialog.h"
#include "gamePlatform/display/windows/lives/BuyUnlimLivesDialog.h"
#include "gamePlatform/display/windows/lives/GetMoreLivesDialog.h"
#include "gamePlatform/display/windows/lives/GodModeActivationDialog.h"
#include "gamePlatform/display/windows/mailbox/MailBoxDialog.h"
#include "gamePlatform/display/windows/presents/BonusDialog.h"
#include "gamePlatform/display/windows/presents/DailyDialog.h"
#include "gamePlatform/display/windows/presents/RewardDialog.h"
#include "gamePlatform/display/windows/quests/QuestsDialog.h"
#include "gamePlatform/display/windows/startLevel/StartLevelDialog.h"
#include "gamePlatform/display/windows/unlock/GateDialog.h"
#include "gamePlatform/display/windows/unlock/UnlockDialog.h"
#include "gamePlatform/managers/ComponentManager.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "gamePlatform/managers/StartupManager.h"
#include "gamePrototype/ProjectRoot.h"
#include "mobile/launcher/GameControllerMobile.h"
#include "runtime/particles/ParticleSystem.h"

namespace vavar {

namespace {

// The dialog class comes first among the template parameters because it has to be written out,
// while the key's type is deduced from the argument.
template <class T, class Key>
void bind(Key key) {
    CustomizationController::registerDialog<T>(key);
}

// Several layout names may lead to one class: the list {"friendsList", "friendListMobile"} makes
// two registrations, and either name yields a FriendLeaderboard.
template <class Element>
void construct(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        UIManager::inst().registerConstructor<Element>(key);
    }
}

// The phone's answers to the questions the root controller asks through IGameParts. It has no
// fields of its own; what it registers or starts is held by the managers it calls.
class PlatformParts final : public IGameParts {
public:
    void registerUIConstructors() override {
        // Boosters
        construct<AmuletButton>({"amuletButton"});
        construct<BoosterButton>({"perkButton"});
        construct<BoosterButtonHolder>({"perkButtonHolder"});

        // Friends
        construct<FriendLeaderboard>({"friendsList", "friendListMobile"});
        construct<FriendList>({"friendFieldList"});
        construct<FriendPanel>({"inviteFrField"});

        // The bank
        construct<BuyStaffBlock>({"coinWindow", "coinWindowVert", "cacheWindowVert", "cacheBigWindow"});

        // Settings
        construct<Toggle>({"toggleButton"});

        // The map
        construct<MapInterfaceSidebarButton>({"button_sidebar_quests", "button_sidebar_money", "button_sidebar_quill"});
    }

    // Pairs each screen's component with its controller under a registry key. The map and the
    // interface above it are separate entries, so each has a controller of its own. The launcher's
    // disposal destroys the screens through the application's component manager before the
    // controllers go.
    void registerScreens([[maybe_unused]] ComponentManager& components) override {
        // The map
        components.add(ComponentInfo::of<MapComponent, MapComponentController>(ComponentRegistry::MAP));
        components.add(
            ComponentInfo::of<MapInterfaceComponent, MapInterfaceController>(ComponentRegistry::MAP_INTERFACE));

        // The level
        components.add(ComponentInfo::of<GamePrototypeComponent, GamePrototypeController>(ComponentRegistry::SCENE));
    }

    // Here the phone's way into the game is chosen: the controller made here puts the start screen
    // or a synchronisation before the shared start.
    [[nodiscard]] Ref<GameController> createGameController(SystemController& system) override {
        return make<GameControllerMobile>(system);
    }

    void startModule(Callback<> onStarted) override {
        // The listener is added before Init(), so a completion during that call would be heard
        // too. The lambda takes its own copy of onStarted, because the event may come after this
        // method has returned.
        StartupManager::inst().addEventListener(Event::COMPLETE, {this, [onStarted] { onStarted(); }});
        // Needs a current SystemController with social data. On a phone that is the environment
        // data the launcher made, unless adjustServices exchanged it.
        StartupManager::inst().Init(SystemController::current()->socialData()->cacheBreaker);
    }
    void unloadModule() override { StartupManager::inst().unload(); }
    void restoreModule() override { StartupManager::inst().restore(); }
};

} // namespace

// Has to run before a dialog is asked for by key. The launcher calls it on arrival at the stage,
// ahead of the root file, and GameControllerMobile later relies on the settings panel's entry when
// play begins. A dialog that shared code opens by a new key needs a line here as well.
void bindPlatformDialogs() {
    using Keys = DialogBindings;

    // Messages
    bind<MessageDialog>(Keys::MESSAGE_DIALOG);
    bind<InfoIconDialog>(Keys::INFO_ICON_DIALOG);

    // Settings and connecting
    bind<SettingsPanelMobile>(Keys::SETTINGS_PANEL_MOBILE);
    bind<FacebookSyncMotivationDialog>(Keys::FACEBOOK_SYNC_MOTIVATION_DIALOG);
    bind<FacebookConnectLoadingDialog>(Keys::FACEBOOK_CONNECT_LOADING_DIALOG);

    // Before a level, and lives
    bind<StartLevelDialog>(Keys::START_LEVEL_DIALOG);
    // Lets the start dialog have the match-3 module prepare its resources without knowing that
    // module. They are looked up at each call rather than captured now, as they may not exist yet
    // when the dialogs are bound; while they are null the hook does nothing.
    StartLevelDialog::whileOpen = [] {
        if (match3::IModuleResources* resources = match3::ProjectRoot::inst().resources()) {
            resources->prepare();
        }
    };
    // Key and class names do not always agree: LOCK_DIALOG opens the GateDialog, and UNLOCK_DIALOG
    // below is a dialog of its own. Search by key as well as by class when changing one.
    bind<GateDialog>(Keys::LOCK_DIALOG);
    bind<UnlockDialog>(Keys::UNLOCK_DIALOG);
    bind<GetMoreLivesDialog>(Keys::GET_MORE_LIVES_DIALOG);
    bind<BuyUnlimLivesDialog>(Keys::BUY_UNLIM_LIVES_DIALOG);
    bind<GodModeActivationDialog>(Keys::GOD_MOD_ACTIVATION_SHOWOFF);

    // Within a level, and boosters
    bind<TutorialDialog>(Keys::TUTORIAL_DIALOG);
    // Another pair whose names differ: the shared key speaks of turns, the class of bubbles.
    bind<BuyBubblesDialog>(Keys::BUY_MORE_TURNS_DIALOG);
    bind<ReviveFlowerDialog>(Keys::REVIVE_DIALOG);
    bind<EndLevelDialog>(Keys::END_LEVEL_DIALOG);
    bind<BuyBoosterDialog>(Keys::BOOSTER_BUY_DIALOG);
    bind<BoosterProposeDialog>(Keys::BOOSTER_PROPOSE_DIALOG);

    // Money
    bind<BankDialog>(Keys::BANK_DIALOG);
    bind<OfferDialog>(Keys::OFFER_DIALOG);

    // Presents and quests
    bind<BonusDialog>(Keys::BONUS_DIALOG);
    bind<DailyDialog>(Keys::DAILY_DIALOG);
    bind<MailBoxDialog>(Keys::MAILBOX_DIALOG);
    bind<RewardDialog>(Keys::REWARD_DIALOG);
    bind<QuestsDialog>(Keys::QUESTS_DIALOG);
    bind<CrossPromoDialog>(Keys::CROSSPROMO_DIALOG);

    // Friends
    bind<FriendSelectDialog>(Keys::FRIENDS_SELECT_DIALOG);
    bind<InviteFriendsDialog>(Keys::INVITE_FRIENDS_DIALOG);
    bind<SendGiftDialog>(Keys::SEND_GIFT_DIALOG);
    bind<BragDialog>(Keys::BRAG_DIALOG);
}

// Hands out the interface, so the class itself stays private to this code. Each call makes a new
// object.
Ref<IGameParts> makePlatformParts() {
    return make<PlatformParts>();
}

// The launcher calls this after dialogs and screens are gone, since they may still use the module
// while closing, and before the display root is disposed of. Both calls are static and clear state
// that would otherwise outlast the run.
void releasePlatformParts() {
    StartupManager::reset();
    ParticleSystem::disposeAll();
}

} // namespace vavar
