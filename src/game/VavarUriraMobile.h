#pragma once

#include "game/GameOptions.h"
#include "mobile/launcher/ApplicationLauncherMobile.h"

namespace vavar {

/// The game's main class. It adds to the platform's launcher what belongs to this game alone: its
/// skin, store products, splash, sounds and classes.
class VavarUriraMobile final : public ApplicationLauncherMobile {
public:
    explicit VavarUriraMobile(PhonePlatform platform) : _platform(platform) {}

private:
    void onCreate() override;
    void setBindings() override;
    void initEnvironment() override;
    void onVellumInit() override;
    void assetsLoadedCallback() override;

    PhonePlatform _platform;
};

} // namespace vavar
