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
/// pixels while nothing draws it, and decodes them again when it is prepared or drawn. Such a page,
/// once it is told how large it is drawn, also holds no more pixels than the screen shows: drawn at
/// less than half its size, it holds them at half the size, or a quarter, and it decodes more of
/// them as soon as the screen is finer.
class TexturePage final : public Object {
public:
    /// The pixels' scale is that of the textures that show them.
    TexturePage(Bitmap pixels, bool mipmaps);
    /// A transparent page.
    TexturePage(int width, int height, bool mipmaps);
    /// Pixels decoded from the file's `bytes` at a `divisor`th of their size across and down, for
    /// a screen that shows no more of them. The scale is that of the whole pixels.
    TexturePage(Bitmap pixels, int divisor, double scale, std::string bytes, bool mipmaps);
    ~TexturePage() override;

    /// The size of the pixels that all the pages of this thread hold, without their mipmaps.
    [[nodiscard]] static std::size_t totalBytes();

    /// Its textures' regions are measured in these pixels, whatever it holds.
    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    /// The page holds one pixel for this many, across and down: 1, 2 or 4.
    [[nodiscard]] int divisor() const { return _divisor; }
    [[nodiscard]] int storedWidth() const { return _width / _divisor; }
    [[nodiscard]] int storedHeight() const { return _height / _divisor; }
    /// The divisor for the screen of the current display engine.
    [[nodiscard]] int wantedDivisor() const;
    /// The largest divisor for pixels of that size that are drawn magnified so many times: the
    /// screen's pixels over one of theirs.
    [[nodiscard]] static int divisorFor(int width, int height, double magnification);
    /// Tells a page that keeps its file's bytes that it is drawn on the current display engine's
    /// stage at that many times its pixels' scale, at most, and divides the pixels that wait to be
    /// stored accordingly. The pictures of an atlas are drawn at their own size.
    void expectDrawnAtScale(double factor = 1);
    /// Takes more pixels, decoded for a screen that has become finer, and drops them if they are no
    /// more than it has.
    void refine(Bitmap pixels);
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
    /// Gives a released page its pixels back, as decoded from its bytes, whole or already divided,
    /// and divides them further if the screen shows less.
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
    void setDivisor(int divisor);
    /// Takes pixels that are `_width / divisor` wide for the waiting ones, divided further if wanted.
    void await(Bitmap pixels, int divisor);
    void storeAll(GraphicsDevice& device, bool withMipmaps);
    void storeRows(int count);
    void decodeNow();

    int _width;
    int _height;
    int _divisor = 1;
    double _pixelsPerUnit;
    /// Of the stage, that one pixel is drawn over; 0 if unknown.
    double _unitsPerPixel = 0;
    bool _mipmaps;
    bool _opaque = false;
    bool _released = false;
    bool _wanted = false;
    bool _refining = false;
    Bitmap _waiting;
    /// Of `_waiting`, the first rows are on the device already.
    int _rowsStored = 0;
    std::unique_ptr<DeviceTexture> _stored;
    std::string _encoded;
};

} // namespace vavar
