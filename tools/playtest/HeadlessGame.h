#pragma once

#include "bot/Bot.h"
#include "gamePrototype/ProjectRoot.h"
#include "runtime/base/VirtualTime.h"

namespace vavar::match3 {

enum class Outcome { PLAYING, WON, OUT_OF_MOVES, STUCK };
/// "playing", "won", "outOfMoves" and "stuck".
[[nodiscard]] EnumNames namesOf(Outcome);

/// The real match-3 module on a virtual clock, with no views. Time jumps from one timer to the
/// next, so every delay keeps its length and a game goes exactly as it would on screen.
class HeadlessGame {
public:
    /// Loads the module with that configuration. Resources that `services` lacks are not loaded.
    explicit HeadlessGame(Value config, ModuleServices services = {});
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    void open(const LevelFile& level, std::uint64_t seed);
    /// Does what the board's input does with a swipe. No time passes.
    void swipe(Swap swap);
    /// Runs until the board waits for the player or the level has ended. A board that does neither
    /// within an hour of game time is stuck.
    Outcome settle();
    /// Lets the bot play the open level to its end. A board with no swap left is stuck too.
    Outcome playOut(Bot& bot);

    [[nodiscard]] ProjectRoot& root() { return *_root; }
    [[nodiscard]] const LevelModel& board() const { return *_root->board(); }
    [[nodiscard]] const Session& session() const { return *_root->session(); }
    [[nodiscard]] VirtualTime& time() { return _time; }

private:
    VirtualTime _time;
    Ref<ProjectRoot> _root = make<ProjectRoot>();
};

} // namespace vavar::match3
