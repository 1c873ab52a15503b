#pragma once

#include "core/controllers/AbstractController.h"
#include "core/data/DataBase.h"
#include "environment/EnvironmentData.h"
#include "environment/IEnvironmentMediator.h"
#include "gamePlatform/controllers/IAdditionalModulesController.h"
#include "gamePlatform/controllers/IGameParts.h"
#include "gamePlatform/controllers/platform/IFileLoader.h"
#include "gamePlatform/controllers/platform/IPurchaseController.h"
#include "gamePlatform/controllers/platform/IServerController.h"
#include "gamePlatform/data/WorldData.h"

namespace vavar {

class GameController;
class IdleController;
class JSONAsset;
class ServerControllerEvent;
class UIActionController;
class UIVariablesController;

class SystemControllerEvent final : public Event {
public:
    /// The texts are there and the match-3 module has been started.
    static constexpr std::string_view LOADED = "loaded";

    using Event::Event;
};

/// The root controller: it owns the data and the services, and through it every part of the game
/// finds them. It also runs the second half of start-up, from the UI description to the creation
/// of the game controller.
class SystemController final : public AbstractController, public IBaseController {
public:
    /// What the launcher composes it of.
    struct Services {
        DisplayObjectContainer* container = nullptr;
        Ref<WorldData> worldData;
        Ref<IFileLoader> fileLoader;
        Ref<IServerController> serverController;
        Ref<IPurchaseController> purchaseController;
        Ref<EnvironmentData> socialData;
        Ref<IEnvironmentMediator> socialController;
        Ref<IAdditionalModulesController> additionalModulesController;
        Ref<IGameParts> parts;
    };

    /// The application root's; null before it has one.
    [[nodiscard]] static SystemController* current();

    explicit SystemController(Services services);
    ~SystemController() override;

    // A fatal error of a service leaves all of these null but the environment's data, the
    // purchase controller and the add-on modules.
    [[nodiscard]] DisplayObjectContainer* container() const override { return _services.container; }
    [[nodiscard]] DataBase* dataBase() const override { return _database; }
    [[nodiscard]] WorldData* worldData() const { return _services.worldData; }
    [[nodiscard]] EnvironmentData* socialData() const { return _services.socialData; }
    [[nodiscard]] IFileLoader* fileLoader() const { return _services.fileLoader; }
    [[nodiscard]] IServerController* serverController() const { return _services.serverController; }
    [[nodiscard]] IPurchaseController* purchaseController() const { return _services.purchaseController; }
    [[nodiscard]] IEnvironmentMediator* socialController() const { return _services.socialController; }
    [[nodiscard]] IAdditionalModulesController* additionalModulesController() const {
        return _services.additionalModulesController;
    }
    [[nodiscard]] IdleController* idleController() const { return _idleController; }
    [[nodiscard]] UIVariablesController* uiVariables() const { return _uiVariables; }
    /// Null until the server has answered its initialisation.
    [[nodiscard]] GameController* gameController() const { return _gameController; }
    /// The local player; null until the main configuration is there.
    [[nodiscard]] UserData* player() const { return worldData() ? worldData()->god() : nullptr; }

    /// Sends an analytics event whose level is the number of levels that the player has unlocked.
    void trackEvent(const std::string& name, double value = NO_VALUE, const std::string& st1 = {},
                    const std::string& st2 = {}, const std::string& st3 = {}) const;

    /// Frees memory for a synchronisation. An open level is left alone.
    void activateBackgroundMode();

private:
    void onCreate() override;
    void initUi(JSONAsset& description);
    void createLocalizationManager();
    void launchStartupManager();
    void initComponent();
    void handler_serverInit(ServerControllerEvent& answer);
    void readInitialTables(const Value& tables);
    void onMailbox(ServerControllerEvent& answer);
    void createGameController();
    void handler_serverFatalError();
    void releaseServices();
    void deactivateBackgroundMode();

    Services _services;
    Ref<DataBase> _database = make<DataBase>();
    Ref<JSONAsset> _uiDescription;
    Ref<IdleController> _idleController;
    Ref<UIActionController> _uiActionController;
    Ref<UIVariablesController> _uiVariables;
    Ref<GameController> _gameController;
    bool _moduleUnloaded = false;
};

} // namespace vavar
