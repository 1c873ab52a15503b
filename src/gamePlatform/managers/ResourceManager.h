#pragma once

#include "gamePlatform/Assets.h"

namespace vavar {

/// Textures by what they are for. All of them live in the one asset store.
struct ResourceManager {
    [[nodiscard]] static Texture* getUiTexture(std::string_view name) { return Assets::getTexture(name); }
    [[nodiscard]] static Texture* getInterfaceTexture(std::string_view name) { return Assets::getTexture(name); }
    [[nodiscard]] static Texture* getPrototypeTexture(std::string_view name) { return Assets::getTexture(name); }
    [[nodiscard]] static Texture* getParticleTexture(std::string_view name) { return Assets::getTexture(name); }

    [[nodiscard]] static std::vector<Ref<Texture>> getProrotypeAnimationTextures(std::string_view prefix) {
        return Assets::getTextures(prefix);
    }
};

} // namespace vavar
