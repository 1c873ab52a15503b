#pragma once

#include "gamePlatform/display/map/MapElement.h"

namespace vavar {

class Image;
class Value;

/// The handler of a "background" record: it covers the record's region with a grid of tiles.
void addBackground(Map& map, const Value& record);

/// One square of the map's picture. Its texture stays in the asset store, so only the first map of
/// a run waits for it.
class MapTile final : public MapElement {
public:
    /// With a region the picture slides, so that the region's far edge arrives with the map's.
    MapTile(std::string url, int size, std::optional<Rectangle> parallaxRegion = {});

    [[nodiscard]] const std::string& url() const { return _url; }
    /// The whole square, whether or not the picture has come.
    [[nodiscard]] Rectangle boundsUnder(const Matrix& matrix) const override;

private:
    void onAdded() override;
    void onLoaded();
    void showPicture();
    void onViewportChange();

    std::string _url;
    double _size;
    std::optional<Rectangle> _parallaxRegion;
    Point _parallaxOffset;
    Ref<Image> _image;
};

} // namespace vavar
