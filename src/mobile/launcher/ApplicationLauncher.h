#pragma once

#include "environment/IGameModule.h"
#include "gamePlatform/controllers/SystemController.h"
#include "runtime/display/Sprite.h"

#include <filesystem>

namespace vavar {

class JSONAsset;

/// Takes the application from its arrival on the native stage to the moment that the root
/// controller exists: error reports, dialog bindings, the root file and the display engine.
class ApplicationLauncher : public Sprite, public IGameModule {
public:
    static constexpr std::size_t MAX_ERROR_REPORT = 2048;

    void setEnvironmentData(EnvironmentData* data) override { _environmentData = data; }
    void setEnvirinmentMediator(IEnvironmentMediator* mediator) override { _environmentMediator = mediator; }
    [[nodiscard]] Bitmap getScreenShot() override;

    /// Reads this file of the machine in place of the environment's root file.
    void overrideRootFile(std::filesystem::path file) { _rootFileOverride = std::move(file); }

    /// Null until the assets are loaded.
    [[nodiscard]] SystemController* controller() const { return _controller; }

protected:
    void onCreate() override;
    /// Takes the whole game down, and leaves nothing of it in the process-wide registries.
    void onDispose() override;

    virtual void initEnvironment();
    virtual void initVellum();
    virtual void onVellumInit();
    virtual void assetsLoadedCallback();
    virtual void initSystemController() {}
    virtual void onResize();
    virtual void onUncaughtError(const std::exception& error);
    virtual void setBindings();

    Ref<SystemController> _controller;
    Ref<EnvironmentData> _environmentData;
    Ref<IEnvironmentMediator> _environmentMediator;

private:
    void onAddedToStage();
    void loadRootFile();
    void parseRootFile(const Value& root);

    std::string _rootFileUrl;
    std::filesystem::path _rootFileOverride;
    Ref<JSONAsset> _rootFile;
};

} // namespace vavar
