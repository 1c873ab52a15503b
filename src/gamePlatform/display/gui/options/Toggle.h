#pragma once

#include "gamePlatform/display/ui/view/UIComponent.h"

namespace vavar {

class TouchEvent;

/// A check box, built by the key "toggleButton". It is selected exactly while its child
/// "checkMark" shows, so one without that child never is.
class Toggle final : public UIComponent {
public:
    using UIComponent::UIComponent;

    [[nodiscard]] bool selected() const;
    void setSelected(bool selected);

    void setEnabled(bool enabled) override;

private:
    void construct() override;
    void onTouch(TouchEvent& event);

    Ref<UIComponent> _mark;
};

} // namespace vavar
