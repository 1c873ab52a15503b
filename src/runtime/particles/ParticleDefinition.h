#pragma once

#include "runtime/base/Clock.h"
#include "runtime/base/Geometry.h"
#include "runtime/base/Result.h"
#include "runtime/display/Paint.h"

#include <optional>
#include <vector>

namespace vavar {

class Xml;

/// How an emitter makes its particles and how they live; docs/content.md describes the file.
struct ParticleDefinition {
    /// Each particle draws its own value between the two.
    struct Range {
        double low = 0;
        double high = 0;
    };

    /// Absent for an emitter that runs until it is stopped.
    std::optional<Seconds> duration;
    int burst = 0;
    double rate = 0;
    BlendMode blendMode = BlendMode::normal;

    Range life{1, 1};
    /// Half the width and half the height of the birthplace.
    Point area;
    /// Angles are degrees, clockwise from the right.
    Range angle{0, 360};
    Range speed;
    Point gravity;
    double drag = 0;
    Range rotation;
    Range spin;

    /// Widths. Without a start size a particle is as large as its texture; without an end size it
    /// stays as it starts.
    std::optional<Range> startSize;
    std::optional<Range> endSize;
    Color startColor = WHITE;
    Color endColor = WHITE;
    /// Spread evenly over a particle's life; never empty.
    std::vector<double> alphas{1};

    static Result<ParticleDefinition> read(const Xml& emitter);
};

} // namespace vavar
