#pragma once

#include "runtime/base/Owner.h"
#include "runtime/display/GraphicsDevice.h"

#include <GLES2/gl2.h>

namespace vavar {

/// An OpenGL texture, and the frame buffer on it once it has been drawn into.
class GlTexture final : public DeviceTexture {
public:
    /// The token expires with the context, which a texture may outlive.
    /// With mipmaps, they are made from the pixels at once.
    GlTexture(int width, int height, const Bitmap& pixels, Owner::Token context, bool withMipmaps = false);
    /// One whose pixels are undefined until they are uploaded.
    GlTexture(int width, int height, Owner::Token context);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override;

    [[nodiscard]] bool hasSize(int width, int height) const { return width == _width && height == _height; }
    [[nodiscard]] bool fits(int width, int height) const override {
        return hasSize(width, height) && !_context.expired();
    }

    void upload(const Bitmap& pixels, int x, int y) override;
    void uploadRows(const Bitmap& pixels, int firstRow, int rowCount) override;
    void makeMipmapsFrom(const Bitmap& pixels) override;
    /// Binds it to the active unit, and brings the mipmaps up to date if they are to be used.
    void bindForSampling(Smoothing smoothing, bool useMipmaps);
    void bindAsTarget();

private:
    void allocate(const Pixel* data, bool withMipmaps);
    void uploadMipmaps(const Bitmap& pixels);

    Owner::Token _context;
    int _width;
    int _height;
    GLuint _id = 0;
    GLuint _frameBuffer = 0;
    GLint _minFilter = GL_NEAREST_MIPMAP_LINEAR;
    bool _mipmapsAreCurrent = false;
};

} // namespace vavar
