#pragma once

#include "gamePlatform/controllers/platform/LevelAssetFiles.h"
#include "gamePlatform/display/screen/StartScreenBackground.h"
#include "mobile/ServerControllerMobile.h"
#include "mobile/launcher/ApplicationLauncher.h"

#include <functional>

namespace vavar {

/// The launcher of phones and tablets. It makes its own environment, fits the stage to the screen,
/// loads the packaged assets, composes the root controller of the phone's services, and pauses the
/// game while it is in the background.
class ApplicationLauncherMobile : public ApplicationLauncher {
public:
    /// The main class makes it; it covers the screen until play begins.
    static inline Ref<StartScreenBackground> startScreenBackground;

    /// Does nothing if the splash has gone already.
    static void removeSplash();
    /// The locale for a device whose favourite language has that tag, such as "pt-BR".
    [[nodiscard]] static std::string_view languageFor(std::string_view tag);
    /// Whether a packaged file is loaded at the start, rather than when it is needed.
    [[nodiscard]] static bool isPreloaded(std::string_view address);

    /// Tests and tools may exchange services here before the root controller gets them.
    std::function<void(SystemController::Services&)> adjustServices;
    StateFile::Writing stateWriting = StateFile::Writing::atOnce;

protected:
    void onCreate() override;
    void onDispose() override;
    void initEnvironment() override;
    void onVellumInit() override;
    void assetsLoadedCallback() override;
    void initSystemController() override;
    void onResize() override;

    virtual void initLanguage();
    virtual void assetsLoadingProgressCallback(double ratio);
    virtual void exitingHandler(Event& exiting);

    std::string _language;
    /// The main class chooses it.
    Ref<IPurchaseController> _purchaseController;

private:
    void activatePauseInBackgroundMode();
    void onActivate();
    void onDeactivate();
    void writePendingSave();

    LevelAssetFiles _levelFiles;
    Weak<ServerControllerMobile> _server;
};

} // namespace vavar
