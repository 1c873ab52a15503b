#pragma once

#include "runtime/display/Sprite.h"

#include <map>

namespace vavar {

/// A stack of numbered layers, the lowest number underneath. The plain ways of adding and sorting
/// children throw.
class LayerContainer final : public Sprite {
public:
    using Layer = DisplayObjectContainer;

    /// A layer that is missing is made as a plain sprite.
    DisplayObject* addLayerChild(int layerIndex, DisplayObject* child);
    /// Throws if the index is taken.
    Layer* addLayer(int layerIndex, Layer* layer);
    [[nodiscard]] Layer* getLayer(int layerIndex) const;
    /// In the order they were added.
    [[nodiscard]] const std::vector<Ref<Layer>>& layers() const { return _layers; }

    void addChild(DisplayObject* child) override;
    void addChildAt(DisplayObject* child, int index) override;
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBelow) override;

private:
    std::vector<Ref<Layer>> _layers;
    std::map<int, Layer*> _layerByIndex;
};

} // namespace vavar
