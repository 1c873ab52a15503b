/*
 * Takes a picture of every exhibit in every window shape. addScreens walks the families, their
 * exhibits and the shapes, and addPicture boots a separate game for each wanted name, brings the
 * exhibit up, lets it settle and saves the screen. An uncaught error that the game reports
 * meanwhile ends the whole run.
 */
#include "gallery/Screens.h"

#include "gallery/Exhibits.h"

#include <fmt/core.h>

namespace vavar {

namespace {

constexpr std::array FAMILIES{
    &bankExhibits, &startExhibits, &hudExhibits, &mapExhibits, &levelExhibits, &journeyExhibits, &friendsExhibits,
};

struct Shape {
    std::string_view name;
    Size size;
};

constexpr Shape SHAPES[]{
    {"portrait", {540, 960}},
    {"landscape", {960, 540}},
    {"tablet", {1024, 768}},
    {"tall", {540, 1170}},
};

/// For whatever flies in or counts up.
constexpr Seconds SETTLING_TIME = 2;

void addPicture(Album& album, const std::string& name, const Exhibit& exhibit, Size size) {
    BootSettings settings{.size = size};
    // Has to come before the boot, because BootedGame reads the settings in its constructor.
    if (exhibit.prepare) {
        exhibit.prepare(settings);
    }
    BootedGame game(settings);
    if (exhibit.show) {
        exhibit.show(game);
    }
    game.run(SETTLING_TIME);
    album.save(name, game.phone().screenshot());
}

} // namespace

void addScreens(Album& album) {
    Owner watch;
    std::optional<std::string> fault;
    uncaughtErrors().add({&watch, [&](const std::exception& error) { fault = error.what(); }});

    for (const auto family : FAMILIES) {
        for (const Exhibit& exhibit : family()) {
            for (const Shape& shape : SHAPES) {
                const std::string name = fmt::format("screens/{}_{}", exhibit.name, shape.name);
                if (album.wants(name)) {
                    addPicture(album, name, exhibit, shape.size);
                }
                // Checked after each picture, so that the message names the exhibit and shape at
                // hand, such as screens/startScreen_tall. If several errors arrive during one
                // picture, the last is reported.
                if (fault) {
                    throw Error(fmt::format("{}: {}", name, *fault));
                }
            }
        }
    }
}

} // namespace vavar
