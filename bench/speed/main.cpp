// Plays the real game on the real clock in an unseen window of 540 by 960, beside the bare window of
// the same size, and prints each figure beside its limit. It fails if one is past it.

#include "ScriptedWindow.h"
#include "bot/Bot.h"
#include "game/Game.h"
#include "gamePlatform/data/user/SavedState.h"
#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/modules/level/view/BoardGeometry.h"
#include "gamePrototype/modules/level/view/LevelMediator.h"
#include "gamePrototype/modules/level/view/item/BaseItem.h"
#include "harness/BootedGame.h"
#include "runtime/app/Host.h"
#include "runtime/base/Json.h"
#include "runtime/base/Random.h"
#include "runtime/io/Directory.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <ranges>

namespace vavar::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr Size WINDOW_SIZE{540, 960};
constexpr int PLAYER_LEVEL = 30;
constexpr int MAP_DRAGS = 8;
constexpr auto BOARD_TIME = 20s;
constexpr auto SETTLING_TIME = 1s;
constexpr auto HIDDEN_TIME = 5s;
// Holds for each phase by itself, not for the whole tour.
constexpr auto PATIENCE = 60s;
constexpr double SWIPE_LENGTH = 1.5 * match3::BaseItem::DELTA;

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

// User and system time of all threads of this process together, so it can grow faster than the
// clock.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The highest use in the life of this process. The bare window runs as a child and is not counted
// in it.
double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Takes the nearest rank from its own copy, so the caller's order stays. For 200 values and a
// share of 0.99 the rank is 198 and the index 197. The share must be above 0, or the index would
// fall below the first value. No values give NAN, which report counts as past the limit.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return NAN;
    }
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1];
}

/// Runs the bare window, which lies beside this program.
Value measureBareWindow() {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "bare_window_bench";
    FILE* pipe = popen(program.c_str(), "r");
    if (!pipe) {
        throw Error("cannot start " + program.string());
    }
    std::string output;
    std::array<char, 512> buffer{};
    // Reads until the output ends, and only then is the exit status fetched. The last piece may be
    // shorter than the buffer, so just the bytes read are appended.
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), read);
    }
    if (pclose(pipe) != 0) {
        throw Error(program.string() + " failed");
    }
    Result<Value> figures = parseJson(output);
    if (!figures) {
        throw Error(program.string() + " printed no figures");
    }
    return std::move(*figures);
}

/// The foremost object of that name that a touch there would reach, and the place of the touch.
struct Found {
    DisplayObject* object = nullptr;
    Point place;
};

// Adds a parent before its children and the children in their order, so what is drawn later stands
// later in the list. An object without a visible area drops out with everything below it.
void collectNamed(DisplayObject& object, std::string_view name, std::vector<DisplayObject*>& found) {
    if (!object.hasVisibleArea()) {
        return;
    }
    Description description;
    object.describe(description);
    if (std::ranges::count(description.names, name) > 0) {
        found.push_back(&object);
    }
    if (auto* container = as<DisplayObjectContainer>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i) {
            collectNamed(*container->getChildAt(i), name, found);
        }
    }
}

// Goes through the candidates from the last drawn to the first and takes one only if a hit test at
// its centre gives the object itself or something inside it. A button that lies under a dialog is
// therefore passed over, and the script waits instead of tapping on what covers it.
std::optional<Found> findTouchable(Host& host, std::string_view name) {
    std::vector<DisplayObject*> named;
    collectNamed(host.stage(), name, named);
    collectNamed(host.nativeStage(), name, named);
    for (DisplayObject* object : std::views::reverse(named)) {
        const Point place = Simulator::windowBounds(object).center();
        if (object->contains(host.stage().hitTest(host.stage().fromWindow(place)))) {
            return Found{object, place};
        }
    }
    return std::nullopt;
}

// What the tour measured. A figure stays empty if its moment never came, and report then counts it
// as past the limit. Of the two frame lists, one fills while the map is shown and the other during
// play.
struct Figures {
    std::optional<double> firstPictureMs;
    std::optional<double> startReadyMs;
    std::optional<double> levelOpenMs;
    std::optional<double> levelPlayableMs;
    std::vector<double> mapFrames;
    std::vector<double> boardFrames;
    int swaps = 0;
    std::optional<double> hiddenCoreShare;
};

/// From the start screen over the map into a level, some turns there, and a while in the background.
/// The background's cost is counted from a second after the game left the front.
class Tour {
public:
    // Both callbacks hold this, so a Tour must stay where it was made. They use members declared
    // after the window, which is fine because the window calls them only from the running loop.
    Tour()
        : _window(
              WINDOW_SIZE, [this] { step(); }, [this](double ms, int calls) { frameDone(ms, calls); }) {}

    // Blocks until the script asks the window to close, then turns a fatal error of the host or a
    // failure of the script into an exception. The figures are moved out at the end, so a Tour
    // serves for one run.
    Figures run(const GameOptions& options) {
        // As the bare window counts from its start, before it has a window.
        _gameStart = Stopwatch::now();
        Host host(_window);
        _host = &host;
        const Game game(host, options, Game::Mode::live);
        // Set again here, so that building the game does not use up the patience of the first
        // phase.
        _phaseStart = Stopwatch::now();
        host.run();
        if (host.fatalError()) {
            throw Error(*host.fatalError());
        }
        if (_failure) {
            throw Error(*_failure);
        }
        return std::move(_figures);
    }

private:
    // The order counts: step watches the time only for phases before settling, and the failure
    // message gives the phase as its number, so toLevel appears as 3.
    enum class Phase { starting, toMap, onMap, toLevel, toBoard, onBoard, settling, hidden, done };

    void next(Phase phase) {
        _phase = phase;
        _phaseStart = Stopwatch::now();
        _count = 0;
    }

    // Nothing is thrown here, as this runs inside the host's loop. The reason is kept, the close
    // request ends the loop, and run throws afterwards.
    void fail(std::string why) {
        _failure = std::move(why);
        _phase = Phase::done;
        _window.queue(WindowNotice::closeRequested);
    }

    // The window calls this when the earlier input has been given and any pause is over. A phase
    // that finds nothing to do just returns and is tried again before a later frame, so waiting
    // needs no loop of its own.
    void step() {
        if (_phase < Phase::settling && Stopwatch::now() - _phaseStart > PATIENCE) {
            return fail(fmt::format("the game did not go on from step {}", static_cast<int>(_phase)));
        }
        switch (_phase) {
        case Phase::starting:
            if (const auto start = findTouchable(*_host, "startBtn")) {
                _figures.startReadyMs = millisecondsSince(_gameStart);
                _window.tap(start->place);
                next(Phase::toMap);
            }
            break;
        case Phase::toMap:
            if (findTouchable(*_host, "buttonCurrent")) {
                _window.pause(1s);
                // The phase changes before the pause has passed, so the frames of that second
                // already count as map frames.
                next(Phase::onMap);
            }
            break;
        case Phase::onMap:
            onMap();
            break;
        case Phase::toLevel:
            if (const auto play = findTouchable(*_host, "level:play")) {
                _window.tap(play->place);
                // The release of a tap is due three steps of 17 ms after the touch, and the
                // level's times count from the release. The number has to stay in step with
                // ScriptedWindow::tap.
                _tappedAt = Stopwatch::now() + 3 * 17ms;
                next(Phase::toBoard);
            }
            break;
        // While the level opens, onBoard does nothing; frameDone moves the tour on when the board
        // can be played.
        case Phase::toBoard:
        case Phase::onBoard:
            onBoard();
            break;
        case Phase::settling:
            settle();
            break;
        case Phase::hidden:
            hidden();
            break;
        case Phase::done:
            break;
        }
    }

    void onMap() {
        if (_count < MAP_DRAGS) {
            const double top = WINDOW_SIZE.height * 0.2;
            const double bottom = WINDOW_SIZE.height * 0.8;
            // Drags 0 and 1 go up, 2 and 3 down, and so on through all eight, so the ways cancel
            // out and the map should end near its start, with the player's level in view.
            const bool up = _count % 4 < 2;
            _window.drag({WINDOW_SIZE.width / 2, up ? bottom : top}, {WINDOW_SIZE.width / 2, up ? top : bottom});
            // Counted from now, not from the end of the drag. The release comes after 153 ms,
            // which leaves about 247 ms before the next drag.
            _window.pause(400ms);
            ++_count;
        } else if (const auto level = findTouchable(*_host, "buttonCurrent")) {
            _window.tap(level->place);
            next(Phase::toLevel);
        } else if (Stopwatch::now() - _phaseStart > 10s) {
            fail("the player's level is not in view after scrolling back");
        }
    }

    void onBoard() {
        match3::ProjectRoot& root = match3::ProjectRoot::inst();
        const match3::LevelMediator* mediator = match3::LevelMediator::current();
        // The session is looked at only when there is a board. A level that is finished or gone
        // ends the phase before its time is up.
        const bool ended = !root.board() || root.session()->isFinish;
        if (_phase == Phase::toBoard || ended || Stopwatch::now() - _phaseStart > BOARD_TIME) {
            if (_phase == Phase::onBoard) {
                // What the game does on leaving the front, such as saving, is no part of the idle cost.
                _window.queue(WindowNotice::hidden);
                _window.pause(SETTLING_TIME);
                next(Phase::settling);
            }
            return;
        }
        // The board takes no swap at the moment, so the script tries again at its next step.
        if (!root.session()->enabled || !mediator) {
            return;
        }
        const std::optional<match3::Swap> swap = _bot.chooseSwap(*root.board(), *root.session());
        if (!swap) {
            return;
        }
        const match3::LevelView& view = mediator->view();
        const Matrix toWindow = _host->stage().toWindow();
        // The touch begins at the centre of the cell, taken from the view to the stage and from
        // there to window pixels.
        const Point from = toWindow.map(view.localToGlobal(match3::cornerOf(swap->cell) + match3::HALF_CELL));
        const match3::CellPoint offset = match3::getOffset(swap->direction).value();
        // The swipe's length is in stage units and needs the same scale as its start. One factor
        // serves both axes, so at a scale of 0.5 the finger goes half as many pixels.
        const double pixels = SWIPE_LENGTH * toWindow.a;
        _window.drag(from, from + Point{offset.x * pixels, offset.y * pixels});
        ++_figures.swaps;
    }

    void settle() {
        // The settling pause has passed by now, so the processor time of leaving the front is
        // already in this reading and drops out of the difference.
        _cpuAtHiding = cpuSeconds();
        _window.pause(HIDDEN_TIME);
        next(Phase::hidden);
    }

    void hidden() {
        const auto away = Stopwatch::now() - _phaseStart;
        if (away >= HIDDEN_TIME) {
            // Divides by the time that really passed, which may be longer than the pause: 0.05 s
            // of processor time in 5 s gives 0.01, or 1% of a core.
            _figures.hiddenCoreShare = (cpuSeconds() - _cpuAtHiding) / std::chrono::duration<double>(away).count();
            _window.queue(WindowNotice::shown);
            // Comes 100 ms after the game is shown again, so the loop has the notice of its return
            // before it is asked to close.
            _window.queue(WindowNotice::closeRequested, 100ms);
            next(Phase::done);
        }
    }

    // Called from present after each drawn frame. It takes the figures that depend on a picture
    // being finished, and it alone moves the tour from toBoard to onBoard.
    void frameDone(double frameMs, int drawCalls) {
        // A frame without draw calls shows nothing yet, so it does not count as the first picture.
        if (!_figures.firstPictureMs && drawCalls > 0) {
            _figures.firstPictureMs = millisecondsSince(_gameStart);
        }
        if (_phase == Phase::onMap) {
            _figures.mapFrames.push_back(frameMs);
        }
        if (_phase == Phase::toBoard && match3::LevelMediator::current() &&
            match3::LevelMediator::current()->view().stage()) {
            if (!_figures.levelOpenMs) {
                _figures.levelOpenMs = millisecondsSince(_tappedAt);
            }
            // May hold in the same frame in which the level opens. That frame belongs to neither
            // list, and the board's time starts to run from here.
            if (match3::ProjectRoot::inst().session() && match3::ProjectRoot::inst().session()->enabled) {
                _figures.levelPlayableMs = millisecondsSince(_tappedAt);
                next(Phase::onBoard);
            }
        } else if (_phase == Phase::onBoard) {
            _figures.boardFrames.push_back(frameMs);
        }
    }

    ScriptedWindow _window;
    Host* _host = nullptr;
    Phase _phase = Phase::starting;
    Stopwatch::time_point _gameStart;
    Stopwatch::time_point _phaseStart;
    Stopwatch::time_point _tappedAt;
    int _count = 0;
    double _cpuAtHiding = 0;
    // The fixed seed gives the bot the same choices in the same positions, which keeps runs
    // comparable.
    match3::Bot _bot{match3::Bot::Style::GREEDY, 1};
    Figures _figures;
    std::optional<std::string> _failure;
};

/// Prints a line and tells whether the figure is within its limit.
bool report(std::string_view figure, double bare, std::optional<double> game, double limit, int decimals = 1) {
    // A missing figure fails, and so does NAN, because a comparison with it is false.
    const bool within = game && *game <= limit;
    const auto shown = [&](double value) {
        return std::isnan(value) ? std::string("-") : fmt::format("{:.{}f}", value, decimals);
    };
    fmt::print("{:<32}{:>10}{:>10}{:>10}  {}\n", figure, shown(bare), game ? shown(*game) : "none", shown(limit),
               within ? "ok" : "TOO MUCH");
    return within;
}

// Gives the exit status: success only if every figure is within its limit. An SDL_AUDIODRIVER that
// is already set is kept.
int run() {
    // The game's sound needs no speaker here.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Runs to its end before the game starts, so the two never compete for the machine. Its
    // figures also set some of the limits below.
    const Value bare = measureBareWindow();

    // mkdtemp writes the real name over the six X's in this very string, which is why it cannot be
    // constant.
    std::string folder = fs::temp_directory_path() / "vavarurira-speed-XXXXXX";
    if (!mkdtemp(folder.data())) {
        throw Error("cannot make " + folder);
    }
    Random::shared() = Random(1);
    if (const Result<void> written =
            Directory(folder).write("data/state.json", formatSavedState(playerAtLevel(PLAYER_LEVEL)));
        !written) {
        throw Error(written.error());
    }
    const SystemClock clock;
    Scheduler scheduler(clock);
    // The temporary Tour, with its window, is gone at the end of this statement, before its data
    // folder is removed.
    Figures game = Tour().run({.dataDir = folder, .size = WINDOW_SIZE, .offline = true});
    // A folder that cannot be removed does not spoil the result.
    std::error_code ignored;
    fs::remove_all(folder, ignored);

    const double bareFirst = bare["firstPictureMs"].toNumber();
    const double bareP99 = bare["frameMsP99"].toNumber();
    const double bareMax = bare["peakMiB"].toNumber();
    const auto maximum = [](const std::vector<double>& frames) {
        return frames.empty() ? std::nullopt : std::optional(std::ranges::max(frames));
    };
    fmt::print("{:<32}{:>10}{:>10}{:>10}\n", "", "bare", "game", "limit");
    bool within = true;
    // Using &= calls report in every row, so all figures are printed even after one has failed; &&
    // would stop at the first. A bare window that needs 50 ms here gives the game 100 ms.
    within &= report("first picture (ms)", bareFirst, game.firstPictureMs, 2 * bareFirst);
    within &= report("start screen ready (ms)", NAN, game.startReadyMs, 700);
    within &= report("level open (ms)", NAN, game.levelOpenMs, 100);
    within &= report("map frame, 99th percentile (ms)", bareP99, percentile(game.mapFrames, 0.99), 3 * bareP99, 2);
    within &= report("board frame, 99th percentile (ms)", bareP99, percentile(game.boardFrames, 0.99), 3 * bareP99, 2);
    // One frame at 60 a second, about 16.67 ms. A single longer frame fails the run, however good
    // the percentile is.
    within &= report("longest map frame (ms)", NAN, maximum(game.mapFrames), 1000.0 / 60, 2);
    within &= report("longest board frame (ms)", NAN, maximum(game.boardFrames), 1000.0 / 60, 2);
    // Read after the tour, so it covers the start, the map and the level.
    within &= report("peak memory (MiB)", bareMax, peakMebibytes(), bareMax + 170);
    // The share becomes a percentage: 0.008 is shown as 0.80 and stays below the limit of 1.
    within &= report("in the background (% of a core)", NAN,
                     game.hiddenCoreShare ? std::optional(*game.hiddenCoreShare * 100) : std::nullopt, 1, 2);
    // For information only. These figures have no limit and do not affect the result.
    fmt::print("({} map frames, {} board frames, {} swaps; the level could be played after {:.0f} ms)\n",
               game.mapFrames.size(), game.boardFrames.size(), game.swaps, game.levelPlayableMs.value_or(NAN));
    return within ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace vavar::bench

int main() {
    try {
        // Errors thrown while measuring end here as a message and a failing status, just as a
        // figure past its limit gives a failing status.
        return vavar::bench::run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "speed_bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
