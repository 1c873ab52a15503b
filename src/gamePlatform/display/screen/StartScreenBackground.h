#pragma once

#include "jiv/JivClip.h"
#include "runtime/display/Image.h"

#include <functional>

namespace vavar {

class Stage;

/// The splash: a picture for each orientation, up to two logos and a progress clip. It shows on
/// the native stage while the assets load, and then in one of the game's layers until play begins.
/// A picture is asked for when its orientation is first shown, so the other one costs neither time
/// nor memory unless the screen turns.
class StartScreenBackground final : public Object {
public:
    static constexpr double LOGO_GAP = 20;
    using Picture = std::function<Ref<Texture>()>;

    StartScreenBackground(Picture portrait, Picture landscape, Texture* firstLogo = nullptr,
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
    /// Makes the picture of that orientation the first time it is wanted, under the rest.
    Image& picture(bool upright);
    [[nodiscard]] Rectangle viewport() const;

    Picture _landscapeSource;
    Picture _portraitSource;
    Ref<Image> _landscape;
    Ref<Image> _portrait;
    Ref<JivClip> _progressClip;
    Ref<Image> _firstLogo;
    Ref<Image> _secondLogo;
    Weak<Stage> _nativeStage;
    Weak<DisplayObjectContainer> _container;
    bool _inGameDisplay = false;
};

} // namespace vavar
