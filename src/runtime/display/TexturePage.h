#pragma once

#include "runtime/base/Object.h"
#include "runtime/display/Bitmap.h"

namespace vavar {

class DeviceTexture;
class GraphicsDevice;

/// The pixels behind one or more textures. They wait in main memory until they are first drawn
/// and then move to the graphics device, so textures can be made where there is no device. A page
/// that is prepared moves there a band of rows at a time in the frames before, so that its first
/// drawing costs no more than any other. A page that keeps the bytes of its file can let go of its
/// pixels while nothing draws it, and decodes them again when it is prepared or drawn.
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
    /// The device's copy, made on first use. Mipmaps that are wanted with it are made from the
    /// pixels while they are still in main memory.
    DeviceTexture& on(GraphicsDevice& device, bool withMipmaps = false);

    /// Lets the page decode its pixels again from these bytes after `release`, until the next
    /// `upload`.
    void keepEncoded(std::string bytes) { _encoded = std::move(bytes); }
    [[nodiscard]] const std::string& encoded() const { return _encoded; }
    /// Lets go of the pixels, on the device and in main memory, if the page keeps its file's bytes.
    void release();
    [[nodiscard]] bool isReleased() const { return _released; }
    /// Gives a released page its pixels back, as decoded from its bytes.
    void restore(Bitmap pixels);

    /// Has the current display engine get the page ready to be drawn in the coming frames.
    void prepare();
    /// Wanted by the display engine's uploads since the last `prepare`, and not released since.
    [[nodiscard]] bool isWanted() const { return _wanted; }
    /// All its pixels are on the device.
    [[nodiscard]] bool isStored() const { return _stored && _waiting.empty(); }
    /// Moves waiting rows to the device, at least as many bytes as given or all that are left, and
    /// returns how many it moved.
    std::size_t store(GraphicsDevice& device, std::size_t budget);

private:
    [[nodiscard]] std::size_t bytes() const;
    void storeRows(int count);
    void decodeNow();

    int _width;
    int _height;
    bool _mipmaps;
    bool _opaque = false;
    bool _released = false;
    bool _wanted = false;
    Bitmap _waiting;
    /// Of `_waiting`, the first rows are on the device already.
    int _rowsStored = 0;
    std::unique_ptr<DeviceTexture> _stored;
    std::string _encoded;
};

} // namespace vavar
