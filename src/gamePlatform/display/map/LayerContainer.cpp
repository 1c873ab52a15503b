/*
 * Keeps numbered layers in drawing order. The ordered map finds a layer and its depth by index,
 * while the vector holds the references that own the layers. Children go in through
 * `addLayerChild` or `addLayer`, so that the two records and the display list agree.
 */
#include "gamePlatform/display/map/LayerContainer.h"

#include "runtime/base/Errors.h"

#include <fmt/format.h>

namespace vavar {

DisplayObject* LayerContainer::addLayerChild(int layerIndex, DisplayObject* child) {
    Layer* layer = getLayer(layerIndex);
    if (!layer) {
        layer = addLayer(layerIndex, make<Sprite>());
    }
    layer->addChild(child);
    return child;
}

LayerContainer::Layer* LayerContainer::addLayer(int layerIndex, Layer* layer) {
    if (!layer) {
        throw Error("Parameter layer must be non-null");
    }
    const auto [place, isFree] = _layerByIndex.try_emplace(layerIndex, layer);
    if (!isFree) {
        throw Error(fmt::format("Layer with index {} already exists", layerIndex));
    }
    _layers.emplace_back(layer);
    // The position in the ordered map is the depth: with layers 0 and 10 present, layer 5 goes to
    // position 1. The base class is named because the override here throws.
    Sprite::addChildAt(layer, static_cast<int>(std::distance(_layerByIndex.begin(), place)));
    return layer;
}

LayerContainer::Layer* LayerContainer::getLayer(int layerIndex) const {
    const auto found = _layerByIndex.find(layerIndex);
    return found == _layerByIndex.end() ? nullptr : found->second;
}

void LayerContainer::addChild(DisplayObject* /*child*/) {
    throw Error("Use addLayerChild method");
}

void LayerContainer::addChildAt(DisplayObject* /*child*/, int /*index*/) {
    throw Error("Use addLayer method");
}

void LayerContainer::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& /*isBelow*/) {
    throw Error("Method is unavailable");
}

} // namespace vavar
