/*
 * Shows the limiter texture with a translated label on it, both styled by the skin. The
 * constructor adds just the image, since the scale depends on the map and has to wait for onAdded.
 * The label can be built again later without touching the image.
 */
#include "gamePlatform/display/map/elements/MapCloud.h"

#include "gamePlatform/Assets.h"
#include "gamePlatform/display/map/Map.h"
#include "gamePlatform/display/map/MapSkin.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/display/Image.h"
#include "runtime/text/TextField.h"

namespace vavar {
namespace {

constexpr double OUTLINE_SHARE_OF_SIZE = 0.1;

TextFormat labelFormat() {
    TextFormat format{.font = mapSkin::text("limiter.fontName"),
                      .size = static_cast<double>(mapSkin::integer("limiter.fontSize")),
                      .color = mapSkin::color("limiter.fontColor"),
                      .autoScale = true};
    // An outline colour of 0 means no outline, so the skin cannot ask for a pure black one.
    if (const Color outline = mapSkin::color("limiter.fontOutlineColor"); outline != 0) {
        format.outline = {format.size * OUTLINE_SHARE_OF_SIZE, outline};
    }
    return format;
}

} // namespace

MapCloud::MapCloud(const Value& /*record*/) : _cloud(make<Image>(Assets::getTexture("limiter"))) {
    setName("limiter");
    setTouchable(false);
    addChild(_cloud);
}

void MapCloud::createTextField() {
    if (_label) {
        _label->dispose();
    }
    const TextFormat format = labelFormat();
    const int width = mapSkin::integer("limiter.text.width");
    _label =
        addNew<TextField>(width, mapSkin::integer("limiter.text.height"), translate("general", "coming_soon"), format);
    // Centres the label before the skin's offset is added: a cloud 801 wide and a label 300 wide
    // give 501 >> 1 = 250.
    _label->setX((toInt32(roundHalfUp(_cloud->width()) - width) >> 1) + mapSkin::integer("limiter.offset.x"));
    _label->setY(mapSkin::number("limiter.padding") * format.size);
}

void MapCloud::onAdded() {
    // The scale comes first because createTextField centres the label on the scaled width.
    _cloud->setScale(map()->bounds().width / _cloud->texture()->width());
    createTextField();
    announceBounds();
}

} // namespace vavar
