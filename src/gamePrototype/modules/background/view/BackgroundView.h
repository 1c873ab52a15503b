#pragma once

#include "gamePrototype/display/BaseSprite.h"

namespace vavar::match3 {

/// The scenery behind the board: a square picture that hangs from the top of the level screen and
/// covers it. Until it has loaded, and if it cannot be, the plain colour of the sky stands in.
class BackgroundView final : public BaseSprite {
public:
    static constexpr std::string_view PATH_BG = "/img/backgrounds/";

    explicit BackgroundView(DisplayObject* levelScreen) : _levelScreen(levelScreen) {}

    /// Takes the level's background number; the files count from 1.
    void updateImage(std::string_view number);
    void resizeOnLoad();

private:
    void onDispose() override;
    void onLoadEnded();
    void show(DisplayObject* back);
    void releaseTexture();

    Weak<DisplayObject> _levelScreen;
    std::string _pictureName;
    Ref<DisplayObject> _back;
};

} // namespace vavar::match3
