#pragma once

#include "gamePlatform/display/ui/data/UIImageData.h"
#include "gamePlatform/display/ui/view/UIComponent.h"

namespace vavar {

/// The kind "image": one picture, at its own size or stretched to the described one. It holds no
/// other children and lets touches through.
class UIImage : public UIComponent {
public:
    using UIComponent::UIComponent;

    [[nodiscard]] DisplayObject* view() const { return _view; }
    void setView(DisplayObject* view);

    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    void onCreate() override;
    void setConfig(Value description) override;
    void applyConfig() override;
    /// Turns the picture about its centre, which moves to the element's origin.
    void applyRotation() override;

    [[nodiscard]] const UIImageData& imageData() const { return static_cast<const UIImageData&>(*_config); }
    [[nodiscard]] virtual Ref<DisplayObject> createView();
    virtual void initView();

private:
    void resizeView(void (DisplayObject::*setSide)(double), double length);

    Ref<DisplayObject> _view;
};

/// The kind "animation". Its `view` is a `JivClip`.
class UIAnimation : public UIImage {
public:
    using UIImage::UIImage;

protected:
    [[nodiscard]] Ref<DisplayObject> createView() override;
};

/// The kind "image9scale": a picture whose corners keep their size. It blocks touches.
class UI9ScaleImage : public UIImage {
public:
    using UIImage::UIImage;

protected:
    void onCreate() override;
    void setConfig(Value description) override;
    [[nodiscard]] Ref<DisplayObject> createView() override;
};

/// The kind "tiledImage": a picture repeated over the described size, perhaps mirrored.
class UITiledImage : public UIImage {
public:
    using UIImage::UIImage;

protected:
    [[nodiscard]] Ref<DisplayObject> createView() override;
    Size arrange() override;
};

} // namespace vavar
