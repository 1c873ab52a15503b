#pragma once

#include "runtime/base/Result.h"
#include "runtime/display/Sprite.h"

namespace vavar {

class Bitmap;
class Image;
class PictureDecoder;

/// Shows the picture at a web or packaged address, or the default avatar if there is no address or
/// it cannot be fetched. It sends "complete" whenever a picture has appeared.
class AvatarLoader : public Sprite {
public:
    AvatarLoader();
    ~AvatarLoader() override;

    [[nodiscard]] const std::string& source() const { return _str; }
    /// An empty address shows the default avatar and is not remembered.
    void setSource(std::string_view address);
    /// From now on a picture is fetched only once the loader is first drawn, so that a crowd of
    /// them out of view costs nothing. Until the picture has come, it takes up the size asked for,
    /// so that whoever draws only what meets the view sees where it will be.
    void loadWhenDrawn() { _loadWhenDrawn = true; }

    void render(Painter& painter) override;
    [[nodiscard]] Rectangle boundsUnder(const Matrix& matrix) const override;

    /// The size that was asked for, or else the picture's own; 0 without either.
    [[nodiscard]] double width() const override;
    [[nodiscard]] double height() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    /// What is done to each picture before it is shown, on the thread that decodes it, so it
    /// takes no time of a frame: a crowd of new friends in view costs no long frame.
    [[nodiscard]] virtual std::function<void(Bitmap&)> _prepareBitmapData() const { return {}; }
    void onDispose() override;

private:
    void load(std::string_view address);
    void loadDefault();
    void onDownloaded(Result<std::string>& bytes);
    void decode(Result<std::string>& bytes);
    void onDecoded(Result<Bitmap>& picture);
    void applySize();
    void cancelLoad();
    void removePicture();

    std::string _str;
    bool _loadWhenDrawn = false;
    /// What is to be fetched once the loader is drawn.
    std::optional<std::string> _waiting;
    std::optional<double> _width;
    std::optional<double> _height;
    Owner _download;
    std::unique_ptr<PictureDecoder> _loader;
    Ref<Image> _loadedImage;
};

} // namespace vavar
