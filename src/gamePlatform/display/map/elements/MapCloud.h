#pragma once

#include "gamePlatform/display/map/MapElement.h"

namespace vavar {

class Image;
class TextField;
class Value;

/// The band of cloud that closes the far end of the map and promises more levels.
class MapCloud final : public MapElement {
public:
    explicit MapCloud(const Value& record);

    /// Replaces the label.
    void createTextField();

private:
    void onAdded() override;

    Ref<Image> _cloud;
    Ref<TextField> _label;
};

} // namespace vavar
