#pragma once

#include "finger/BoardFinger.h"
#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/modules/level/view/LevelMediator.h"
#include "runtime/io/FileSystem.h"
#include "support/Folders.h"
#include "support/board/BareFrame.h"
#include "support/display/TestStage.h"

namespace vavar::match3 {

/// One of the boards in `levels/`, by its file's name.
[[nodiscard]] LevelFile sampleBoard(std::string_view name);

/// The real match-3 module, loaded from the package, with its board on an off-screen stage and no
/// HUD. It notes sounds in place of playing them.
class TestBoard {
public:
    explicit TestBoard(Size window = Simulator::DEFAULT_SIZE);
    ~TestBoard();

    /// Also waits until the board takes a move.
    void open(std::string_view sample, std::uint64_t seed = 1);

    [[nodiscard]] static ProjectRoot& root() { return ProjectRoot::inst(); }
    [[nodiscard]] static const LevelModel& model() { return *root().board(); }
    [[nodiscard]] static const Session& session() { return *root().session(); }
    [[nodiscard]] static LevelMediator& mediator() { return *LevelMediator::current(); }
    [[nodiscard]] static LevelView& view() { return mediator().view(); }

    TestStage stage;
    TemporaryFolder storage;
    FileSystem files{builtPackage(), storage.path()};
    BareFrame frame{stage};
    BoardFinger finger{stage};
    std::vector<std::string> sounds;
};

} // namespace vavar::match3
