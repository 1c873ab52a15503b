#pragma once

#include "runtime/display/Matrix.h"
#include "runtime/display/Texture.h"
#include "runtime/text/TextFormat.h"
#include "runtime/timeline/TimelineFilter.h"

#include <string>
#include <variant>
#include <vector>

// The plain data of a timeline. Lengths are as authored, before the timeline's scale.
namespace vavar {

class Timeline;

/// A picture of the archive's atlas.
struct TimelineRegion {
    Ref<Texture> texture;
    /// The point of the picture that an instance's matrix places.
    Point pivot;
    /// The stretchable middle of a scale-9 picture.
    std::optional<Rectangle> grid;
};

struct TimelineText {
    std::string text;
    TextFormat format;
    Size size;
};

/// One thing that the frames can show.
struct TimelineObject {
    std::string id;
    /// Empty for most: only what the game looks up or replaces has a name.
    std::string name;
    std::variant<TimelineRegion, TimelineText, Ref<Timeline>> content;
    bool isMask = false;
    /// The index of the object that masks this one.
    std::optional<std::size_t> mask;
    std::optional<TimelineFilter> filter;
    std::optional<Size> maxSize;
};

/// How one object shows in one frame.
struct TimelineInstance {
    /// An index into the timeline's objects.
    std::size_t object = 0;
    Matrix matrix;
    /// Below 0 it also rewinds a nested timeline.
    double alpha = 1;
    Color color = WHITE;
};

struct FrameAction {
    enum class Kind { stop, play, gotoAndStop, gotoAndPlay, dispatchEvent };

    Kind kind = Kind::stop;
    std::vector<std::string> params;

    /// Empty if there is no such parameter.
    [[nodiscard]] std::string_view param(std::size_t index) const {
        return index < params.size() ? params[index] : std::string_view{};
    }
};

struct TimelineFrame {
    /// From back to front.
    std::vector<TimelineInstance> instances;
    std::vector<FrameAction> actions;
    std::string sound;
};

/// A named run of frames. Frame numbers count from 1, and both ends belong to it.
struct TimelineSequence {
    std::string name;
    int start = 1;
    int end = 1;

    [[nodiscard]] bool contains(int frameNumber) const { return frameNumber >= start && frameNumber <= end; }
};

/// A mark that is drawn over every frame. An empty area marks a point.
struct DebugRegion {
    Rectangle area;
    Color color = WHITE;
    double alpha = 1;
};

struct TimelineConfig {
    std::string id;
    double frameRate = 30;
    std::optional<Size> stageSize;
    std::optional<Rectangle> bounds;
    std::vector<TimelineObject> objects;
    std::vector<TimelineFrame> frames;
    std::vector<TimelineSequence> sequences;
    std::vector<DebugRegion> debugRegions;
};

} // namespace vavar
