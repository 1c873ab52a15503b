#pragma once

#include "runtime/display/GraphicsDevice.h"
#include "runtime/display/TexturePage.h"

namespace vavar {

using QuadCorners = std::array<Vertex, 4>;

/// Gathers quads that can be drawn alike, and hands them to the device as one draw call.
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
    GraphicsDevice& device();

    GraphicsDevice& _device;
    Target _target;
    std::vector<Vertex> _corners;
    DrawState _state;
    // The page must outlive its quads, whatever becomes of the object that drew them.
    Ref<TexturePage> _page;
    int _drawCalls = 0;
};

} // namespace vavar
