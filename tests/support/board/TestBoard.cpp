/*
 * Brings up the match-3 module on a test stage and opens sample boards in it. The constructor
 * hands the module its resources, a display around the bare frame and a sound sink that writes
 * into the board's own list. The module's root is shared by the program, so one board at a time
 * can use it, and the destructor resets it.
 */
#include "support/board/TestBoard.h"

#include "gamePrototype/display/ModuleDisplay.h"
#include "gamePrototype/display/ModuleResources.h"
#include "playtest/Package.h"

namespace vavar::match3 {

namespace {

class NotedSounds final : public IModuleSounds {
public:
    explicit NotedSounds(std::vector<std::string>& notes) : _notes(notes) {}
    void playSound(std::string_view id) override { _notes.emplace_back(id); }

private:
    std::vector<std::string>& _notes;
};

} // namespace

LevelFile sampleBoard(std::string_view name) {
    return *loadLevel(builtPackage().parent_path() / "sample_boards" / fmt::format("{}.json", name));
}

TestBoard::TestBoard(Size window) : stage(window) {
    root().init({make<ModuleResources>(), make<ModuleDisplay>(frame), make<NotedSounds>(sounds)});
    // The archives become timelines a moment after they are decoded, one after the other.
    stage.time().pass(1000 / FrameClock::FRAME_RATE);
}

TestBoard::~TestBoard() {
    // Runs before the members are destroyed, so the stage, files and frame still exist during the
    // reset.
    ProjectRoot::reset();
}

void TestBoard::open(std::string_view sample, std::uint64_t seed) {
    // Set first, so that the seed is in place while the level opens.
    root().setSeed(seed);
    root().openLevel("1", sampleBoard(sample));
    finger.awaitTurn();
}

} // namespace vavar::match3
