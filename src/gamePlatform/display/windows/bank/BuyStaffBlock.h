#pragma once

#include "gamePlatform/display/ui/view/UITextField.h"

namespace vavar {

class UIButtonEvent;

/// A money counter whose button opens the bank. Its figure gives a hop whenever it changes.
class BuyStaffBlock final : public UIComponent {
public:
    using UIComponent::UIComponent;

private:
    struct Rest {
        double y;
        Color color;
    };

    void construct() override;
    void onPress(UIButtonEvent& event);
    void hop();

    Ref<UITextField> _label;
    /// Where the figure stands between hops, once it has made one.
    std::optional<Rest> _rest;
};

} // namespace vavar
