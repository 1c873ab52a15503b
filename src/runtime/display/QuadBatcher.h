#pragma once

#include "runtime/display/GraphicsDevice.h"
#include "runtime/display/TexturePage.h"

namespace vavar {

using QuadCorners = std::array<Vertex, 4>;

/// Gathers quads that can be drawn alike, and hands them to the device as one draw call. A quad
/// may join an earlier batch if it overlaps nothing that came since, so a row of icons with a text
/// under each takes two calls, not two for every icon. The picture is the same either way.
class QuadBatcher {
public:
    struct Target {
        /// Null for the screen.
        TexturePage* page = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit QuadBatcher(GraphicsDevice& device);

    [[nodiscard]] const Target& target() const { return _target; }
    void setTarget(const Target& target);
    void clear(Pixel color);
    [[nodiscard]] Bitmap readTarget();

    void add(const QuadCorners& corners, TexturePage& page, BlendMode blendMode, Smoothing smoothing,
             const Rectangle& clip, bool useMipmaps);
    /// Draws one quad with a shader of its own.
    void drawAlone(const QuadCorners& corners, const DrawState& state);
    void flush();

    /// The draw calls since it was last asked.
    int takeDrawCalls() { return std::exchange(_drawCalls, 0); }

private:
    struct Batch {
        DrawState state;
        // The page must outlive its quads, whatever becomes of the object that drew them.
        Ref<TexturePage> page;
        std::vector<Vertex> corners;
        /// Around each quad, and around them all.
        std::vector<Rectangle> boxes;
        Rectangle bounds;

        [[nodiscard]] bool takes(const DrawState& wanted) const;
        [[nodiscard]] bool overlaps(const Rectangle& box) const;
    };

    /// Bounds the search for a batch to join.
    static constexpr std::size_t MAX_BATCHES = 16;

    [[nodiscard]] Batch& batchFor(const DrawState& state, const Rectangle& box);
    GraphicsDevice& device();

    GraphicsDevice& _device;
    Target _target;
    /// The first `_waiting` are still to be drawn; the others only keep their memory.
    std::array<Batch, MAX_BATCHES> _batches;
    std::size_t _waiting = 0;
    int _drawCalls = 0;
};

} // namespace vavar
