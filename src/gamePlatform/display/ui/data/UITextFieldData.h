/*
 * Reads the settings of a text element from its properties while the record is being constructed,
 * through member initialisers alone. The base class has filled `properties` by then, and members
 * are initialised in the order they are declared, so a member may use an earlier one as its
 * fallback but not a later one.
 */
#pragma once

#include "gamePlatform/display/ui/data/UIComponentData.h"
#include "runtime/text/TextFormat.h"

namespace vavar {

/// The settings of a text element.
class UITextFieldData final : public UIComponentData {
public:
    using UIComponentData::UIComponentData;

    double fontSize = properties.readNumber("fontSize", 12);
    std::uint32_t color = properties.readColor("color", 0);
    // Without an altColor of its own the text keeps `color`, which must stay declared above.
    std::uint32_t altColor = properties.readColor("altColor", color);
    std::string textAlign = properties.readString("textAlign", "left");
    std::string textVerticalAlign = properties.readString("textVerticalAlign", "center");
    bool wordWrap = properties.readBoolean("wordWrap", true);
    bool kerning = properties.readBoolean("kerning", true);
    bool underline = properties.readBoolean("underline");
    double leftMargin = properties.readNumber("leftMargin", 0);
    double rightMargin = properties.readNumber("rightMargin", 0);
    double indent = properties.readNumber("indent", 0);
    double leading = properties.readNumber("leading", 0);
    double letterSpacing = properties.readNumber("letterSpacing", 0);
    bool isInput = properties.readBoolean("isInput");
    bool useAutosize = properties.readBoolean("useAutosize");
    bool useGutter = properties.readBoolean("useGutter");

    TextOutline outline{properties.readNumber("outlineWidth", 0), properties.readColor("outlineColor", 0)};
    // The shadow falls back to the outline's colour, so `outline` has to come first.
    TextShadow shadow{.offset = {properties.readNumber("shadowX", 0), properties.readNumber("shadowY", 0)},
                      .color = properties.readColor("shadowColor", outline.color),
                      .alpha = properties.readNumber("shadowAlpha", 1)};
};

} // namespace vavar
