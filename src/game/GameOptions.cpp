/*
 * Declares the command line's options and writes what they are given into `GameOptions`, refusing
 * window sizes that cannot be used.
 */
#include "game/GameOptions.h"

#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"
#include "runtime/display/Bitmap.h"

#include <CLI/CLI.hpp>

namespace vavar {
namespace {

// "540X960" is lowered, split at "x" and read as 540 by 960. Any other number of sides leaves a
// default `Size` to the same check.
Size parseSize(const std::string& text) {
    const std::vector<std::string> sides = split(toLower(text), "x");
    const Size size = sides.size() == 2 ? Size{parseNumber(sides[0]), parseNumber(sides[1])} : Size{};
    if (!isWindowSize(size)) {
        throw CLI::ValidationError("--size", fmt::format("'{}' is not a size such as 540x960", text));
    }
    return size;
}

} // namespace

bool isWindowSize(Size size) {
    // NaN fails the comparisons and infinity exceeds the limit, so neither passes.
    const auto fits = [](double side) { return side >= 1 && side <= Bitmap::MAX_SIDE && side == std::floor(side); };
    return fits(size.width) && fits(size.height);
}

// The setters capture `this` and run during parsing, so this object must stay in place until then.
void GameOptions::addTo(CLI::App& commandLine) {
    const auto setSize = [this](const std::string& text) { size = parseSize(text); };
    const auto setPlatform = [this](const std::string& name) {
        platform = name == "ios" ? PhonePlatform::ios : PhonePlatform::android;
    };

    // Applies to options added after it, so it comes first: of two `--size` values, the later
    // wins.
    commandLine.option_defaults()->take_last();
    commandLine.add_option("--data-dir", dataDir, "Keep the player's state and settings here")->option_text("DIR");
    commandLine.add_option_function<std::string>("--size", setSize, "The window's size (540x960)")->option_text("WxH");
    commandLine.add_option("--root", rootFile, "Use this root file, which names the game server")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    commandLine.add_flag("--offline", offline, "Play with no network, store or social network");
    commandLine.add_option_function<std::string>("--platform", setPlatform, "The kind of phone to be (android)")
        ->check(CLI::IsMember({"android", "ios"}))
        ->option_text("android|ios");
}

} // namespace vavar
