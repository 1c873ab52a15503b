#pragma once

#include "runtime/base/Owner.h"
#include "runtime/display/GraphicsDevice.h"

#include <map>

namespace vavar {

class GlProgram;
class GlTexture;

/// Draws with the thread's current OpenGL ES 2 context, which must outlive it.
class GlDevice final : public GraphicsDevice {
public:
    enum class Screen { window, texture };

    explicit GlDevice(Screen screen);
    ~GlDevice() override;

    std::unique_ptr<DeviceTexture> createTexture(int width, int height, const Bitmap& pixels) override;
    std::unique_ptr<DeviceTexture> createUnfilledTexture(int width, int height) override;
    std::unique_ptr<DeviceTexture> createMipmappedTexture(int width, int height, const Bitmap& pixels) override;
    void setTarget(TexturePage* target, int width, int height) override;
    void clear(Pixel color) override;
    void drawQuads(std::span<const Vertex> corners, const DrawState& state) override;
    Bitmap readTarget() override;

    /// Waits until all that was submitted is drawn.
    void finish();

private:
    [[nodiscard]] GlTexture& textureOf(TexturePage& page, bool withMipmaps = false);
    [[nodiscard]] const GlProgram& programFor(const Shader& shader);
    void bindTextures(const DrawState& state);
    void clipTo(const Rectangle& clip) const;
    [[nodiscard]] std::array<float, 4> projection() const;

    Owner _lifetime;
    Screen _screen;
    std::unique_ptr<GlTexture> _screenTexture;
    std::map<const Shader*, std::unique_ptr<GlProgram>> _programs;
    int _windowFrameBuffer = 0;
    int _targetWidth = 0;
    int _targetHeight = 0;
    /// A window's rows count from the bottom, and a texture's from the top.
    bool _targetIsFlipped = false;
    bool _mipmapsAnySize = false;
};

} // namespace vavar
