/*
 * Declares the adapter through which the element factory reaches the game's own services.
 */
#pragma once

#include "gamePlatform/ui/IFactoryAdapter.h"

namespace vavar {

/// Serves the element factory from the game's asset store, sound manager and locale.
class UIFactoriesAdapter : public IFactoryAdapter {
public:
    // The one shared instance, created on the first call.
    [[nodiscard]] static UIFactoriesAdapter& current();

    [[nodiscard]] Ref<Texture> getTexture(std::string_view key) override;
    [[nodiscard]] Ref<DisplayObject> getImage(std::string_view key) override;
    [[nodiscard]] Ref<DisplayObject> getTiledImage(std::string_view key) override;
    [[nodiscard]] Ref<DisplayObject> get9ScaleImage(std::string_view key, const Rectangle& grid) override;
    // Takes the asset's key and the loop flag from the record's "properties".
    [[nodiscard]] Ref<DisplayObject> getAnimation(const UIData& record) override;

    void playByKey(std::string_view key, int repeat = 1) override;
    [[nodiscard]] std::string translate(std::string_view text) override;

protected:
    // Protected, so that other code goes through `current`, while a subclass can still be
    // constructed.
    UIFactoriesAdapter() = default;
};

} // namespace vavar
