/*
 * Collects quads into a short list of batches and turns each batch into one draw call. `add` finds
 * or opens a batch through `batchFor`, and `flush` draws the waiting ones in the order they were
 * opened. A change of target, a clear, a read and a quad drawn alone each flush first, so the
 * picture keeps the order of the calls.
 */
#include "runtime/display/QuadBatcher.h"

namespace vavar {
namespace {

// Corners come four at a time and this is a multiple of four, so a batch below the limit has room
// for a whole quad.
constexpr std::size_t MAX_CORNERS = GraphicsDevice::MAX_QUADS * std::tuple_size_v<QuadCorners>;

Rectangle boxAround(const QuadCorners& corners) {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vertex::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vertex::y);
    return Rectangle::fromEdges(left.x, top.y, right.x, bottom.y);
}

} // namespace

// Mipmaps are left out of the comparison, as `batchFor` has its own rule for them.
bool QuadBatcher::Batch::takes(const DrawState& wanted) const {
    return state.page == wanted.page && state.blendMode == wanted.blendMode && state.smoothing == wanted.smoothing &&
           state.clip == wanted.clip && corners.size() < MAX_CORNERS;
}

// The common bounds rule out most boxes cheaply. They also span the gaps between quads, so a hit
// there is checked against each box.
bool QuadBatcher::Batch::overlaps(const Rectangle& box) const {
    return bounds.intersects(box) &&
           std::ranges::any_of(boxes, [&](const Rectangle& other) { return other.intersects(box); });
}

QuadBatcher::QuadBatcher(GraphicsDevice& device) : _device(device) {}

void QuadBatcher::setTarget(const Target& target) {
    // What waits was meant for the old target, so it must be drawn before `_target` changes.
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
    const Rectangle box = boxAround(corners);
    DrawState state{.page = &page, .blendMode = blendMode, .smoothing = smoothing, .clip = clip};
    state.useMipmaps = useMipmaps;
    Batch& batch = batchFor(state, box);
    batch.page = &page;
    batch.state.useMipmaps |= useMipmaps;
    batch.corners.insert(batch.corners.end(), corners.begin(), corners.end());
    batch.boxes.push_back(box);
    batch.bounds = batch.bounds.united(box);
}

QuadBatcher::Batch& QuadBatcher::batchFor(const DrawState& state, const Rectangle& box) {
    // The search runs from the newest batch back. With icons in batch 0 and texts in batch 1, a
    // further icon that touches no text passes over batch 1 and joins batch 0. If it overlaps a
    // text the search stops, since in batch 0 it would be drawn beneath that text.
    for (std::size_t above = _waiting; above > 0; --above) {
        Batch& batch = _batches[above - 1];
        // Mipmaps soften a whole batch, so a quad brings them only to its direct neighbours.
        if (batch.takes(state) && (above == _waiting || batch.state.useMipmaps == state.useMipmaps)) {
            return batch;
        }
        if (batch.overlaps(box)) {
            break;
        }
    }
    if (_waiting == MAX_BATCHES) {
        flush();
    }
    Batch& fresh = _batches[_waiting++];
    fresh.state = state;
    return fresh;
}

void QuadBatcher::drawAlone(const QuadCorners& corners, const DrawState& state) {
    flush();
    device().drawQuads(corners, state);
    ++_drawCalls;
}

void QuadBatcher::flush() {
    // The count drops to zero before the loop, and clearing the vectors keeps their capacity for
    // the next batches.
    for (Batch& batch : std::span(_batches).first(std::exchange(_waiting, 0))) {
        device().drawQuads(batch.corners, batch.state);
        ++_drawCalls;
        batch.page.reset();
        batch.corners.clear();
        batch.boxes.clear();
        batch.bounds = {};
    }
}

// Another painter may have used the device meanwhile, to fill a texture in the middle of a frame.
GraphicsDevice& QuadBatcher::device() {
    _device.setTarget(_target.page, _target.width, _target.height);
    return _device;
}

} // namespace vavar
