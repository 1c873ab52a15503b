#pragma once

#include <string_view>

namespace vavar {

/// Turns the share of the time that has passed (0 to 1) into the share of the way.
using Easing = double (*)(double ratio);

namespace ease {

constexpr double USUAL_OVERSHOOT = 1.70158;

double linear(double ratio);
double sineIn(double ratio);
double sineOut(double ratio);
double sineInOut(double ratio);
double quadIn(double ratio);
double quadOut(double ratio);
double quadInOut(double ratio);
double cubicIn(double ratio);
double cubicOut(double ratio);
double cubicInOut(double ratio);
double backIn(double ratio);
double backOut(double ratio);
double backInOut(double ratio);
double backInOutBy(double ratio, double overshoot);
double elasticOut(double ratio);
double bounceOut(double ratio);

/// The easings above go by their own names, and the cubic ones also by "easeIn", "easeOut" and
/// "easeInOut". An unknown name throws.
[[nodiscard]] Easing named(std::string_view name);
void registerEasing(std::string_view name, Easing easing);

} // namespace ease
} // namespace vavar
