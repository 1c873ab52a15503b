#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/base/Object.h"

#include <string>
#include <string_view>

namespace vavar {

class DisplayObject;
class Texture;
class UIData;

/// What building elements needs from the rest of the game. Making something from an asset that is
/// not loaded throws.
class IFactoryAdapter {
public:
    virtual ~IFactoryAdapter() = default;

    /// Null if there is none.
    [[nodiscard]] virtual Ref<Texture> getTexture(std::string_view key) = 0;
    [[nodiscard]] virtual Ref<DisplayObject> getImage(std::string_view key) = 0;
    [[nodiscard]] virtual Ref<DisplayObject> getTiledImage(std::string_view key) = 0;
    [[nodiscard]] virtual Ref<DisplayObject> get9ScaleImage(std::string_view key, const Rectangle& grid) = 0;
    [[nodiscard]] virtual Ref<DisplayObject> getAnimation(const UIData& record) = 0;

    virtual void playByKey(std::string_view key, int repeat = 1) = 0;
    /// Looks up "section::key", in any case. Other texts come back unchanged.
    [[nodiscard]] virtual std::string translate(std::string_view text) = 0;
};

} // namespace vavar
