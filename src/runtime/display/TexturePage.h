#pragma once

#include "runtime/base/Object.h"
#include "runtime/display/Bitmap.h"

namespace vavar {

class DeviceTexture;
class GraphicsDevice;

/// The pixels behind one or more textures. They wait in main memory until they are first drawn
/// and then move to the graphics device, so textures can be made where there is no device.
class TexturePage final : public Object {
public:
    TexturePage(Bitmap pixels, bool mipmaps);
    /// A transparent page.
    TexturePage(int width, int height, bool mipmaps);
    ~TexturePage() override;

    /// The size of all the pages of this thread, without their mipmaps.
    [[nodiscard]] static std::size_t totalBytes();

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] bool isOpaque() const { return _opaque; }
    [[nodiscard]] bool wantsMipmaps() const { return _mipmaps; }
    /// Has no effect once the page has been drawn.
    void forgoMipmaps() { _mipmaps = false; }

    void upload(const Bitmap& pixels, int x, int y);
    /// The device's copy, made on first use.
    DeviceTexture& on(GraphicsDevice& device);

private:
    [[nodiscard]] std::size_t bytes() const;

    int _width;
    int _height;
    bool _mipmaps;
    bool _opaque = false;
    Bitmap _waiting;
    std::unique_ptr<DeviceTexture> _stored;
};

} // namespace vavar
