#pragma once

#include "runtime/base/FrameClock.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Scale3Image.h"
#include "runtime/display/Sprite.h"

namespace vavar {
class TextField;
}

namespace vavar::match3 {

class Animations;
class Assets;

/// The base of every view of the match-3 module: a container with shortcuts to the module's asset
/// store and to the frame clock. An unknown texture name throws.
class BaseSprite : public Sprite {
public:
    /// As a width or a height: that of the texture.
    static constexpr double OWN_SIZE = -1;
    static constexpr double MOVIE_FPS = 30;

    [[nodiscard]] static Assets& asset();
    [[nodiscard]] static Animations* animations();
    [[nodiscard]] static FrameClock& frameClock();
    /// Multiplies the regions of sliced images.
    [[nodiscard]] static double textureScaleFactor();
    static void setTextureScaleFactor(double factor);

    [[nodiscard]] static Texture* getTexture(std::string_view name);
    [[nodiscard]] static Ref<Image> getImage(std::string_view texture);
    /// The pivot is given in fractions of the image's size.
    Ref<Image> addImage(std::string_view texture, Point position = {}, Point pivot = {});

    /// A clip of all the textures whose names begin with the prefix. Here and below, no container
    /// means this one.
    Ref<MovieClip> addMovie(std::string_view prefix, DisplayObjectContainer* container = nullptr, bool playing = true,
                            double fps = MOVIE_FPS);
    Ref<MovieClip> addMovieInternal(std::vector<Ref<Texture>> textures, DisplayObjectContainer* container = nullptr,
                                    bool playing = true, double fps = MOVIE_FPS);
    void disposeMovies();

    [[nodiscard]] static Ref<Scale3Image>
    getScale3Grid(std::string_view texture, double firstRegion, double secondRegion,
                  Scale3Image::Direction direction = Scale3Image::Direction::horizontal,
                  Size size = {OWN_SIZE, OWN_SIZE});
    Ref<Scale3Image> scale3grid(std::string_view texture, double firstRegion, double secondRegion,
                                Scale3Image::Direction direction = Scale3Image::Direction::horizontal,
                                Size size = {OWN_SIZE, OWN_SIZE}, DisplayObjectContainer* container = nullptr);
    [[nodiscard]] static Ref<Scale9Image> getScale9grid(std::string_view texture, const Rectangle& centre,
                                                        Size size = {OWN_SIZE, OWN_SIZE});
    Ref<Scale9Image> scale9grid(std::string_view texture, const Rectangle& centre, Size size = {OWN_SIZE, OWN_SIZE},
                                DisplayObjectContainer* container = nullptr);

    /// A text in a bitmap font at the font's own size, which grows to fit.
    [[nodiscard]] static Ref<TextField> getBitmapFont(std::string text, std::string_view font, Color color = WHITE);
    Ref<TextField> addBitmapFont(std::string text, std::string_view font, Point position = {});

    /// A delayed call that `removeCalls` and disposal cancel, whoever owns the callback.
    ScheduledCall delayCall(Callback<> callback, Seconds delay);
    void removeCalls();

protected:
    void onDispose() override;

private:
    template <class T>
    Ref<T> addTo(DisplayObjectContainer* container, Ref<T> child) {
        (container ? container : this)->addChild(child);
        return child;
    }

    std::vector<ScheduledCall> _delayedCalls;
};

} // namespace vavar::match3
