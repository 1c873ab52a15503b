/*
 * Prepares the shared registry and the screen for element tests and supplies plain two-coloured
 * pictures for whatever key is asked.
 */
#include "ElementFixture.h"

#include "gamePlatform/display/ui/view/UIScreenSizeContainer.h"
#include "gamePlatform/ui/TiledBatch.h"
#include "runtime/display/Scale9Image.h"

namespace vavar {

ElementFixture::ElementFixture() {
    // The fixture itself serves as the source of pictures, sounds and translations.
    UIManager::inst().init(*this);
    UIController::inst().resize();
    screen = stage.add<UIScreenSizeContainer>();
}

ElementFixture::~ElementFixture() {
    // The registry outlives the test and must not keep a fixture that is gone.
    UIManager::inst().clear();
}

void ElementFixture::resize(Size window) {
    stage.resize(window);
    // The controller measures the resized stage, so it goes before the layout.
    UIController::inst().resize();
    screen->validate();
}

Ref<Texture> ElementFixture::getTexture(std::string_view) {
    Bitmap picture(100, 64, Pixel::of(RED));
    picture.copy(Bitmap(50, 64, Pixel::of(BLUE)), 50, 0);
    return Texture::fromBitmap(std::move(picture));
}

Ref<DisplayObject> ElementFixture::getImage(std::string_view key) {
    return make<Image>(getTexture(key));
}

Ref<DisplayObject> ElementFixture::getTiledImage(std::string_view key) {
    return make<TiledBatch>(getTexture(key));
}

Ref<DisplayObject> ElementFixture::get9ScaleImage(std::string_view key, const Rectangle& grid) {
    return make<Scale9Image>(getTexture(key), grid);
}

} // namespace vavar
