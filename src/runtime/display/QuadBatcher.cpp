#include "runtime/display/QuadBatcher.h"

namespace vavar {
namespace {

constexpr std::size_t MAX_CORNERS = GraphicsDevice::MAX_QUADS * std::tuple_size_v<QuadCorners>;

} // namespace

QuadBatcher::QuadBatcher(GraphicsDevice& device) : _device(device) {}

void QuadBatcher::setTarget(const Target& target) {
    flush();
    _target = target;
}

void QuadBatcher::clear(Pixel color) {
    flush();
    device().clear(color);
}

Bitmap QuadBatcher::readTarget() {
    flush();
    return device().readTarget();
}

void QuadBatcher::add(const QuadCorners& corners, TexturePage& page, BlendMode blendMode, Smoothing smoothing,
                      const Rectangle& clip, bool useMipmaps) {
    const bool joins = _page == &page && _state.blendMode == blendMode && _state.smoothing == smoothing &&
                       _state.clip == clip && _corners.size() < MAX_CORNERS;
    if (!joins) {
        flush();
        _page = &page;
        _state = {.page = &page, .blendMode = blendMode, .smoothing = smoothing, .clip = clip};
    }
    _state.useMipmaps |= useMipmaps;
    _corners.insert(_corners.end(), corners.begin(), corners.end());
}

void QuadBatcher::drawAlone(const QuadCorners& corners, const DrawState& state) {
    flush();
    device().drawQuads(corners, state);
    ++_drawCalls;
}

void QuadBatcher::flush() {
    if (_page) {
        device().drawQuads(_corners, _state);
        ++_drawCalls;
        _corners.clear();
        _page.reset();
    }
}

// Another painter may have used the device meanwhile, to fill a texture in the middle of a frame.
GraphicsDevice& QuadBatcher::device() {
    _device.setTarget(_target.page, _target.width, _target.height);
    return _device;
}

} // namespace vavar
