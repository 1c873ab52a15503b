/*
 * Builds a picture through the factory's adapter and keeps it as the element's child. Subclasses
 * replace `createView` to get another sort of picture, while `setView` swaps it at any time. Size
 * and rotation are passed on to the picture, so the description is applied only once a picture is
 * there.
 */
#include "gamePlatform/display/ui/view/UIImage.h"

#include "gamePlatform/ui/UIFactory.h"

namespace vavar {

namespace {

IFactoryAdapter& adapter() {
    return UIFactory::inst().adapter();
}

} // namespace

void UIImage::onCreate() {
    UIComponent::onCreate();
    if (_config) {
        setView(createView());
    }
    setTouchable(false);
}

void UIImage::setConfig(Value description) {
    _config = std::make_unique<UIImageData>(std::move(description));
}

Ref<DisplayObject> UIImage::createView() {
    return adapter().getImage(imageData().assetKey);
}

void UIImage::setView(DisplayObject* view) {
    _view = view;
    initView();
}

void UIImage::initView() {
    // The view may be one of the children already, and must not be disposed with them.
    removeChild(_view);
    // The old picture is disposed here, so it cannot be shown again after a swap.
    removeChildren(true);
    if (!_view) {
        return;
    }
    // An unset or zero side takes the picture's own length. The base setter is called because the
    // override would resize the picture as well.
    if (explicitWidth().value_or(0) == 0) {
        UIComponent::setWidth(_view->width());
    }
    if (explicitHeight().value_or(0) == 0) {
        UIComponent::setHeight(_view->height());
    }
    addChild(_view);
    applyConfig();
}

// Without a picture there is nothing to size or turn. `initView` calls this again once the picture
// is in place.
void UIImage::applyConfig() {
    if (_view) {
        UIComponent::applyConfig();
    }
}

void UIImage::applyRotation() {
    // The test of the picture's present rotation makes repeated placements harmless, since the
    // pivot and angle are set only once.
    if (_view && _config->rotation != 0 && _view->rotation() == 0) {
        _view->alignPivot();
        _view->setRotation(_config->rotationInRadians());
    }
}

void UIImage::setWidth(double width) {
    resizeView(&DisplayObject::setWidth, width);
    UIComponent::setWidth(width);
}

void UIImage::setHeight(double height) {
    resizeView(&DisplayObject::setHeight, height);
    UIComponent::setHeight(height);
}

void UIImage::resizeView(void (DisplayObject::*setSide)(double), double length) {
    if (!_view) {
        return;
    }
    // A turned picture would be measured across its corners.
    const double rotation = _view->rotation();
    _view->setRotation(0);
    std::invoke(setSide, *_view, length);
    _view->setRotation(rotation);
    // The pivot belongs to the old size, so a turned picture needs it set again.
    if (rotation != 0) {
        _view->alignPivot();
    }
}

Ref<DisplayObject> UIAnimation::createView() {
    return adapter().getAnimation(imageData());
}

void UI9ScaleImage::onCreate() {
    UIImage::onCreate();
    // The base has just switched touches off, so this must come after it.
    setTouchable(true);
}

void UI9ScaleImage::setConfig(Value description) {
    // `createView` casts the configuration to this type, so the two must change together.
    _config = std::make_unique<UI9ScaleData>(std::move(description));
}

Ref<DisplayObject> UI9ScaleImage::createView() {
    const auto& data = static_cast<const UI9ScaleData&>(imageData());
    return adapter().get9ScaleImage(data.assetKey, data.grid);
}

Ref<DisplayObject> UITiledImage::createView() {
    return adapter().getTiledImage(imageData().assetKey);
}

Size UITiledImage::arrange() {
    const Size box = explicitSizeOr({});
    // Scaling by -1 about a pivot at the box's width maps x to width - x, so the mirrored picture
    // stays in its box: in a width of 100, 0 goes to 100 and 100 to 0.
    if (view() && _config && _config->properties.readBoolean("flipHorizontal")) {
        view()->setScaleX(-1);
        view()->setPivotX(box.width);
    }
    if (view() && _config && _config->properties.readBoolean("flipVertical")) {
        view()->setScaleY(-1);
        view()->setPivotY(box.height);
    }
    return UIImage::arrange();
}

} // namespace vavar
