#include "runtime/display/LayerPool.h"

namespace vavar {
namespace {

// Sizes are rounded up, so that an object that grows a little each frame keeps its page.
constexpr int SIZE_STEP = 64;
constexpr int KEPT_FRAMES = 60;

int roundedUp(int length) {
    return (length + SIZE_STEP - 1) / SIZE_STEP * SIZE_STEP;
}

} // namespace

Layer LayerPool::borrow(int width, int height) {
    width = roundedUp(width);
    height = roundedUp(height);
    for (Entry& entry : _entries) {
        const TexturePage& page = **entry.layer;
        if (entry.layer.use_count() == 1 && page.width() == width && page.height() == height) {
            entry.idleFrames = 0;
            return entry.layer;
        }
    }
    _entries.push_back({std::make_shared<const Ref<TexturePage>>(make<TexturePage>(width, height, false))});
    return _entries.back().layer;
}

void LayerPool::age() {
    for (Entry& entry : _entries) {
        ++entry.idleFrames;
    }
    std::erase_if(_entries, [](const Entry& entry) { return entry.idleFrames > KEPT_FRAMES; });
}

} // namespace vavar
