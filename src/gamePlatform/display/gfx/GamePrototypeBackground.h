#pragma once

#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace vavar {

class GameSceneBackgroundAsset;

/// Loads and holds the picture that a level's configuration names as its background. The match-3
/// levels name none: their module shows a background of its own.
class GamePrototypeBackground final : public Sprite {
public:
    /// The picture has arrived, or never will.
    static constexpr std::string_view FILL_COLOR_READY = "fill_color_ready";

    explicit GamePrototypeBackground(std::string ident) : _ident(std::move(ident)) {}

    /// Starts loading, unless there is no ident or the picture is there already.
    void init();
    /// Drops the picture. From an asset that is kept, `init` makes it again without a load.
    void clear(bool destroyAsset = false);

    [[nodiscard]] static Color fillColor() { return WHITE; }

private:
    void onDispose() override;
    void onAssetEnded();

    std::string _ident;
    Ref<GameSceneBackgroundAsset> _asset;
    Ref<Image> _picture;
};

} // namespace vavar
