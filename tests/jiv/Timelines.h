#pragma once

#include "runtime/timeline/Timeline.h"
#include "support/display/TestStage.h"

namespace vavar {

inline constexpr double TEST_FPS = 10;
inline constexpr Seconds FRAME = 1 / TEST_FPS;

/// A 10 x 10 square that turns about its middle.
inline TimelineObject square(std::string id, Color color = WHITE, std::string name = {}) {
    return {
        .id = std::move(id), .name = std::move(name), .content = TimelineRegion{solidTexture(10, 10, color), {5, 5}}};
}

/// In frame n, the part "body" has its middle at (20 n, 20).
inline TimelineConfig walker(int frames, std::vector<TimelineSequence> sequences = {}) {
    TimelineConfig config{.id = "walker", .frameRate = TEST_FPS, .sequences = std::move(sequences)};
    config.objects.push_back(square("1", WHITE, "body"));
    for (int number = 1; number <= frames; ++number) {
        config.frames.push_back({.instances = {{.matrix = Matrix::translation(20 * number, 20)}}});
    }
    return config;
}

} // namespace vavar
