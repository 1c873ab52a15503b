/*
 * Builds images, movie clips, sliced images and text fields from the module's asset store and
 * attaches them to the sprite itself or, where the method takes one, to a container the caller
 * names. The methods that start with `get` only make an object, while the others make it and
 * attach it in one step. Delayed calls are kept in a list so that disposal can cancel them before
 * it stops the clips and lets the base class finish.
 */
#include "gamePrototype/display/BaseSprite.h"

#include "gamePrototype/display/Animations.h"
#include "gamePrototype/display/Assets.h"
#include "runtime/base/Errors.h"
#include "runtime/base/Scheduler.h"
#include "runtime/text/TextField.h"

namespace vavar::match3 {

namespace {

// Shared by all sprites of a thread. It is read when a sliced image is made, so a later change
// leaves existing images as they are.
thread_local double scaleFactor = 1;

// Each side is tested on its own: {200, OWN_SIZE} sets the width to 200 and leaves the height
// alone.
void applySize(DisplayObject& image, Size size) {
    if (size.width != BaseSprite::OWN_SIZE) {
        image.setWidth(size.width);
    }
    if (size.height != BaseSprite::OWN_SIZE) {
        image.setHeight(size.height);
    }
}

} // namespace

Assets& BaseSprite::asset() {
    return Assets::instance();
}

Animations* BaseSprite::animations() {
    return Animations::instance();
}

FrameClock& BaseSprite::frameClock() {
    return Scheduler::current().frames();
}

double BaseSprite::textureScaleFactor() {
    return scaleFactor;
}

void BaseSprite::setTextureScaleFactor(double factor) {
    scaleFactor = factor;
}

Texture* BaseSprite::getTexture(std::string_view name) {
    Texture* texture = asset().getTexture(name);
    // The store answers an unknown name with null. Throwing here means that callers can use the
    // result without a check.
    if (!texture) {
        throw Error(fmt::format("The match-3 module has no texture '{}'", name));
    }
    return texture;
}

Ref<Image> BaseSprite::getImage(std::string_view texture) {
    return make<Image>(getTexture(texture));
}

Ref<Image> BaseSprite::addImage(std::string_view texture, Point position, Point pivot) {
    Ref<Image> image = addTo(this, getImage(texture));
    // The pivot decides which part of the image lands on `position`: {0, 0} puts the top left
    // corner there, {0.5, 0.5} the middle.
    image->alignPivot(pivot.x, pivot.y);
    image->setPosition(position);
    return image;
}

Ref<MovieClip> BaseSprite::addMovie(std::string_view prefix, DisplayObjectContainer* container, bool playing,
                                    double fps) {
    return addMovieInternal(asset().getTextures(prefix), container, playing, fps);
}

Ref<MovieClip> BaseSprite::addMovieInternal(std::vector<Ref<Texture>> textures, DisplayObjectContainer* container,
                                            bool playing, double fps) {
    const auto movie = make<MovieClip>(std::move(textures), fps, frameClock());
    if (playing) {
        movie->play();
    } else {
        movie->stop();
    }
    return addTo(container, movie);
}

void BaseSprite::disposeMovies() {
    // The loop walks a copy of the child list, whose references keep the children alive, so
    // disposing a clip may change the real list meanwhile. Only direct children are looked at; a
    // clip that was added to another container is not reached from here.
    for (const Ref<DisplayObject>& child : std::vector(children())) {
        if (auto* movie = as<MovieClip>(child)) {
            movie->stop();
            movie->dispose();
        }
    }
}

Ref<Scale3Image> BaseSprite::getScale3Grid(std::string_view texture, double firstRegion, double secondRegion,
                                           Scale3Image::Direction direction, Size size) {
    // The regions are scaled but the size is not: with a factor of 0.5, regions 40 and 20 become
    // 20 and 10, while a width of 200 stays 200.
    auto image =
        make<Scale3Image>(getTexture(texture), firstRegion * scaleFactor, secondRegion * scaleFactor, direction);
    applySize(*image, size);
    return image;
}

Ref<Scale3Image> BaseSprite::scale3grid(std::string_view texture, double firstRegion, double secondRegion,
                                        Scale3Image::Direction direction, Size size,
                                        DisplayObjectContainer* container) {
    return addTo(container, getScale3Grid(texture, firstRegion, secondRegion, direction, size));
}

Ref<Scale9Image> BaseSprite::getScale9grid(std::string_view texture, const Rectangle& centre, Size size) {
    // Scaling maps the position of the centre as well as its extent: with a factor of 2, a centre
    // at (10, 10) of 30 by 20 becomes one at (20, 20) of 60 by 40.
    auto image = make<Scale9Image>(getTexture(texture), Matrix::scaling(scaleFactor, scaleFactor).mapBounds(centre));
    applySize(*image, size);
    return image;
}

Ref<Scale9Image> BaseSprite::scale9grid(std::string_view texture, const Rectangle& centre, Size size,
                                        DisplayObjectContainer* container) {
    return addTo(container, getScale9grid(texture, centre, size));
}

Ref<TextField> BaseSprite::getBitmapFont(std::string text, std::string_view font, Color color) {
    return make<TextField>(std::move(text),
                           TextFormat{.font = std::string(font), .size = TextFormat::NATIVE_SIZE, .color = color});
}

Ref<TextField> BaseSprite::addBitmapFont(std::string text, std::string_view font, Point position) {
    Ref<TextField> field = addTo(this, getBitmapFont(std::move(text), font));
    field->setPosition(position);
    return field;
}

ScheduledCall BaseSprite::delayCall(Callback<> callback, Seconds delay) {
    // Calls that have run or were cancelled are dropped first, so the list does not grow for as
    // long as the sprite lives.
    std::erase_if(_delayedCalls, [](const ScheduledCall& call) { return !call.pending(); });
    return _delayedCalls.emplace_back(frameClock().delay(delay, std::move(callback)));
}

void BaseSprite::removeCalls() {
    for (ScheduledCall& call : _delayedCalls) {
        call.cancel();
    }
    _delayedCalls.clear();
}

// The calls go first, so that none is left to run on a disposed sprite, and the clips are stopped
// before the base class's own disposal.
void BaseSprite::onDispose() {
    removeCalls();
    disposeMovies();
    Sprite::onDispose();
}

} // namespace vavar::match3
