/*
 * Turns the attributes of an emitter element into a ParticleDefinition. The numeric attributes
 * pass through readNumbers, which splits and checks them, and the helpers above it narrow the list
 * to a range, a point or a single amount. A bad value is thrown as an Error from any depth, and
 * ParticleDefinition::read catches it and hands back a Failure. A missing attribute leaves the
 * default in place.
 */
#include "runtime/particles/ParticleDefinition.h"

#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"
#include "runtime/io/Xml.h"

namespace vavar {

namespace {

using Range = ParticleDefinition::Range;

constexpr double LARGEST_NUMBER = 100'000;

Error badValue(const char* name) {
    return Error(fmt::format("the particle definition has a bad '{}'", name));
}

/// Empty if the attribute is missing.
std::vector<double> readNumbers(const Xml& emitter, const char* name) {
    std::vector<double> numbers;
    for (const std::string& word : split(emitter.attribute(name), " ")) {
        // Doubled spaces give empty words, which are skipped. The comparison is negated so that a
        // NaN, which fails every comparison, is refused along with numbers that are too large.
        if (!word.empty() && !(std::abs(numbers.emplace_back(parseNumber(word))) <= LARGEST_NUMBER)) {
            throw badValue(name);
        }
    }
    return numbers;
}

std::optional<Range> readRange(const Xml& emitter, const char* name) {
    const std::vector<double> numbers = readNumbers(emitter, name);
    // A single number serves as both ends: "5" gives 5 to 5, while "2 8" gives 2 to 8.
    return numbers.empty() ? std::nullopt : std::optional(Range{numbers.front(), numbers.back()});
}

Point readPoint(const Xml& emitter, const char* name) {
    const Range pair = readRange(emitter, name).value_or(Range{});
    return {pair.low, pair.high};
}

double readAmount(const Xml& emitter, const char* name) {
    // Only the first number counts, and a negative one becomes 0.
    return std::max(0.0, readRange(emitter, name).value_or(Range{}).low);
}

Color readColor(const Xml& emitter, const char* name, Color fallback) {
    if (!emitter.hasAttribute(name)) {
        return fallback;
    }
    const double color = parseNumber(replaceAll(emitter.attribute(name), "#", "0x"));
    // The check must come before the cast, because converting a double that the integer type
    // cannot hold is undefined. Its negated form refuses NaN too.
    if (!(color >= 0 && color <= WHITE)) {
        throw badValue(name);
    }
    return static_cast<Color>(color);
}

ParticleDefinition readDefinition(const Xml& emitter) {
    ParticleDefinition definition;
    // A negative duration is treated as absent, so the emitter runs until it is stopped. Zero is
    // kept and leaves only the burst.
    if (const auto duration = readRange(emitter, "duration"); duration && duration->low >= 0) {
        definition.duration = duration->low;
    }
    // The fraction is dropped, so 2.7 gives 2. The limit in readNumbers keeps the value within an
    // int.
    definition.burst = static_cast<int>(readAmount(emitter, "burst"));
    definition.rate = readAmount(emitter, "rate");
    definition.blendMode = emitter.attribute("blend") == "add" ? BlendMode::add : BlendMode::normal;
    definition.life = readRange(emitter, "life").value_or(definition.life);
    definition.area = readPoint(emitter, "area");
    definition.angle = readRange(emitter, "angle").value_or(definition.angle);
    definition.speed = readRange(emitter, "speed").value_or(definition.speed);
    definition.gravity = readPoint(emitter, "gravity");
    definition.drag = readAmount(emitter, "drag");
    definition.rotation = readRange(emitter, "rotation").value_or(definition.rotation);
    definition.spin = readRange(emitter, "spin").value_or(definition.spin);
    definition.startSize = readRange(emitter, "startSize");
    definition.endSize = readRange(emitter, "endSize");
    definition.startColor = readColor(emitter, "startColor", WHITE);
    // Falls back on the start color, which must therefore be read first.
    definition.endColor = readColor(emitter, "endColor", definition.startColor);
    // An empty list would break the rule that there is at least one alpha, so the default stays
    // instead.
    if (auto alphas = readNumbers(emitter, "alpha"); !alphas.empty()) {
        definition.alphas = std::move(alphas);
    }
    return definition;
}

} // namespace

Result<ParticleDefinition> ParticleDefinition::read(const Xml& emitter) {
    if (emitter.name() != "emitter") {
        return Failure{"not a particle definition"};
    }
    try {
        return readDefinition(emitter);
    } catch (const Error& error) {
        return Failure{error.what()};
    }
}

} // namespace vavar
