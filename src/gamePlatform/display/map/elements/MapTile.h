#pragma once

#include "gamePlatform/display/map/MapElement.h"
#include "runtime/base/Timer.h"

namespace vavar {

class Image;
class Value;

/// The handler of a "background" record: it covers the record's region with a grid of tiles.
void addBackground(Map& map, const Value& record);

/// One square of the map's picture. Its texture stays in the asset store, so only the first map of
/// a run waits for it. The pixels are held only while the tile is near the view: they are made
/// ready as it comes within a screen of it, and let go of once it is further than one and a half,
/// or when the map goes and the tile was not in view, so that a return to the same place shows it.
class MapTile final : public MapElement {
public:
    /// With a region the picture slides, so that the region's far edge arrives with the map's.
    MapTile(std::string url, int size, std::optional<Rectangle> parallaxRegion = {});

    [[nodiscard]] const std::string& url() const { return _url; }
    /// The whole square, whether or not the picture has come.
    [[nodiscard]] Rectangle boundsUnder(const Matrix& matrix) const override;

private:
    void onAdded() override;
    void onDispose() override;
    void onLoaded();
    void showWhenStored();
    void showPicture();
    [[nodiscard]] bool isInView();
    void onViewportChange();
    void keepNearView();

    std::string _url;
    double _size;
    std::optional<Rectangle> _parallaxRegion;
    Point _parallaxOffset;
    Ref<Image> _image;
    Timer _arrival;
    int _framesWaited = 0;
    bool _wasInView = false;
};

} // namespace vavar
