#pragma once

#include "runtime/display/Scale9Image.h"

namespace vavar {

/// A bar whose middle stretches while its two ends keep their proportions.
class Scale3Image final : public Scale9Image {
public:
    enum class Direction { horizontal, vertical };

    /// The lengths are those of the first end and of the middle, in the texture's units.
    Scale3Image(Texture* texture, double firstLength, double middleLength, Direction direction = Direction::horizontal);

private:
    [[nodiscard]] double borderScale() const override;

    Direction _direction;
};

} // namespace vavar
