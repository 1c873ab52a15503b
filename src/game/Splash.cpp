/*
 * Shows one of two start pictures, whichever suits the window's shape, and pins the logo to the
 * bottom right corner. The constructor loads all three pictures from the package, and a missing or
 * undecodable one ends in a FatalError. Layout waits until the splash is on the stage, then runs
 * again at each resize.
 */
#include "game/Splash.h"

#include "runtime/display/Fitting.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileSystem.h"

namespace vavar {
namespace {

constexpr double LOGO_GAP = 20;

Ref<Image> loadPicture(const std::string& name) {
    const std::string address = "/splash/" + name;
    const Result<std::string> file = FileSystem::current().package().read(address);
    const Result<Ref<Texture>> texture = file ? Texture::fromBytes(*file) : file.failure();
    if (!texture) {
        throw FatalError(fmt::format("Cannot load {}: {}", address, texture.error()));
    }
    const auto image = make<Image>(*texture);
    // The object is named without the extension: "splash_logo.png" becomes "splash_logo".
    image->setName(name.substr(0, name.find('.')));
    return image;
}

} // namespace

Splash::Splash()
    : _portrait(loadPicture("splash_portrait.jpg")),
      _landscape(loadPicture("splash_landscape.jpg")),
      _logo(loadPicture("splash_logo.png")) {
    addChild(_portrait);
    addChild(_landscape);
    addChild(_logo);
    // With its pivot at the bottom right, the logo can be placed by that corner whatever its
    // scale.
    _logo->alignPivot(1, 1);
    addEventListener(DisplayEvent::ADDED_TO_STAGE, {this, &Splash::onAddedToStage});
}

void Splash::onAddedToStage() {
    stage()->addEventListener(Event::RESIZE, {this, &Splash::layOut});
    layOut();
}

void Splash::layOut() {
    const Rectangle screen{0, 0, stage()->stageWidth(), stage()->stageHeight()};
    // A square window counts as landscape.
    _portrait->setVisible(screen.height > screen.width);
    _landscape->setVisible(!_portrait->visible());

    Image& picture = _portrait->visible() ? *_portrait : *_landscape;
    const Rectangle place = covering(picture.texture()->size(), screen);
    picture.setPosition(place.topLeft());
    picture.setSize(place.width, place.height);

    // The gap shrinks and grows with the picture: at a scale of 0.5 it is 10.
    const double gap = LOGO_GAP * picture.scale();
    _logo->setScale(picture.scale());
    _logo->setPosition(screen.right() - gap, screen.bottom() - gap);
}

} // namespace vavar
