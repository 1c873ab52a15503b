#pragma once

#include "gamePlatform/managers/LayoutController.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace vavar {

/// Covers the screen while the game waits: a shade over an optional picture, a looping clip and
/// a hint. No touch gets past it.
class PreloaderAnimation final : public Sprite {
public:
    /// One of the locale's "hints", if it has any.
    [[nodiscard]] static std::optional<std::string> getRandomHint();

    [[nodiscard]] Texture* background() const { return _background ? _background->texture() : nullptr; }
    void setBackground(Texture* texture);
    /// Ignored while the preloader is showing, so that the player can finish reading.
    void setHint(const std::optional<std::string>& hint);

private:
    void onCreate() override;
    void layOut();

    Ref<Image> _background;
    Ref<DisplayObject> _shade;
    Ref<DisplayObject> _clip;
    Ref<LayoutController> _hint;
};

} // namespace vavar
