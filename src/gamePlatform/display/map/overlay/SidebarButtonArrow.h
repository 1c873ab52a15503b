#pragma once

#include "runtime/display/Sprite.h"

namespace vavar {

class TextField;

/// A pulsing arrow with a word on it, which draws the eye to a sidebar button.
class SidebarButtonArrow final : public Sprite {
public:
    SidebarButtonArrow();

    void setText(std::string_view text);

private:
    /// Null if the arrow's picture is missing.
    Ref<TextField> _label;
};

} // namespace vavar
