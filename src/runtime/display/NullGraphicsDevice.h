#pragma once

#include "runtime/display/GraphicsDevice.h"

namespace vavar {

/// Draws nothing, and leaves the pages' pixels where they are. Painting a frame on it has all the
/// other effects of a frame.
class NullGraphicsDevice final : public GraphicsDevice {
public:
    std::unique_ptr<DeviceTexture> createTexture(int, int, const Bitmap&) override { return nullptr; }

    void setTarget(TexturePage*, int width, int height) override {
        _width = width;
        _height = height;
    }

    void clear(Pixel) override {}
    void drawQuads(std::span<const Vertex>, const DrawState&) override {}
    Bitmap readTarget() override { return {_width, _height}; }

private:
    int _width = 0;
    int _height = 0;
};

} // namespace vavar
