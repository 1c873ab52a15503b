#pragma once

#include "gamePlatform/controllers/AwaitedAnswers.h"
#include "gamePlatform/controllers/IGameController.h"
#include "gamePlatform/controllers/PlatformController.h"
#include "runtime/base/Result.h"

namespace vavar {

class AbstractComponent;
class CrossPromoController;
class Dialog;
class IdleControllerEvent;
class JSONAsset;
class LevelGatesController;
class MailController;
class MoneyData;
class QuestController;
class WebFriendsLoader;

/// Loads the main configuration and the player's state, holds the controllers that work on them,
/// and shows the first screen: the first level for a new player, the map for everyone else.
class GameController : public PlatformController, public IGameController {
public:
    static constexpr Milliseconds MAIL_CHECK_INTERVAL = 180'000;

    /// From the root file.
    static inline std::string mainConfigUrl;

    /// The root controller's; null before it has one.
    [[nodiscard]] static GameController* current();
    /// The phone's settings panel, whose container the screens show and hide; null until play begins.
    [[nodiscard]] static Dialog* settingPanelMobile();

    explicit GameController(SystemController& system);
    ~GameController() override;

    /// These three exist once the configuration has been read.
    [[nodiscard]] BuyController* buyController() const override { return _buyController; }
    [[nodiscard]] FriendsController* friendsController() const override { return _friendsController; }
    [[nodiscard]] LevelGatesController* levelGatesController() const { return _levelGatesController; }
    /// These four exist once the player's state has been read.
    [[nodiscard]] UserController* userController() const override { return _userController; }
    [[nodiscard]] MailController* mailController() const { return _mailController; }
    [[nodiscard]] QuestController* questsController() const { return _questsController; }
    [[nodiscard]] CrossPromoController* crossPromoController() const { return _crossPromoController; }

    /// True if the player can pay. If not, and with `open`, the bank opens on that currency.
    bool checkMoney(const MoneyData& price, bool open = true);

    void openBank(std::string_view moneyType) override;
    void openLivesBuyWindow() override;
    void openMessage(const Value& message) override;

protected:
    void onCreate() override;
    virtual void init();
    virtual void initComponents();
    virtual void startComponent();

    Ref<Dialog> _settingsPanel;

private:
    void onConfigLoaded(JSONAsset& config);
    void readConfig(const Value& config);
    void requestPlayerState();
    void onPlayerState(const Value& text);
    void readPlayer(const std::string& text);
    void trackPlayer();
    void loadFriends();
    void reportStartProgress();
    void onIdle(IdleControllerEvent& event);
    void startFirstLevel(const Result<void>& loaded);
    void onMapReady();
    void greetOnMap();
    void queueStartupDialogs();
    void queueFirstInvitation();

    Ref<JSONAsset> _config;
    AwaitedAnswers _answers;
    Ref<WebFriendsLoader> _friendsLoader;
    Ref<BuyController> _buyController;
    Ref<FriendsController> _friendsController;
    Ref<LevelGatesController> _levelGatesController;
    Ref<UserController> _userController;
    Ref<MailController> _mailController;
    Ref<QuestController> _questsController;
    Ref<CrossPromoController> _crossPromoController;
    /// A synchronisation may have shown the map before play begins.
    Weak<AbstractComponent> _readyMap;
    bool _awaitsMap = false;
    bool _isComponentsInited = false;
};

} // namespace vavar
