#include "gamePlatform/display/map/elements/MapTile.h"

#include "common/assets/LoaderManager.h"
#include "gamePlatform/Assets.h"
#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/display/map/Map.h"
#include "gamePlatform/display/map/MapEvents.h"
#include "runtime/base/Scheduler.h"
#include "runtime/display/Image.h"
#include "runtime/io/Url.h"

namespace vavar {
namespace {

constexpr std::string_view NUMBER_PLACE = "{0}";
// In screens beyond the view, each way. Far enough ahead for the pixels to be decoded and moved to
// the device before they are in view, however fast a finger drags.
constexpr double PREPARED_REACH = 1;
constexpr double HELD_REACH = 1.5;
// How long a square that arrives in view stays empty at most, while its pixels move to the device.
constexpr int LONGEST_WAIT_FRAMES = 10;

std::string cacheBreaker() {
    const SystemController* system = SystemController::current();
    const bool isSet = system && !system->socialData()->cacheBreaker.empty();
    return isSet ? system->socialData()->cacheBreaker : "null";
}

std::string tileAddress(std::string asset, int number) {
    if (const std::size_t place = asset.find(NUMBER_PLACE); place != std::string::npos) {
        asset.replace(place, NUMBER_PLACE.size(), std::to_string(number));
    }
    return LoaderManager::remoteAssetFolder() + "/img/map/bg/" + asset + "?dummy=" + cacheBreaker();
}

} // namespace

void addBackground(Map& map, const Value& record) {
    const auto integer = [&](std::string_view key) -> double { return record[key].toInt(); };
    const Rectangle region{integer("x"), integer("y"), integer("width"), integer("height")};
    const auto parallaxRegion = record["parallax"].toBool() ? std::optional(region) : std::nullopt;
    const int columns = record["tileColumns"].toInt();
    const int rows = record["tileRows"].toInt();

    for (int column = 0; column < columns; ++column) {
        const int size = record["width"].toInt() / columns;
        for (int row = 0; row < rows; ++row) {
            const std::string address = tileAddress(record["tileAsset"].toString(), row * columns + column);
            const auto tile = make<MapTile>(address, size, parallaxRegion);
            tile->setPosition(region.x + column * size, region.y + row * size);
            map.addElement(tile, MapElementType::BACKGROUND_TILE, record["layer"].toInt());
        }
    }
}

MapTile::MapTile(std::string url, int size, std::optional<Rectangle> parallaxRegion)
    : _url(std::move(url)), _size(size), _parallaxRegion(parallaxRegion) {
    addEventListener(MapElementEvent::VIEWPORT_CHANGE, {this, &MapTile::onViewportChange});
}

Rectangle MapTile::boundsUnder(const Matrix& matrix) const {
    return matrix.mapBounds({_parallaxOffset.x, _parallaxOffset.y, _size, _size});
}

void MapTile::onAdded() {
    if (Assets::getTexture(fileNameOf(_url))) {
        showPicture();
        return;
    }
    map()->semaphore().increment(this);
    Assets::enqueue(_url);
    Assets::loadQueue({this, &MapTile::onLoaded});
}

void MapTile::onDispose() {
    _arrival.cancel();
    if (_image && !_wasInView) {
        _image->texture()->page().release();
    }
    MapElement::onDispose();
}

void MapTile::onLoaded() {
    Texture* texture = Assets::getTexture(fileNameOf(_url));
    if (texture) {
        // Smaller copies of every tile would add a third to the memory that the map takes.
        texture->page().forgoMipmaps();
    }
    if (texture && isInView() && !texture->page().isStored()) {
        // The square was empty while it loaded. It stays so for the few frames in which its pixels
        // move to the device in slices, rather than have one frame move them all.
        texture->page().prepare();
        _arrival = Scheduler::current().frames().everyFrame({this, [this](Seconds) { showWhenStored(); }});
    } else {
        showPicture();
        keepNearView();
    }
    if (map()) {
        map()->semaphore().decrement(this);
    }
}

void MapTile::showWhenStored() {
    const Texture* texture = Assets::getTexture(fileNameOf(_url));
    if (!texture || texture->page().isStored() || ++_framesWaited >= LONGEST_WAIT_FRAMES) {
        _arrival.cancel();
        showPicture();
        keepNearView();
    }
}

void MapTile::showPicture() {
    if (Texture* texture = Assets::getTexture(fileNameOf(_url))) {
        texture->page().forgoMipmaps();
        _image = addNew<Image>(texture);
        _image->setSize(_size, _size);
        _image->setPosition(_parallaxOffset);
    }
}

void MapTile::onViewportChange() {
    const Map* owner = map();
    if (!owner) {
        return;
    }
    keepNearView();
    if (!_parallaxRegion) {
        return;
    }
    const Point offset{owner->parallaxX() * (owner->bounds().width - _parallaxRegion->width),
                       owner->parallaxY() * (owner->bounds().height - _parallaxRegion->height)};
    if (std::exchange(_parallaxOffset, offset) == offset) {
        return;
    }
    if (_image) {
        _image->setPosition(offset);
    }
    announceBounds();
}

bool MapTile::isInView() {
    const Map* owner = map();
    return owner && bounds().intersects(owner->viewport());
}

void MapTile::keepNearView() {
    const Map* owner = map();
    if (!owner || !_image) {
        return;
    }
    TexturePage& page = _image->texture()->page();
    const Rectangle& view = owner->viewport();
    const Rectangle box = bounds();
    _wasInView = box.intersects(view);
    if (box.intersects(view.inflated(PREPARED_REACH * view.width, PREPARED_REACH * view.height))) {
        page.prepare();
    } else if (!box.intersects(view.inflated(HELD_REACH * view.width, HELD_REACH * view.height))) {
        page.release();
    }
}

} // namespace vavar
