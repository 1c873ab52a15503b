/*
 * Shows a plus sign and a number on a centred label, swells and fades it with one tween, and
 * disposes the whole sprite when that tween completes.
 */
#include "gamePrototype/modules/level/view/fx/GoalFX.h"

#include "gamePrototype/display/FontManager.h"
#include "runtime/motion/Tween.h"
#include "runtime/text/TextField.h"

namespace vavar::match3 {

namespace {

constexpr Size BOX{65, 79};
constexpr double END_SCALE = 2.5;
constexpr Seconds LIFE = 1.5;

} // namespace

void GoalFX::init(int number) {
    const TextFormat format{.font = std::string(FontManager::COUNTER_FONT),
                            .size = TextFormat::NATIVE_SIZE,
                            .color = WHITE,
                            .wordWrap = false};
    const auto text = addNew<TextField>(BOX.width, BOX.height, fmt::format("+{}", number), format);
    // The middle of the box lies on the sprite's origin, so the label swells evenly to all sides.
    text->setPivot(BOX.width / 2, BOX.height / 2);
    setTouchable(false);
    tween(text, LIFE).scale(END_SCALE).alpha(0).ease(ease::sineIn).onComplete({this, &GoalFX::dispose});
}

} // namespace vavar::match3
