#pragma once

#include "runtime/display/Bitmap.h"

#include <array>
#include <memory>

namespace vavar {

class TexturePage;

/// A corner of a quad: its place in the target's pixels, its place on the page from 0 to 1, and
/// the colour that multiplies the page's.
struct Vertex {
    float x;
    float y;
    float u;
    float v;
    Pixel color;
};

/// A fragment program in GLSL ES. Its source defines `vec4 shade(vec2 uv)`, which returns a
/// premultiplied colour and may read `uTexture`, `uSecondTexture` and `vec4 uConstants[5]`.
/// A device knows a shader by its address, so each is a constant.
struct Shader {
    std::string_view source;
};

using ShaderConstants = std::array<std::array<double, 4>, 5>;

/// Everything that the quads of one draw call have in common.
struct DrawState {
    TexturePage* page = nullptr;
    TexturePage* secondPage = nullptr;
    BlendMode blendMode = BlendMode::normal;
    Smoothing smoothing = Smoothing::bilinear;
    bool useMipmaps = false;
    /// In whole pixels of the target.
    Rectangle clip;
    /// Without one the page is drawn as it is.
    const Shader* shader = nullptr;
    ShaderConstants constants{};
};

/// A page's pixels as a device holds them.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
    /// Could hold the pixels of another page of that size: it has the size, and its device is
    /// still there.
    [[nodiscard]] virtual bool fits(int width, int height) const = 0;
    virtual void upload(const Bitmap& pixels, int x, int y) = 0;
    /// Uploads rows of a bitmap as large as the texture, into the same rows.
    virtual void uploadRows(const Bitmap& pixels, int firstRow, int rowCount) = 0;
    /// Makes the smaller copies for drawing it small from these pixels, the whole texture's, which
    /// costs far less on the CPU than a software driver's own way.
    virtual void makeMipmapsFrom(const Bitmap& pixels) = 0;
};

/// What the painter needs of a graphics card. A target is a page, or null for the screen, and its
/// pixels count from the top left.
class GraphicsDevice {
public:
    static constexpr std::size_t MAX_QUADS = 4096;

    virtual ~GraphicsDevice() = default;

    /// Without pixels the texture is transparent.
    virtual std::unique_ptr<DeviceTexture> createTexture(int width, int height, const Bitmap& pixels) = 0;
    /// A texture with the smaller copies for drawing it small, made on the CPU from its pixels.
    virtual std::unique_ptr<DeviceTexture> createMipmappedTexture(int width, int height, const Bitmap& pixels) {
        auto texture = createTexture(width, height, pixels);
        if (texture) {
            texture->makeMipmapsFrom(pixels);
        }
        return texture;
    }
    /// A texture whose pixels are left undefined, for one that will be uploaded whole before it is
    /// drawn. It saves clearing what would be overwritten.
    virtual std::unique_ptr<DeviceTexture> createUnfilledTexture(int width, int height) {
        return createTexture(width, height, {});
    }

    virtual void setTarget(TexturePage* target, int width, int height) = 0;
    virtual void clear(Pixel color) = 0;
    /// Each quad is four corners: top left, top right, bottom left, bottom right.
    virtual void drawQuads(std::span<const Vertex> corners, const DrawState& state) = 0;
    virtual Bitmap readTarget() = 0;
};

/// Something that is drawn on. It may put off making its device until it is asked for it.
class Surface {
public:
    virtual ~Surface() = default;
    virtual GraphicsDevice& graphics() = 0;
};

} // namespace vavar
