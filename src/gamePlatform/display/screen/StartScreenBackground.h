#pragma once

#include "jiv/JivClip.h"
#include "runtime/display/Image.h"

namespace vavar {

class Stage;

/// The splash: a picture for each orientation, up to two logos and a progress clip. It shows on
/// the native stage while the assets load, and then in one of the game's layers until play begins.
class StartScreenBackground final : public Object {
public:
    static constexpr double LOGO_GAP = 20;

    StartScreenBackground(Texture* portrait, Texture* landscape, Texture* firstLogo = nullptr,
                          Texture* secondLogo = nullptr, JivClip* progressClip = nullptr);

    void initializeNative(Stage& nativeStage);
    /// Moves the pictures into the game's display, and drops the progress clip.
    void initializeVellum(DisplayObjectContainer& container);
    void refresh();
    void setProgress(double ratio);
    void disposeAndRemove();

    /// Hears the whole percentage, for a progress clip that does more than fill its bar.
    Callback<int> onProgress;

private:
    void moveTo(DisplayObjectContainer& container);
    [[nodiscard]] Rectangle viewport() const;

    Ref<Image> _landscape;
    Ref<Image> _portrait;
    Ref<JivClip> _progressClip;
    Ref<Image> _firstLogo;
    Ref<Image> _secondLogo;
    Weak<Stage> _nativeStage;
    bool _inGameDisplay = false;
};

} // namespace vavar
