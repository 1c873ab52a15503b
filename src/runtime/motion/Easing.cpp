/*
 * Computes easing curves and finds them by name. Most in-out curves are built from an in-curve by
 * inThenOut(), and the quad, cubic and back out-curves are their in-curves turned around. Names
 * resolve to plain function pointers through a registry that each thread has for itself, so an
 * easing registered on one thread is unknown on another.
 */
#include "runtime/motion/Easing.h"

#include "runtime/base/Errors.h"

#include <cmath>
#include <map>
#include <numbers>

namespace vavar::ease {
namespace {

using std::numbers::pi;

// Negative until the ratio passes overshoot / (overshoot + 1), which makes the value first back
// away. With 1.70158, a ratio of 0.5 gives about -0.088.
double backInBy(double ratio, double overshoot) {
    return ratio * ratio * ((overshoot + 1) * ratio - overshoot);
}

/// The easing for the first half of the way, and its mirror image for the second.
double inThenOut(double ratio, auto easeIn) {
    // With quadIn, a ratio of 0.75 gives 1 - quadIn(0.5) / 2 = 0.875.
    return ratio < 0.5 ? easeIn(2 * ratio) / 2 : 1 - easeIn(2 - 2 * ratio) / 2;
}

std::map<std::string, Easing, std::less<>>& registry() {
    thread_local std::map<std::string, Easing, std::less<>> easings{
        {"linear", linear},         {"sineIn", sineIn},         {"sineOut", sineOut},     {"sineInOut", sineInOut},
        {"quadIn", quadIn},         {"quadOut", quadOut},       {"quadInOut", quadInOut}, {"cubicIn", cubicIn},
        {"cubicOut", cubicOut},     {"cubicInOut", cubicInOut}, {"easeIn", cubicIn},      {"easeOut", cubicOut},
        {"easeInOut", cubicInOut},  {"backIn", backIn},         {"backOut", backOut},     {"backInOut", backInOut},
        {"elasticOut", elasticOut}, {"bounceOut", bounceOut},
    };
    return easings;
}

} // namespace

double linear(double ratio) {
    return ratio;
}
double sineIn(double ratio) {
    return 1 - std::cos(ratio * pi / 2);
}
double sineOut(double ratio) {
    return std::sin(ratio * pi / 2);
}
double sineInOut(double ratio) {
    return inThenOut(ratio, sineIn);
}
double quadIn(double ratio) {
    return ratio * ratio;
}
double quadOut(double ratio) {
    return 1 - quadIn(1 - ratio);
}
double quadInOut(double ratio) {
    return inThenOut(ratio, quadIn);
}
double cubicIn(double ratio) {
    return ratio * ratio * ratio;
}
double cubicOut(double ratio) {
    return 1 - cubicIn(1 - ratio);
}
double cubicInOut(double ratio) {
    return inThenOut(ratio, cubicIn);
}
double backIn(double ratio) {
    return backInBy(ratio, USUAL_OVERSHOOT);
}
double backOut(double ratio) {
    return 1 - backIn(1 - ratio);
}
double backInOut(double ratio) {
    return backInOutBy(ratio, USUAL_OVERSHOOT);
}

double backInOutBy(double ratio, double overshoot) {
    // Each half covers half the way, so it must swing further to overshoot by as much.
    constexpr double HALF_WAY_FACTOR = 1.525;
    // The usual 1.70158 becomes about 2.595, which dips to about -0.2, and halving brings that
    // back to the -0.1 of backIn().
    return inThenOut(ratio, [&](double half) { return backInBy(half, overshoot * HALF_WAY_FACTOR); });
}

double elasticOut(double ratio) {
    constexpr double PERIOD = 0.3;
    // The formula alone would end near 1.0005, so the end is set to exactly 1.
    return ratio >= 1 ? 1 : 1 - std::exp2(-10 * ratio) * std::cos(ratio * 2 * pi / PERIOD);
}

double bounceOut(double ratio) {
    // A fall and three bounces, each half as long as the one before, timed in units of the fall.
    constexpr double WHOLE_TIME = 2.75;
    double time = ratio * WHOLE_TIME;
    double reach = 1;
    // Each pass moves the zero of time to the top of the next bounce, whose half-length is
    // `reach`. A ratio of 0.5 is time 1.375, which becomes -0.125 with reach 0.5, giving 0.765625.
    // The lower bound on `reach` ends the loop at the third bounce.
    while (time > reach && reach > 0.125) {
        time -= reach * 1.5;
        reach /= 2;
    }
    return 1 - reach * reach + time * time;
}

Easing named(std::string_view name) {
    const auto found = registry().find(name);
    if (found == registry().end()) {
        throw Error("Unknown easing: " + std::string(name));
    }
    return found->second;
}

// Replaces an easing already registered under that name, but pointers handed out earlier by
// named() stay as they were.
void registerEasing(std::string_view name, Easing easing) {
    registry()[std::string(name)] = easing;
}

} // namespace vavar::ease
