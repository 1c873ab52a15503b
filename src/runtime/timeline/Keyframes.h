#pragma once

#include "runtime/base/Value.h"
#include "runtime/timeline/TimelineConfig.h"

namespace vavar {

/// The values of one property over time: keys joined by straight lines, level before the first
/// and after the last.
class Track {
public:
    /// Reads a flat list of frame and value. Throws if it is malformed.
    Track(const Value& keys, double valueWithoutKeys);

    [[nodiscard]] double at(int frame) const;

private:
    struct Key {
        double frame;
        double value;
    };

    std::vector<Key> _keys;
};

/// All the tracks of one layer.
class Keyframes {
public:
    explicit Keyframes(const Value& tracks);

    /// The layer's place and look relative to its parent, in a frame counted from 0.
    [[nodiscard]] TimelineInstance at(int frame) const;

private:
    Track _x, _y, _pivotX, _pivotY;
    Track _scaleX, _scaleY, _skewX, _skewY, _rotation;
    Track _alpha, _red, _green, _blue;
};

} // namespace vavar
