/*
 * Draws an overview sheet for each timeline in the package's .zip archives and saves those that
 * the album wants. Each sequence becomes a strip of at most ten stills, and the strips of a
 * timeline are stacked on one sheet. They share one area and one zoom, so sizes and positions can
 * be compared across the whole sheet.
 */
#include "gallery/ClipStrips.h"

#include "jiv/JivReel.h"
#include "runtime/display/Quad.h"
#include "runtime/display/RenderTexture.h"
#include "runtime/io/FileSystem.h"
#include "runtime/simulator/Simulator.h"
#include "runtime/text/TextField.h"
#include "runtime/timeline/TimelineArchive.h"

#include <fmt/core.h>

namespace vavar {

namespace {

constexpr int FRAMES_IN_A_STRIP = 10;
constexpr double LONGEST_CELL_SIDE = 180;
constexpr double LARGEST_ZOOM = 1.5;
constexpr double GAP = 4;
constexpr double LABEL_HEIGHT = 24;
constexpr Color PAPER = 0x2C3A31;
constexpr Color CELL = 0x56705E;

/// A reel that has been played up to one frame, so that its nested reels stand as they would.
Ref<JivReel> stillOf(Timeline& timeline, const TimelineSequence& sequence, int steps) {
    auto reel = make<JivReel>(&timeline, JivReel::OWN_FRAME_RATE, false);
    reel->setSmoothing(Smoothing::trilinear);
    reel->play(true);
    reel->setSequence(sequence.name);
    // Without a frame rate the reel stays where it is, which also avoids a division by 0.
    for (int step = 0; step < steps && reel->fps() > 0; ++step) {
        reel->advanceTime(1 / reel->fps());
    }
    return reel;
}

struct Strip {
    std::string label;
    std::vector<Ref<JivReel>> stills;
};

Strip stripOf(Timeline& timeline, const TimelineSequence& sequence) {
    // Both ends belong to the sequence: 5 to 24 makes 20 frames.
    const int length = sequence.end - sequence.start + 1;
    const int count = std::min(length, FRAMES_IN_A_STRIP);
    Strip strip{fmt::format("{} {} ({})", timeline.id(), sequence.name, length)};
    for (int index = 0; index < count; ++index) {
        // Spreads the stills from the first frame to the last, rounding down: 20 frames give steps
        // 0, 2, 4, 6, 8, 10, 12, 14, 16 and 19. The max() keeps a single frame from dividing by 0.
        strip.stills.push_back(stillOf(timeline, sequence, index * (length - 1) / std::max(count - 1, 1)));
    }
    return strip;
}

std::vector<Strip> stripsOf(Timeline& timeline) {
    std::vector<Strip> strips;
    for (const TimelineSequence& sequence : timeline.config().sequences) {
        strips.push_back(stripOf(timeline, sequence));
    }
    // A timeline without sequences still gets one strip, so a sheet has at least one row.
    if (strips.empty()) {
        strips.push_back(stripOf(timeline, {.end = timeline.frameCount()}));
    }
    return strips;
}

/// One box for all the stills, so that movement shows as movement.
Rectangle areaCoveredBy(const std::vector<Strip>& strips) {
    Rectangle area;
    for (const Strip& strip : strips) {
        for (const auto& still : strip.stills) {
            area = area.united(still->drawnBoundsUnder({}));
        }
    }
    // The margin also gives a size to stills that draw nothing, by which drawSheet() can divide.
    return area.inflated(1, 1);
}

Bitmap drawSheet(const std::vector<Strip>& strips) {
    const Rectangle area = areaCoveredBy(strips);
    // An area of 300 by 200 gets a zoom of 0.6 and cells of 180 by 120. One of 60 by 40 would get
    // 3, is held at 1.5, and has cells of 90 by 60.
    const double zoom = std::min(LARGEST_ZOOM, LONGEST_CELL_SIDE / std::max(area.width, area.height));
    // Rounded up to whole pixels, so the casts to int below lose nothing.
    const Size cell{std::ceil(area.width * zoom), std::ceil(area.height * zoom)};
    // Has room for ten cells even if a strip has fewer, so all rows are equally wide.
    const Size row{GAP + FRAMES_IN_A_STRIP * (cell.width + GAP), LABEL_HEIGHT + cell.height + GAP};

    Bitmap sheet(static_cast<int>(row.width), static_cast<int>(row.height) * static_cast<int>(strips.size()));
    int top = 0;
    for (const Strip& strip : strips) {
        const auto scene = make<Sprite>();
        scene->addNew<Quad>(row.width, row.height, PAPER);
        scene->addNew<TextField>(strip.label, TextFormat{.size = 16, .color = WHITE})->setX(GAP);
        Point corner{GAP, LABEL_HEIGHT};
        for (const auto& still : strip.stills) {
            scene->addNew<Quad>(cell.width, cell.height, CELL)->setPosition(corner);
            still->setScale(zoom);
            // Moves the shared area's corner, not the still's own origin, to the cell's corner.
            // With the area starting at -50 and a zoom of 0.6, the still moves 30 to the right.
            still->setPosition(corner - area.topLeft() * zoom);
            scene->addChild(still);
            corner.x += cell.width + GAP;
        }
        const auto canvas = make<RenderTexture>(row);
        canvas->draw(*scene);
        sheet.copy(canvas->toBitmap(), 0, top);
        top += static_cast<int>(row.height);
    }
    return sheet;
}

void addArchive(Album& album, const std::string& address) {
    const auto timelines = decodeTimelineArchive(*FileSystem::current().package().read(address));
    if (!timelines) {
        throw Error(fmt::format("{}: {}", address, timelines.error()));
    }
    for (const auto& timeline : *timelines) {
        // An archive "art/bird.zip" with a timeline "fly" gives "clips/bird/fly".
        const std::string name =
            fmt::format("clips/{}/{}", std::filesystem::path(address).stem().string(), timeline->id());
        // Asked before drawing, so that unwanted sheets cost no rendering.
        if (album.wants(name)) {
            album.save(name, drawSheet(stripsOf(*timeline)));
        }
    }
}

} // namespace

void addClipStrips(Album& album) {
    // Not named again, but it lives until all the sheets are drawn.
    const Simulator device;
    for (const std::string& address : FileSystem::current().package().list()) {
        if (address.ends_with(".zip")) {
            addArchive(album, address);
        }
    }
}

} // namespace vavar
