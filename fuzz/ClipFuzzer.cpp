// An animation archive, decoded and played. A changed byte of a zip would only fail its checksum, so
// the input is a JSON object with a member for each file, and is packed here with a page to draw from.

#include "Harness.h"
#include "jiv/JivReel.h"
#include "runtime/base/VirtualTime.h"
#include "runtime/display/NullGraphicsDevice.h"
#include "runtime/display/Painter.h"
#include "runtime/timeline/TimelineArchive.h"
#include "support/io/Packing.h"

namespace vavar {

namespace {

constexpr int STEPS = 8;
constexpr Seconds STEP = 0.1;
constexpr int SCREEN_SIDE = 1024;

std::string archiveOf(const Value& files) {
    static const std::string PAGE = packagedFile("splash/splash_logo.png");
    std::vector<ZipArchive::Entry> entries = {{"page.png", PAGE}};
    for (const auto& [name, content] : files.members()) {
        entries.push_back({name, content.toString()});
    }
    return zipOf(entries);
}

void play(Timeline& timeline, Painter& painter) {
    const auto reel = make<JivReel>(&timeline, JivReel::OWN_FRAME_RATE, false);
    const auto runOn = [&] {
        for (int step = 0; step < STEPS; ++step) {
            reel->advanceTime(STEP);
            painter.begin(nullptr, SCREEN_SIDE, SCREEN_SIDE, std::nullopt);
            reel->render(painter);
            painter.end();
        }
    };
    reel->play(true);
    runOn();
    for (const TimelineSequence& sequence : timeline.config().sequences) {
        reel->setSequence(sequence.name);
        runOn();
    }
    reel->dispose();
}

} // namespace

void fuzz(std::string_view input) {
    const VirtualTime time;
    NullGraphicsDevice device;
    Painter painter(device);
    if (const auto timelines = decodeTimelineArchive(archiveOf(jsonIn(input)))) {
        for (const auto& timeline : *timelines) {
            try {
                play(*timeline, painter);
            } catch (const Error& error) {
                // A frame's action may jump to a label that is not there, which fails like any such jump.
                require(std::string_view(error.what()).starts_with("Frame label"), error.what());
            }
        }
    }
}

} // namespace vavar
