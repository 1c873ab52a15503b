#pragma once

#include "gamePlatform/display/ui/data/UIButtonData.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "gamePlatform/display/ui/view/UIComponent.h"
#include "gamePlatform/display/ui/view/UITesselButton.h"

namespace vavar {

/// The kind "button": a view for each state, under an invisible area that follows touches. A press
/// sends a `UIButtonEvent`. A subclass that overrides `construct` calls this class's first.
class UIButton : public UIComponent {
public:
    static constexpr std::string_view LABEL_TEXTFIELD_NAME = "TF_BUTTON_LABEL";
    /// By how much the area that takes touches exceeds the button.
    static inline double MOBILE_TOUCH_ZONE_MULTY = 1;

    using UIComponent::UIComponent;

    [[nodiscard]] UIButtonData* configButton() const { return as<UIButtonData>(config()); }
    /// The state view that is showing, if any.
    [[nodiscard]] UIComponent* view() const;

    /// Gives the text to every "TF_BUTTON_LABEL" inside. An empty one changes nothing.
    void setLabel(std::string_view text);
    /// The same for text from outside, in which "T_" and "$_" mean nothing.
    void setPlainLabel(std::string_view text);

    void setEnabled(bool enabled) override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    void describe(Description& description) const override;

protected:
    void setConfig(Value description) override;
    void preConstruct() override;
    void construct() override;
    Size arrange() override;

    /// Shows the state's view and plays its sound.
    virtual void onStateChange(ButtonState state);

    Ref<UITesselButton> _button;

private:
    struct StateLook {
        /// That of the up state, for a state without one of its own.
        Ref<UIComponent> view;
        std::string sound;
    };

    [[nodiscard]] StateLook& lookOf(ButtonState state) { return _looks[static_cast<std::size_t>(state)]; }
    void buildState(ButtonState state, const std::string& key, const Value& entry, const std::string& sound);
    void showViewOf(ButtonState state);
    void onTriggered();

    std::array<StateLook, 4> _looks;
};

} // namespace vavar
