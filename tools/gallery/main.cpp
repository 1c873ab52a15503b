// Renders what the game can show into a folder of pictures, to be looked over by eye.

#include "gallery/ClipStrips.h"
#include "gallery/Screens.h"
#include "runtime/io/FileSystem.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

/// Each section sets up the simulated device that it needs, and adds its pictures.
constexpr std::array SECTIONS{&vavar::addClipStrips, &vavar::addScreens};

} // namespace

int main(int argc, char** argv) {
    try {
        std::filesystem::path folder;
        std::string only;
        CLI::App options("Renders the game's dialogs, screens and clips as pictures");
        options.add_option("OUT_DIR", folder, "Where the pictures go")->required();
        options.add_option("--only", only, "Just the pictures whose names contain this text");
        CLI11_PARSE(options, argc, argv);

        const vavar::FileSystem files(vavar::FileSystem::defaultPackage(), folder / "storage");
        vavar::Album album(folder, only);
        for (const auto addSection : SECTIONS) {
            addSection(album);
        }
        fmt::print("{} pictures in {}\n", album.size(), folder.string());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "gallery: {}\n", error.what());
        return 1;
    }
}
