// Plays levels on the real rules with no display, to tell how hard they are.

#include "playtest/Package.h"
#include "playtest/Trial.h"
#include "runtime/base/Json.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace vavar;
using namespace vavar::match3;

namespace {

// The exit status when a level could not be loaded; an exception that reaches `main` gives 1
// instead.
constexpr int REFUSED = 2;

struct Options {
    std::vector<std::string> files;
    TrialOptions trial;
    std::vector<Swap> swaps;
    bool json = false;
};

// Reads "3,4,left" as the cell at x 3, y 4 and the direction left. The error it throws is one of
// CLI11's own, so a bad swap is reported as a command-line error, before any level is loaded.
Swap parseSwap(const std::string& text) {
    const std::vector<std::string> parts = split(text, ",");
    if (parts.size() == 3) {
        // Kept as doubles until the range check has passed, so that a huge number is refused
        // before `toInt32` narrows it.
        const double x = parseLeadingInteger(parts[0]);
        const double y = parseLeadingInteger(parts[1]);
        // An unknown name becomes `NONE` here, and the `getOffset` test below refuses a direction
        // without an offset.
        const Direction direction = fromName<Direction>(parts[2]).value_or(Direction::NONE);
        if (x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE && getOffset(direction)) {
            return {{toInt32(x), toInt32(y)}, direction};
        }
    }
    throw CLI::ValidationError("--swap", "'" + text + "' is not a cell and one of left, right, top, bottom");
}

// The two callbacks run during parsing, after this function has returned, and write through the
// reference. `options` must therefore outlive the parse, as it does in `main`.
void describe(CLI::App& app, Options& options) {
    // Can dereference without a test, because the `IsMember` check on the option runs first and
    // admits only the names of `Bot::Style`.
    const auto setBot = [&](const std::string& name) { options.trial.bot = *fromName<Bot::Style>(name); };
    const auto addSwaps = [&](const std::vector<std::string>& texts) {
        std::ranges::transform(texts, std::back_inserter(options.swaps), parseSwap);
    };
    const EnumNames bots = namesOf(Bot::Style{});

    app.add_option("LEVEL_FILE", options.files, "Built levels, such as build/package/data/levels/001.xml")->required();
    app.add_option("--plays", options.trial.plays, "Plays of each level")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--seed", options.trial.seed, "The same seed gives the same games")->capture_default_str();
    app.add_option_function<std::string>("--bot", setBot, "Who plays; greedy by default")
        ->check(CLI::IsMember(std::vector<std::string>(bots.begin(), bots.end())));
    app.add_option("--jobs", options.trial.jobs, "Threads to play on")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_flag("--json", options.json, "One JSON line a level, in place of the table");
    // Takes one value each time it is given, so several swaps need several `--swap`. Without
    // `allow_extra_args(false)` it would also swallow the level files that follow it.
    app.add_option_function<std::vector<std::string>>("--swap", addSwaps, "Make just these swaps and print the state")
        ->type_name("X,Y,DIRECTION")
        ->allow_extra_args(false);
}

Value listOf(std::span<const int> numbers) {
    return ValueArray(numbers.begin(), numbers.end());
}

void printSwaps(const std::string& file, const Value& config, const LevelFile& level, const Options& options) {
    HeadlessGame game(config);
    // The seed is the board's own here, while a trial draws its board seeds from it. The same
    // `--seed` therefore need not show the board of a trial's first play.
    game.open(level, options.trial.seed);
    Outcome outcome = game.settle();
    for (const Swap swap : options.swaps) {
        // Once the level has ended or is stuck, the remaining swaps are skipped and the state at
        // that point is printed. A swap that the board refuses changes nothing, and the next one
        // is still tried.
        if (outcome == Outcome::PLAYING) {
            game.swipe(swap);
            outcome = game.settle();
        }
    }

    Value tasks = Value::array();
    for (const Task& task : game.session().tasks) {
        // Just the current counts, in the session's order.
        tasks.push(task.current);
    }
    fmt::print("{}\n", toJson(Value::object({
                           {"file", file},
                           {"result", nameOf(outcome)},
                           {"score", game.session().currentScore},
                           {"moves", game.session().moves},
                           {"tasks", tasks},
                       })));
}

void printJson(const std::string& file, const TrialResult& result) {
    // `movesPerSecond` comes from the machine's clock, so it can differ between two runs with the
    // same seed.
    fmt::print("{}\n", toJson(Value::object({
                           {"file", file},
                           {"plays", result.plays},
                           {"wins", result.wins},
                           {"stuck", result.stuck},
                           {"medianScore", result.medianScore},
                           {"stars", listOf(result.stars)},
                           {"winScores", listOf(result.winScores)},
                           {"winTurns", result.winTurns},
                           {"winsByTurn", listOf(result.winsByTurn)},
                           {"movesPerSecond", std::round(result.movesPerSecond)},
                       })));
}

void printHeading() {
    // Some headings span several columns of `printRow`: 23 is four star counts of 5 and three
    // spaces, and 20 is three scores of 6 and two spaces. A width changed in one place must be
    // changed in the other.
    fmt::print("{:<12} {:>6} {:>5} {:>5} {:>7} {:>23} {:>20} {:>5} {:>8}\n", "level", "plays", "won", "stuck", "median",
               "wins by stars (0-3)", "win scores 10/50/90%", "turns", "moves/s");
}

void printRow(const std::filesystem::path& file, const TrialResult& result) {
    const auto [none, one, two, three] = result.stars;
    const auto [low, middle, high] = result.winScores;
    // `--plays` is checked to be positive, so the division has no zero to meet. Multiplying by
    // 100.0 first keeps the fraction: 37 wins of 50 print as 74%. That number takes 4 places,
    // which with the sign fill the heading's 5.
    fmt::print("{:<12} {:>6} {:>4.0f}% {:>5} {:>7} {:>5} {:>5} {:>5} {:>5} {:>6} {:>6} {:>6} {:>5} {:>8.0f}\n",
               file.filename().string(), result.plays, 100.0 * result.wins / result.plays, result.stuck,
               result.medianScore, none, one, two, three, low, middle, high, result.winTurns, result.movesPerSecond);
}

int run(const Options& options) {
    const Value config = *loadModuleConfig();
    bool needsHeading = true;
    int status = 0;
    for (const std::string& file : options.files) {
        const Result<LevelFile> level = loadLevel(file);
        if (!level) {
            fmt::print(stderr, "{}\n", level.error());
            // The loop goes on, so one bad file does not keep the others from being played, but a
            // later success does not clear the status.
            status = REFUSED;
        } else if (!options.swaps.empty()) {
            // Swaps win over `--json` and print a JSON line either way; the number of plays, the
            // bot and the jobs play no part.
            printSwaps(file, config, *level, options);
        } else if (options.json) {
            printJson(file, runTrial(config, *level, options.trial));
        } else {
            // True just once, and only when a level has loaded, so the heading stands above the
            // first row even if earlier files were refused.
            if (std::exchange(needsHeading, false)) {
                printHeading();
            }
            printRow(file, runTrial(config, *level, options.trial));
        }
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Plays levels on the real rules with no display.");
        Options options;
        describe(app, options);
        // The macro returns from `main` by itself on a bad command line or a request for help,
        // with the exit code that CLI11 chooses.
        CLI11_PARSE(app, argc, argv);
        return run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
