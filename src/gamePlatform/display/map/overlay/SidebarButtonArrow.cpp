/*
 * Puts a text field over an arrow picture and lets one endless tween swing the whole between two
 * scales. Without the texture the constructor stops early, with no picture, label or tween, and
 * setText() then does nothing.
 */
#include "gamePlatform/display/map/overlay/SidebarButtonArrow.h"

#include "gamePlatform/Assets.h"
#include "runtime/base/Log.h"
#include "runtime/display/Image.h"
#include "runtime/motion/Tween.h"
#include "runtime/text/TextField.h"

namespace vavar {
namespace {

constexpr double LABEL_HEIGHT_SHARE = 1.5;
constexpr double LABEL_RISE = 12;
constexpr double LABEL_FONT_SIZE = 15;
constexpr double PIVOT_SHARE = 0.1;

constexpr Seconds PULSE_TIME = 0.4;
constexpr Point NARROW{0.94, 1};
constexpr Point WIDE{1.06, 0.94};

} // namespace

SidebarButtonArrow::SidebarButtonArrow() {
    setName("sidebarArrow");
    Texture* texture = Assets::getTexture("gui/sidebar_arrow");
    if (!texture) {
        logWarning("[SidebarButtonArrow] Arrow texture not found");
        return;
    }
    addNew<Image>(texture);
    _label = addNew<TextField>(texture->width(), texture->height() * LABEL_HEIGHT_SHARE, "",
                               TextFormat{.font = "Marvin", .size = LABEL_FONT_SIZE, .color = WHITE});
    _label->setY(-LABEL_RISE);

    // Scaling leaves the pivot in place, so the arrow pulses about a point near its left edge, at
    // half its height.
    setPivot(texture->width() * PIVOT_SHARE, texture->height() / 2);
    setScaleX(NARROW.x);
    setScaleY(NARROW.y);
    // Width goes from 0.94 to 1.06 while height goes from 1 to 0.94, then both return.
    tween(this, PULSE_TIME).scaleX(WIDE.x).scaleY(WIDE.y).repeat(Tween::FOREVER).yoyo();
}

void SidebarButtonArrow::setText(std::string_view text) {
    if (_label) {
        _label->setText(text);
    }
}

} // namespace vavar
