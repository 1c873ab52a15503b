#pragma once

#include "gamePlatform/display/ui/view/UIComponent.h"

namespace vavar {

class Image;
class TextureResource;

/// Loads a PNG by its path and centres it, at whole units, in a placeholder of a layout. It loads
/// only for as long as it is held.
class DialogPicture final : public Object {
public:
    /// The callback hears the image, or null if there is none to show.
    DialogPicture(const std::string& path, UIComponent* placeholder, Callback<Image*> onEnd = {}, double scale = 1);
    ~DialogPicture() override;

private:
    void onLoaded();

    Ref<TextureResource> _resource;
    Weak<UIComponent> _placeholder;
    Callback<Image*> _onEnd;
    double _scale;
};

} // namespace vavar
