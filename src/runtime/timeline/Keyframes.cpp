/*
 * Samples keyed property values to get a layer's matrix, transparency and tint in one frame. Each
 * track checks its keys while it is built, so that sampling can rely on a list that is not empty
 * and rises by frame. Sampling changes nothing, so frames can be asked for in any order.
 */
#include "runtime/timeline/Keyframes.h"

#include "runtime/base/Errors.h"
#include "runtime/display/Transform.h"

#include <numbers>

namespace vavar {

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
constexpr double LARGEST_VALUE = 1e6;

// Clamps first, so that a share beyond 0 to 1 cannot spill into the next channel's bits: 1.2 gives
// 255, and 0.5 gives 128.
Color channel(double share) {
    return static_cast<Color>(std::lround(std::clamp(share, 0.0, 1.0) * 255));
}

} // namespace

Track::Track(const Value& keys, double valueWithoutKeys) {
    for (std::size_t index = 0; index < keys.items().size(); index += 2) {
        const Key key{keys[index].toNumber(), keys[index + 1].toNumber()};
        // Frames must rise strictly, or two keys on one frame would make `at` divide by zero.
        const bool inOrder = _keys.empty() ? key.frame >= 0 : key.frame > _keys.back().frame;
        // The comparison is negated so that NaN is refused too.
        if (!inOrder || !(std::abs(key.value) <= LARGEST_VALUE)) {
            throw Error("a track is malformed");
        }
        _keys.push_back(key);
    }
    if (_keys.empty()) {
        _keys.push_back({0, valueWithoutKeys});
    }
}

double Track::at(int frame) const {
    if (frame >= _keys.back().frame) {
        return _keys.back().value;
    }
    // The first key after the frame. The return above ensures that there is one.
    const auto next = std::ranges::upper_bound(_keys, frame, {}, &Key::frame);
    if (next == _keys.begin()) {
        return next->value;
    }
    const Key& previous = *(next - 1);
    // Keys of 1 at frame 0 and 3 at frame 10 give 2 at frame 5.
    return std::lerp(previous.value, next->value, (frame - previous.frame) / (next->frame - previous.frame));
}

Keyframes::Keyframes(const Value& tracks)
    : _x(tracks["x"], 0),
      _y(tracks["y"], 0),
      _pivotX(tracks["pivotX"], 0),
      _pivotY(tracks["pivotY"], 0),
      _scaleX(tracks["scaleX"], 1),
      _scaleY(tracks["scaleY"], 1),
      _skewX(tracks["skewX"], 0),
      _skewY(tracks["skewY"], 0),
      _rotation(tracks["rotation"], 0),
      _alpha(tracks["alpha"], 1),
      _red(tracks["red"], 1),
      _green(tracks["green"], 1),
      _blue(tracks["blue"], 1) {}

TimelineInstance Keyframes::at(int frame) const {
    const Pose pose{
        .x = _x.at(frame),
        .y = _y.at(frame),
        .pivotX = _pivotX.at(frame),
        .pivotY = _pivotY.at(frame),
        .scaleX = _scaleX.at(frame),
        .scaleY = _scaleY.at(frame),
        .skewX = _skewX.at(frame) * RADIANS_PER_DEGREE,
        .skewY = _skewY.at(frame) * RADIANS_PER_DEGREE,
        .rotation = _rotation.at(frame) * RADIANS_PER_DEGREE,
    };
    // The object index stays 0 here; `expandFrames` fills it in.
    return {
        .matrix = pose.toMatrix(),
        .alpha = _alpha.at(frame),
        .color = channel(_red.at(frame)) << 16 | channel(_green.at(frame)) << 8 | channel(_blue.at(frame)),
    };
}

} // namespace vavar
