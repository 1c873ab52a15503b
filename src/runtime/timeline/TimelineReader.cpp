/*
 * Turns the parsed source of one timeline into its plain data, throwing on values that are out of
 * range. Sizes are limited first; then layers become objects, masks are linked, and the keyframes
 * are worked out for every frame, so that playing needs neither tracks nor parents. Sequences,
 * actions and extents follow. Layers live only during the read, and a layer has the same index in
 * the sources, the layer list and the placements of a frame, which is what ties the steps
 * together.
 */
#include "runtime/timeline/TimelineReader.h"

#include "runtime/base/Errors.h"
#include "runtime/base/FrameClock.h"
#include "runtime/base/Numbers.h"
#include "runtime/timeline/Keyframes.h"
#include "runtime/timeline/Timeline.h"

#include <ranges>

namespace vavar {

namespace {

constexpr int MAX_FRAMES = 10'000;
constexpr std::size_t MAX_LAYERS = 1'000;
constexpr double MAX_FRAME_RATE = 240;
// Holds in both directions, so a length may be negative.
constexpr double MAX_LENGTH = 4096;

/// A layer moves its children, and may also show one of the timeline's objects.
struct Layer {
    Keyframes keyframes;
    // An index into the layers, whereas `object` is one into the config's objects.
    std::optional<std::size_t> parent;
    std::optional<std::size_t> object;
};

double numberWithin(const Value& value, double low, double high, std::string_view what) {
    const double number = value.toNumber();
    // Both ends are allowed. The negated form also refuses NaN, for which each comparison is
    // false.
    if (!(number >= low && number <= high)) {
        throw Error(fmt::format("{} is out of range", what));
    }
    return number;
}

int wholeWithin(const Value& value, int low, int high, std::string_view what) {
    // The range is checked before the fraction is dropped, so the cast fits an int: 2.9 becomes 2,
    // but 10.5 with a limit of 10 is refused.
    return static_cast<int>(numberWithin(value, low, high, what));
}

double length(const Value& value) {
    return numberWithin(value, -MAX_LENGTH, MAX_LENGTH, "a length");
}

Size readSize(const Value& list) {
    // The typed zero can only be an index, while a plain 0 could also be taken for a null pointer.
    return {length(list[std::size_t{0}]), length(list[1])};
}

Rectangle readRectangle(const Value& list) {
    return {length(list[std::size_t{0}]), length(list[1]), length(list[2]), length(list[3])};
}

Color readColor(const Value& value) {
    const std::string text = value.toString();
    // "#ff0000" is parsed as 0xff0000. Text without the leading # gives white.
    return text.starts_with('#') ? static_cast<Color>(toInt32(parseNumber("0x" + text.substr(1)))) & WHITE : WHITE;
}

TimelineText readText(const Value& source) {
    return {
        .text = source["text"].toString(),
        .format = {.font = source["font"].toString(),
                   .size = length(source["size"]),
                   .color = readColor(source["color"]),
                   .hAlign = hAlignNamed(source["align"].stringOr("center"))},
        .size = {length(source["width"]), length(source["height"])},
    };
}

TimelineFilter readFilter(const Value& source) {
    // Read for a glow too, since `makeFilter` uses it as the glow's spread.
    TimelineFilter filter{.blur = length(source["blur"].numberOr(0))};
    if (source.has("glow")) {
        filter.glow = readColor(source["glow"]);
    }
    if (source.has("colorMatrix")) {
        auto& matrix = filter.colorMatrix.emplace();
        for (std::size_t index = 0; index < matrix.size(); ++index) {
            matrix[index] = numberWithin(source["colorMatrix"][index], -255, 255, "a colour matrix");
        }
    }
    return filter;
}

/// Nothing for a layer that is only a joint.
std::optional<TimelineObject> readObject(const Value& layer, TimelineSupplies& supplies) {
    // If a layer names several contents, a part goes before a timeline and a timeline before a
    // text. Asking for a timeline may read that one completely before this layer goes on.
    TimelineObject object{.id = layer["id"].toString(), .name = layer["name"].toString()};
    if (layer.has("part")) {
        object.content = supplies.region(layer["part"].toString());
    } else if (layer.has("timeline")) {
        object.content = supplies.nestedTimeline(layer["timeline"].toString());
    } else if (layer.has("text")) {
        object.content = readText(layer["text"]);
    } else {
        return std::nullopt;
    }
    if (layer.has("filter")) {
        object.filter = readFilter(layer["filter"]);
    }
    if (layer.has("maxSize")) {
        object.maxSize = readSize(layer["maxSize"]);
    }
    return object;
}

// Gives a position among the sources, which is also the layer's index. The first of several equal
// ids wins.
std::size_t findLayer(const ValueArray& sources, const Value& id, std::string_view role) {
    const auto found = std::ranges::find_if(sources, [&id](const Value& layer) { return layer["id"] == id; });
    if (found == sources.end()) {
        throw Error(fmt::format("the {} '{}' is missing", role, id.toString()));
    }
    return static_cast<std::size_t>(found - sources.begin());
}

std::vector<Layer> readLayers(const ValueArray& sources, TimelineSupplies& supplies, TimelineConfig& config) {
    std::vector<Layer> layers;
    for (const Value& source : sources) {
        // Each source adds exactly one layer, joints included, or the indexes would no longer
        // match.
        Layer& layer = layers.emplace_back(Layer{Keyframes(source["tracks"])});
        if (source.has("parent")) {
            // Searches the sources rather than the layers read so far, so a parent may come later
            // in the list.
            layer.parent = findLayer(sources, source["parent"], "parent");
        }
        if (auto object = readObject(source, supplies)) {
            // Taken before the object is added, when the size is the index it will get.
            layer.object = config.objects.size();
            config.objects.push_back(std::move(*object));
        }
    }
    return layers;
}

// Needs all layers read, since a mask may come after the layer that it masks and has no object
// index until then.
void linkMasks(const ValueArray& sources, const std::vector<Layer>& layers, TimelineConfig& config) {
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const Value& maskId = sources[index]["mask"];
        // A mask on a joint is passed over, as there is nothing to cut.
        if (!maskId.hasValue() || !layers[index].object) {
            continue;
        }
        const auto mask = layers[findLayer(sources, maskId, "mask")].object;
        // A joint cannot serve as a mask.
        if (!mask) {
            throw Error(fmt::format("the mask '{}' shows nothing", maskId.toString()));
        }
        config.objects[*layers[index].object].mask = mask;
        config.objects[*mask].isMask = true;
    }
}

/// The layers' indexes with every parent before its children.
std::vector<std::size_t> parentsFirst(const std::vector<Layer>& layers) {
    std::vector<std::size_t> order;
    std::vector<std::size_t> depths(layers.size());
    for (std::size_t index = 0; index < layers.size(); ++index) {
        order.push_back(index);
        for (auto above = layers[index].parent; above; above = layers[*above].parent) {
            // Without a loop a layer has fewer ancestors than there are layers. Two layers that
            // name each other as parent reach a depth of 3 and throw.
            if (++depths[index] > layers.size()) {
                throw Error("a layer is its own parent");
            }
        }
    }
    // A child is one deeper than its parent, so sorting by depth is enough: if C hangs on B and B
    // on A, the depths 2, 1 and 0 give A, B, C.
    std::ranges::stable_sort(order, {}, [&depths](std::size_t index) { return depths[index]; });
    return order;
}

// Places the layers with parents first, then stores them in the layers' own order, which is the
// drawing order from back to front.
void expandFrames(const std::vector<Layer>& layers, std::vector<TimelineFrame>& frames) {
    const std::vector<std::size_t> order = parentsFirst(layers);
    // Reused from frame to frame; each frame overwrites all of it.
    std::vector<TimelineInstance> placed(layers.size());
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        for (const std::size_t index : order) {
            TimelineInstance& instance = placed[index] = layers[index].keyframes.at(static_cast<int>(frame));
            if (const auto parent = layers[index].parent) {
                // The parent was placed earlier in this frame and already includes its own
                // ancestors, so one step is enough.
                instance.matrix = instance.matrix.then(placed[*parent].matrix);
                // Only the parent's share is clamped, so a layer keeps its own sign: -0.5 under a
                // parent of 0.5 gives -0.25. A parent below 0 hides its children but does not pass
                // on the rewinding.
                instance.alpha *= std::clamp(placed[*parent].alpha, 0.0, 1.0);
            }
        }
        // Compares with 0 rather than asking for more, because a negative alpha must reach the
        // reel to rewind a nested timeline.
        const auto shown = [&](std::size_t index) { return layers[index].object && placed[index].alpha != 0; };
        // Every frame is kept for as long as the clip is loaded, so it takes no more room than it needs.
        std::vector<TimelineInstance>& instances = frames[frame].instances;
        instances.reserve(
            static_cast<std::size_t>(std::ranges::count_if(std::views::iota(std::size_t{0}, layers.size()), shown)));
        for (std::size_t index = 0; index < layers.size(); ++index) {
            if (shown(index)) {
                // Until here the index is the 0 that `Keyframes::at` left.
                placed[index].object = *layers[index].object;
                instances.push_back(placed[index]);
            }
        }
    }
}

void readSequences(const Value& sources, TimelineConfig& config) {
    const int frameCount = static_cast<int>(config.frames.size());
    for (const Value& source : sources.items()) {
        const int start = wholeWithin(source["start"], 1, frameCount, "the start of a sequence");
        // The start is the lower limit, so a sequence has at least one frame: 5 to 5 passes, 5 to
        // 4 is refused.
        const int end = wholeWithin(source["end"], start, frameCount, "the end of a sequence");
        config.sequences.push_back({source["name"].toString(), start, end});
    }
}

void readActions(const Value& sources, std::vector<TimelineFrame>& frames) {
    // Must name the last enumerator, or kinds added after it would be refused.
    constexpr int LAST_KIND = static_cast<int>(FrameAction::Kind::dispatchEvent);
    for (const Value& source : sources.items()) {
        const int number = wholeWithin(source["frame"], 1, static_cast<int>(frames.size()), "the frame of an action");
        // Several actions may name one frame; they are kept in the source's order.
        TimelineFrame& frame = frames[number - 1];
        FrameAction& action = frame.actions.emplace_back();
        action.kind =
            static_cast<FrameAction::Kind>(wholeWithin(source["kind"], 0, LAST_KIND, "the kind of an action"));
        for (const Value& param : source["params"].items()) {
            action.params.push_back(param.toString());
        }
        // A later sound replaces an earlier one on the same frame, and an action without a sound
        // leaves it as it is.
        frame.sound = source["sound"].stringOr(frame.sound);
    }
}

void readExtents(const Value& source, TimelineConfig& config) {
    if (source.has("stage")) {
        config.stageSize = readSize(source["stage"]);
    }
    if (source.has("bounds")) {
        config.bounds = readRectangle(source["bounds"]);
    }
    for (const Value& region : source["debugRegions"].items()) {
        config.debugRegions.push_back(
            {readRectangle(region["area"]), readColor(region["color"]), region["alpha"].numberOr(1)});
    }
}

} // namespace

TimelineConfig readTimeline(const Value& source, TimelineSupplies& supplies) {
    const ValueArray& layerSources = source["layers"].items();
    if (layerSources.size() > MAX_LAYERS) {
        throw Error("it has too many layers");
    }
    const auto frameCount = static_cast<std::size_t>(wholeWithin(source["frames"], 1, MAX_FRAMES, "the frame count"));
    // Comes before frames are made or nested timelines read. The extra one stands for the frame
    // itself, so a timeline without layers counts as well: 100 frames of 9 layers take 1,000.
    supplies.reserve(frameCount * (layerSources.size() + 1));

    TimelineConfig config{.id = source["id"].toString()};
    config.frameRate =
        numberWithin(source["fps"].numberOr(FrameClock::FRAME_RATE), 0, MAX_FRAME_RATE, "the frame rate");
    // The steps below fill these frames or check frame numbers against their count, so they must
    // exist first.
    config.frames.resize(frameCount);
    const std::vector<Layer> layers = readLayers(layerSources, supplies, config);
    linkMasks(layerSources, layers, config);
    expandFrames(layers, config.frames);
    readSequences(source["sequences"], config);
    readActions(source["actions"], config.frames);
    readExtents(source, config);
    return config;
}

} // namespace vavar
