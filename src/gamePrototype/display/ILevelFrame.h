#pragma once

#include "runtime/base/Geometry.h"

namespace vavar {
class DisplayObjectContainer;
}

namespace vavar::match3 {

/// The platform's level screen, whose holders the module fills. "Hor" holders show in landscape
/// and "Ver" ones in portrait.
class ILevelFrame {
public:
    virtual ~ILevelFrame() = default;

    /// The board area. It sends "resize" whenever its size changes.
    [[nodiscard]] virtual DisplayObjectContainer* gamePlaceholder() const = 0;
    /// A child of the board area above all the others, for flying effects.
    [[nodiscard]] virtual DisplayObjectContainer* overPlaceholder() const = 0;
    [[nodiscard]] virtual DisplayObjectContainer* targetsHor() const = 0;
    [[nodiscard]] virtual DisplayObjectContainer* targetsVer() const = 0;
    [[nodiscard]] virtual DisplayObjectContainer* boostersPlaceholderHor() const = 0;
    [[nodiscard]] virtual DisplayObjectContainer* boostersPlaceholderVer() const = 0;

    [[nodiscard]] virtual bool isPortrait() const = 0;
    /// Where the score stars are on the stage, and a point of the goal panel.
    [[nodiscard]] virtual Point getStarLocalToGlobal() const = 0;
    [[nodiscard]] virtual Point getTargetsLocalToGlobal(Point point) const = 0;

    /// Shows 0 to 3 stars.
    virtual void setProgres(int step) = 0;
    /// Opens or closes the platform's menu.
    virtual void closeButtonClick() = 0;
};

} // namespace vavar::match3
